#include "game/inventory/panels.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/text.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/fonts.hpp"
#include "game/common/pouch.hpp"
#include "game/globals.hpp"

#include <algorithm>
#include <span>
#include <string>

namespace game {

void PouchPanel::create() {
    vspeed = 6;
    alarm[0] = 37;
}

void PouchPanel::alarm_event(int n) {
    if (n == 0) vspeed = 0;
}

void PouchPanel::step() {
    if (global().key_menu) {
        vspeed = -6;
        alarm[0] = 37;
    }
    if (!eng::instance_exists<obj_magic_pouch>()) instance_destroy();
}

namespace {

// An amount in the pouch's pixel digits, whatever the font option, its middle on the row of the
// icon beside it; the alignment drawn after it is the one it found.
void draw_number(double x, double y, double value) {
    const OwnTextState state(pixel_font(), eng::fa_left, eng::fa_middle);
    eng::draw_text(x, y, eng::string_hash_to_newline(eng::to_string(value)));
}

// The first of the sprites whose level equals the value; -1 when none does.
struct ByLevel {
    double level;
    int sprite;
};
int sprite_by_level(double value, std::span<const ByLevel> levels) {
    for (const ByLevel& l : levels)
        if (eng::eq(value, l.level)) return l.sprite;
    return -1;
}

void draw_icon(int sprite, double x, double y) {
    if (sprite >= 0) eng::draw_sprite(sprite, 1, x, y);
}

constexpr ByLevel lanterns[] = {
    {1, spr_icon_lantern}, {2, spr_icon_magic_lantern}, {3, spr_icon_lantern_of_vision}};

int canteen_icon(const Globals& g) {
    return g.canteen_full == false ? spr_icon_canteen_empty : spr_icon_canteen_full;
}

} // namespace

void obj_hearts_amt::create() {
    health_amt = global().max_health / 2;
    PouchPanel::create();
}

void obj_hearts_amt::draw() {
    draw_number(x, y, health_amt);
}

void AmountPanel::draw() {
    const Globals& g = global();
    draw_number(x, y, object_index == obj_rubies_amt::number ? g.rubie_amt : g.lampoil_amt);
}

void obj_inv_sword::draw() {
    constexpr ByLevel swords[] = {
        {1, spr_icon_sword_1}, {2, spr_icon_sword_2}, {3, spr_icon_sword_3}};
    draw_icon(sprite_by_level(global().swordtype, swords), x - 30, y);
}

void obj_inv_shield::draw() {
    const Globals& g = global();
    constexpr ByLevel by_character[] = {
        {0, spr_icon_shield_hero}, {1, spr_icon_shield_princess}, {2, spr_icon_shield_king}};
    int sprite = -1;
    if (eng::eq(g.shieldtype, 1))
        sprite = sprite_by_level(g.character, by_character);
    else if (eng::eq(g.shieldtype, 2))
        sprite = spr_icon_shield_of_reflection;
    draw_icon(sprite, x - 30, y);
}

namespace {

// The grid's items: the icon, and the amount for the counted ones.
struct SlotLook {
    int object;
    int icon; // -1: chosen by level
    double Globals::*amount = nullptr;
};
// clang-format off
constexpr SlotLook slot_looks[] = {
    {obj_inv_snowballs::number,       spr_icon_snowballs,     &Globals::snowball_amt},
    {obj_inv_firestones::number,      spr_icon_firestones,    &Globals::firestone_amt},
    {obj_inv_rope::number,            spr_icon_rope,          &Globals::rope_amt},
    {obj_inv_bombs::number,           spr_icon_bombs,         &Globals::bomb_amt},
    {obj_inv_power_glove::number,     spr_icon_power_glove},
    {obj_inv_bell::number,            spr_icon_bell},
    {obj_inv_lantern::number,         -1},
    {obj_inv_winged_helmet::number,   spr_icon_winged_helmet},
    {obj_inv_book_of_velmora::number, spr_icon_book},
    {obj_inv_canteen::number,         -1},
};
// clang-format on

} // namespace

void ItemSlot::draw() {
    const Globals& g = global();
    for (const SlotLook& look : slot_looks) {
        if (look.object != object_index) continue;
        int icon = look.icon;
        if (object_index == obj_inv_lantern::number)
            icon = sprite_by_level(g.lanterntype, lanterns);
        if (object_index == obj_inv_canteen::number) icon = canteen_icon(g);
        draw_icon(icon, x - 30, y);
        if (look.amount) draw_number(x, y, g.*look.amount);
    }
}

namespace {

// The quest items and the upgrade each one stands for.
struct QuestLook {
    int object;
    int icon;
    bool (*used)(const Globals&);
};
// clang-format off
constexpr QuestLook quest_looks[] = {
    {obj_inv_fire_diamond::number,          spr_icon_fire_diamond,          [](const Globals& g) { return eng::eq(g.swordtype, 3); }},
    // counted as not used only while the first lantern is there
    {obj_inv_ice_crystal::number,           spr_icon_ice_crystal,           [](const Globals& g) { return eng::ne(g.lanterntype, 1); }},
    {obj_inv_pomvel_berries::number,        spr_icon_pomvel_berries,        [](const Globals& g) { return g.item_unlocked_gloves_of_power != false; }},
    {obj_inv_necklace::number,              spr_icon_necklace,              [](const Globals& g) { return g.item_unlocked_canteen != false; }},
    {obj_inv_crystal_of_reflection::number, spr_icon_crystal_of_reflection, [](const Globals& g) { return eng::eq(g.shieldtype, 2); }},
    {obj_inv_crystal_of_vision::number,     spr_icon_crystal_of_vision,     [](const Globals& g) { return eng::eq(g.lanterntype, 3); }},
};
// clang-format on

} // namespace

// Classic mode draws a used item at alpha 0 rather than not at all.
void QuestIcon::draw() {
    const Globals& g = global();
    for (const QuestLook& look : quest_looks) {
        if (look.object != object_index) continue;
        const bool used = look.used(g);
        const bool classic = g.remastered == false;
        const double frame = !classic && used ? 1 : 0;
        const double alpha = classic && used ? 0 : image_alpha;
        eng::draw_sprite_ext(look.icon, frame, x - 30, y, image_xscale, image_yscale, image_angle,
                             image_blend, alpha);
    }
}

void obj_selection_text::draw() {
    scr_magic_pouch(*this);
}

namespace {

// A name on one line, or on the two the words are split into.
struct Name {
    std::string_view upper;
    std::string_view lower{};
};
// The entries of a language: the selections 1 to 6, the three lanterns, the helmet, the book,
// the empty and the full canteen.
constexpr int entries = 13;
using Names = std::array<Name, entries>;
constexpr int entry_icons[entries] = {
    spr_icon_snowballs,         spr_icon_firestones,    spr_icon_rope,    spr_icon_bombs,
    spr_icon_power_glove,       spr_icon_bell,          spr_icon_lantern, spr_icon_magic_lantern,
    spr_icon_lantern_of_vision, spr_icon_winged_helmet, spr_icon_book,    spr_icon_canteen_empty,
    spr_icon_canteen_full};

// clang-format off
constexpr Names names_by_lang[] = {
    {{{"Snowballs"}, {"Firestones"}, {"Ropes"}, {"Bombs"}, {"Power Glove"}, {"Bell"},
      {"Lantern"}, {"Magic", "Lantern"}, {"Lantern of", "Vision"},
      {"Winged", "Helmet"}, {"Book of", "Velmora"}, {"Canteen", "(Empty)"}, {"Canteen", "(Full)"}}},
    {{{"Bola de nieve"}, {"Piedra Fuego"}, {"Cuerda"}, {"Bomba"}, {"Guante Poder"}, {"Campana"},
      {"Linterna"}, {"Linterna", "Mágica"}, {"Linterna de", "Visión"},
      {"Sombrero", "Alado"}, {"Libro de", "Velmora"}, {"Cantimplora", "(Vacia)"}, {"Cantimplora", "(Llena)"}}},
    {{{"Boules", "de Neige"}, {"Pierres", "de Feu"}, {"Cordes"}, {"Bombes"}, {"Gant", "de Pouvoir"}, {"Cloche"},
      {"Lanterne"}, {"Lanterne", "Magique"}, {"Lanterne", "de Vision"},
      {"Casque", "Ailé"}, {"Livre de", "Velmora"}, {"Flacon", "(Vide)"}, {"Flacon"}}},
    {{{"Schneebälle"}, {"Feuersteine"}, {"Seile"}, {"Bomben"}, {"Handschuh", "der Macht"}, {"Glocke"},
      {"Laterne"}, {"Magische", "Laterne"}, {"Laterne der", "Visionen"},
      {"Geflügelter", "Helm"}, {"Buch von", "Velmora"}, {"Flasche", "(leer)"}, {"Flasche", "(voll)"}}},
    {{{"Sneeuwballen"}, {"Vuurstenen"}, {"Touwen"}, {"Bommen"}, {"Vechthandschoen"}, {"Bel"},
      {"Lantaren"}, {"Toverlantaren"}, {"Beeldenlantaren"},
      {"Gevleugelde", "Helm"}, {"Boek van", "Velmora"}, {"Veldfles", "(Leeg)"}, {"Veldfles"}}},
    {{{"Palle di Neve"}, {"Pietre di Fuoco"}, {"Corde"}, {"Bombe"}, {"Guanto di Potere"}, {"Campana"},
      {"Lanterna"}, {"Lanterna", "Magica"}, {"Lanterna di", "Visione"},
      {"Elmetto", "Alato"}, {"Libro di", "Velmora"}, {"Borraccia", "(Vuota)"}, {"Borraccia", "(Piena)"}}},
    {{{"Снежки"}, {"Огненные", "Сферы"}, {"Канаты"}, {"Бомбы"}, {"Рукавица", "Силы"}, {"Колокол"},
      {"Фонарь"}, {"Волшебный", "Фонарь"}, {"Фонарь", "Провидения"},
      {"Крылатый", "Шлем"}, {"Книга", "Velmora"}, {"Фляга", "(Пустая)"}, {"Фляга", "(Полная)"}}},
};
// clang-format on
constexpr int russian = 6;

// The selection's row, from the panel's spot: clear of the English title at its left, to the
// pouch's inner edge at its right; the icon's part of it, the gap included.
struct Row {
    double left, right;
};
constexpr Row selection_row{-56, 117};
constexpr double icon_room = 30, icon_gap = 6;

// The entry of a selection; -1 for a value that names none.
int entry_of(const Globals& g) {
    for (int sel = 1; sel <= 10; ++sel) {
        if (!eng::eq(g.invSelect, sel)) continue;
        if (sel <= 6) return sel - 1;
        if (sel == 7) {
            for (int level = 1; level <= 3; ++level)
                if (eng::eq(g.lanterntype, level)) return 5 + level;
            return -1;
        }
        if (sel == 10) return g.canteen_full == false ? 11 : 12;
        return sel + 1; // the helmet 9, the book 10
    }
    return -1;
}

} // namespace

void scr_magic_pouch(const eng::Instance& self) {
    const Globals& g = global();
    for (int lang = 0; lang <= russian; ++lang) {
        if (!eng::eq(g.lang, lang)) continue;
        const int e = entry_of(g);
        if (e < 0) return;
        const Name& name = names_by_lang[lang][static_cast<std::size_t>(e)];
        std::string text = eng::string_hash_to_newline(name.upper);
        if (!name.lower.empty()) text += "\n" + eng::string_hash_to_newline(name.lower);
        // the icon and the name as one group in the middle of the row, the name's lines
        // centred and broken where its words end when it is wider than the room beside the icon
        const OwnTextState state(static_cast<int>(g.font), eng::fa_center, eng::fa_middle);
        const double room = selection_row.right - selection_row.left - icon_room;
        const double width = eng::string_width_ext(text, -1, room);
        const double left =
            std::max(selection_row.left,
                     (selection_row.left + selection_row.right - (icon_room + width)) / 2);
        eng::draw_sprite(entry_icons[e], 1, self.x + left + icon_room / 2 - icon_gap / 2, self.y);
        eng::draw_text_ext(self.x + left + icon_room + width / 2, self.y, text, -1, room);
    }
}

} // namespace game
