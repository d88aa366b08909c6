#include "game/villagers/shop.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/text.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/amounts.hpp"
#include "game/common/fonts.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/locked_message.hpp"
#include "game/common/story_scenes.hpp"
#include "game/villagers/bounce.hpp"
#include "game/villagers/talk.hpp"

#include <array>

namespace game {

namespace {
constexpr std::array goods{
    Good{.number = obj_shop_lamp_oil::number, .price = 5, .amount = &Globals::lampoil_amt},
    Good{.number = obj_shop_rope::number, .price = 10, .amount = &Globals::rope_amt},
    Good{.number = obj_shop_bombs::number, .price = 20, .amount = &Globals::bomb_amt},
};
constexpr double sold_rest = 80, refused_rest = 20;
constexpr double pelgan_square = 30; // the weapons glance off within it
} // namespace

const Good& good_of(int number) {
    for (const Good& d : goods)
        if (d.number == number) return d;
    eng::log_warn("shop: no good numbered " + std::to_string(number) +
                  "; the first good stands in");
    return goods[0];
}

void ShopGood::create() {
    image_speed = 0.1;
    can_collect = true;
    collectClock = 0;
}

// Money is asked first: too poor is a refusal even with a full pouch. Sold below the cap; three
// more fill the pouch to it at most.
void ShopGood::step() {
    Globals& g = global();
    if (can_collect && place_meeting<obj_player_attack>(x, y)) {
        if (eng::ge(g.rubie_amt, good_.price)) {
            if (eng::lt(g.*good_.amount, amount_cap(good_.amount))) {
                eng::audio_play_sound(snd_pickup, 0, false);
                add_amount(g, good_.amount, 3);
                g.rubie_amt -= good_.price;
                collectClock = sold_rest;
                can_collect = false;
            }
        } else if (g.shop_cs_played == false) {
            can_collect = false;
            collectClock = refused_rest;
            eng::instance_create_depth(g.view_center_x, g.view_center_y, -10,
                                       cs_dashvel_area2_2::number);
            g.shop_cs_played = true;
        } else {
            can_collect = false;
            collectClock = refused_rest;
            eng::instance_create_depth(x, y, -1000, obj_not_enough_money::number);
        }
    }
    if (eng::ne(collectClock, 0)) {
        image_alpha = 0;
        collectClock -= 1;
    }
    if (eng::eq(collectClock, 0)) {
        can_collect = true;
        image_alpha = 1;
    }
}

void obj_not_enough_money::create() {
    freeze_for_message();
}

// A notice in the menus' font; the drawing state after it is the one the box always left: the
// menus' font, left aligned, the middle alignment in Russian.
void obj_not_enough_money::draw() {
    const Globals& g = global();
    const double vx = g.view_center_x, vy = g.view_center_y;
    const std::string& text = g.remastered == true ? g.txt_no_money_remast : g.txt_no_money;
    draw_notice(vx + 95, vy + 80, vx + 275, vy + 150, static_cast<int>(g.font),
                eng::string_hash_to_newline(text));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_font(static_cast<int>(g.font));
    if (eng::eq(g.lang, 6)) eng::draw_set_valign(eng::fa_middle);
    close_message_on_jump(*this);
}

void obj_npc_pelgan::create() {
    par_npc::create();
    walker_create(*this);
}

int obj_npc_pelgan::conversation(const Globals&, int) {
    return cs_dashvel_area2_1::number;
}

// The walk, with the talk between its pull and its turn; the weapons last.
void obj_npc_pelgan::step() {
    walk_heading(*this);
    walk_pull(*this);
    if (talk::struck(*this, triggered))
        talk::start(*this, triggered, conversation(global(), eng::room()));
    walk_turn(*this);
    walk_clock(*this);
    bounce_weapons(*this, pelgan_square);
}

void obj_npc_pelgan::draw() {
    walk_draw(*this);
}

} // namespace game
