#include "game/common/quest_items.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/text.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/bosses.hpp"
#include "game/common/collect_pause.hpp"
#include "game/common/controller.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fonts.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/lifeup.hpp"
#include "game/common/terrain.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr unsigned lang_bit(int lang) {
    return 1u << lang;
}
constexpr int german = 3, italian = 5, russian = 6;

// clang-format off
const QuestItemDesc items[] = {
    {.number = obj_pomvel_berries::number, .flag = &Globals::item_unlocked_pomvel_berries,
     .name = &Globals::txt_pomvelberries, .speed_at_create = false},
    {.number = obj_fire_diamond::number, .flag = &Globals::item_unlocked_fire_diamond,
     .name = &Globals::txt_firediamond, .speed_at_create = false},
    {.number = obj_ice_crystal::number, .flag = &Globals::item_unlocked_ice_crystal,
     .name = &Globals::txt_icecrystal, .speed_at_create = false,
     .wide_box = {111, 96, 278, 140}, .wide_langs = lang_bit(italian)},
    {.number = obj_crystal_of_reflection::number, .flag = &Globals::item_unlocked_crystal_of_reflection,
     .name = &Globals::txt_cor_topline, .second_line = &Globals::txt_cor_bottomline,
     .clears_cs_trigger = true, .box = {130, 92, 270, 150}},
    {.number = obj_collectable_bell::number, .flag = &Globals::item_unlocked_bell,
     .name = &Globals::txt_bell, .clears_cs_trigger = true, .box = {135, 96, 250, 140}},
    {.number = obj_necklace::number, .flag = &Globals::item_unlocked_necklace,
     .name = &Globals::txt_necklace, .box = {135, 96, 250, 140}},
    {.number = obj_crystal_of_vision::number, .flag = &Globals::item_unlocked_crystal_of_vision,
     .name = &Globals::txt_cov, .wide_box = {86, 96, 283, 140},
     .wide_langs = lang_bit(german) | lang_bit(4) | lang_bit(italian)},
    {.number = obj_book_of_velmora::number, .flag = &Globals::item_unlocked_book_of_velmora,
     .name = &Globals::txt_book_of_velmora, .clears_cs_trigger = true},
    {.number = obj_winged_helmet::number, .flag = &Globals::item_unlocked_winged_helmet,
     .name = &Globals::txt_wingedhelm},
};
// clang-format on

// The language's entry; any other value takes the German one.
int lang_index() {
    const double lang = global().lang;
    for (int k = 0; k < 7; ++k)
        if (eng::eq(lang, k)) return k;
    return german;
}

// The strike's freeze starts at once: the picture kept is the one drawn before the strike, and
// nothing that steps after the item moves on first.
void freeze_now() {
    if (obj_controller* c = eng::first<obj_controller>()) c->freeze_for_event_pause();
}

} // namespace

std::span<const QuestItemDesc> quest_item_table() {
    return items;
}

const QuestItemDesc* find_quest_item(int number) {
    const auto it = std::find_if(std::begin(items), std::end(items),
                                 [number](const QuestItemDesc& d) { return d.number == number; });
    return it != std::end(items) ? it : nullptr;
}

void obj_quest_item::create() {
    desc_ = find_quest_item(object_index);
    if (!desc_) {
        eng::log_warn_once("quest item without row", "a quest item has no row in its table");
        return;
    }
    if (desc_->speed_at_create) image_speed = 0.1;
    // taken once, gone for good
    if (global().*desc_->flag == true) instance_destroy();
}

void obj_quest_item::step() {
    if (can_be_taken()) common_step();
}

// Two items struck in one frame are both taken, under one freeze: the first takes the other
// with it, so none stays behind to freeze the world once more.
void obj_quest_item::common_step() {
    if (!desc_ || !struck_) return;
    Globals& g = global();
    const bool pause_asked = g.event_pause;
    take();
    if (pause_asked) return;
    g.event_pause = true;
    eng::instance_create_depth<obj_collect_pause>(x, y, -300);
    for (const QuestItemDesc& d : items)
        eng::world().for_each(d.number, [this](eng::Instance& i) {
            auto* other = dynamic_cast<obj_quest_item*>(&i);
            if (other && other != this && other->struck_ && other->can_be_taken()) other->take();
        });
    freeze_now();
}

void obj_quest_item::take() {
    Globals& g = global();
    if (g.*desc_->flag == false) {
        eng::audio_play_sound(snd_pickup, 3, false);
        g.*desc_->flag = true;
        if (desc_->clears_cs_trigger) g.scripted_cs_trigger = false;
    }
    instance_destroy();
}

void obj_quest_item::draw() {
    draw_self();
    eng::draw_set_font(static_cast<int>(global().font));
    image_speed = 0.1;
    struck_ = place_meeting<obj_player_attack>(x, y);
    if (struck_ && desc_) draw_name_box();
}

// In the room, at the item's depth, from the view's reference corner: a notice of the name in
// the menus' font. The alignment after it is the one it found, but for Russian, which leaves the
// middle one as it always has.
void obj_quest_item::draw_name_box() const {
    const Globals& g = global();
    const QuestItemDesc& d = *desc_;
    const int lang = lang_index();
    const NameBox& b = d.wide_langs & lang_bit(lang) ? d.wide_box : d.box;
    std::string name = eng::string_hash_to_newline(g.*d.name);
    if (d.second_line) name += "\n" + eng::string_hash_to_newline(g.*d.second_line);
    const double vx = g.view_center_x, vy = g.view_center_y;
    draw_notice(vx + b.left, vy + b.top, vx + b.right, vy + b.bottom, static_cast<int>(g.font),
                name);
    if (lang == russian) eng::draw_set_valign(eng::fa_middle);
}

bool obj_pomvel_berries::can_be_taken() const {
    return !global().game_over;
}

void obj_collectable_bell::create() {
    obj_quest_item::create();
    hevent = false;
}

void obj_collectable_bell::step() {
    Globals& g = global();
    // It hangs where it was placed while its boss lives, then drops onto the floor.
    if (g.item_unlocked_bell == false && !eng::instance_exists<obj_dashvel_2>())
        vspeed = place_meeting<obj_slope_solid>(x, y + 10) ? 0 : 4;
    common_step();
    // The extra heart that the cutscene after the fight promised, once that scene is over; also
    // in the Step that took the bell.
    const int scene_after_fight = object_number("cs_dashvel_area4_2");
    if (!eng::instance_exists(scene_after_fight) && !hevent && g.health_event) {
        eng::instance_create_depth<obj_lifeup_cs>(x, y, -200);
        eng::instance_create_depth<obj_collect_pause>(x, y, -200);
        g.lifeup_event = true;
        g.event_pause = true;
        hevent = true;
        freeze_now();
    }
}

void obj_winged_helmet::create() {
    spawn_clock = 30;
    obj_quest_item::create();
}

// The wait is counted after the test: the helmet can first be taken in its 31st Step.
void obj_winged_helmet::step() {
    if (can_be_taken()) common_step();
    if (!eng::eq(spawn_clock, 0)) spawn_clock -= 1;
}

bool obj_winged_helmet::can_be_taken() const {
    return eng::eq(spawn_clock, 0) && !eng::instance_exists<obj_enemy_destroyed>();
}

} // namespace game
