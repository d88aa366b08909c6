/*
 * Opens the pouch with chosen globals and checks what its panels draw: amounts, item icons, quest
 * items, and the icon and name of the selection. Each test sets g, runs a frame, and reads the
 * draw calls that a panel's instance left in the runner's log, mostly turned into offsets from
 * that instance. Whether state is set before or after open() matters, since some values are taken
 * once at the opening and others in every frame. The last two tests measure the inked area of the
 * text to check its placement in each language and font option tried.
 */
#include "engine/gfx/draw.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/fonts.hpp"
#include "tests/game/inventory/inventory_fixture.hpp"
#include "tests/support/text_box.hpp"

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace invtest {
namespace {

// A draw call as the tests read it: a sprite frame or a text, placed from the panel's position.
struct Drawn {
    // For a text the frame stays 0, and for a sprite the text stays empty, so that comparing two
    // records weighs only what the call really had.
    int sprite; // -1 for a text
    int frame;
    double dx, dy;
    std::string text;
    // Member by member and exact, with no tolerance for the offsets. It lets whole lists of draws
    // be compared in one check, including their order and number.
    bool operator==(const Drawn&) const = default;
};

// Lets the test library print the lists readably when a comparison fails. It has to stand in the
// namespace of Drawn to be found.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.sprite << "/" << d.frame << " at " << d.dx << "," << d.dy << " \""
              << d.text << "\"}";
}

class Panels : public InventoryTest {
protected:
    // What the first instance of a type drew in the last frame, relative to its position.
    std::vector<Drawn> drawn(int object) {
        // The list is empty both when no instance is active and when the instance drew nothing, so
        // an empty result alone doesn't prove that the panel exists.
        std::vector<Drawn> out;
        const eng::Instance* i = first(object);
        if (!i) return out;
        for (const eng::DrawCall& c : calls_of(i->id)) {
            if (c.kind == eng::DrawKind::Text)
                out.push_back({-1, 0, c.x - i->x, c.y - i->y, c.text});
            else
                out.push_back({c.sprite, c.frame, c.x - i->x, c.y - i->y, ""});
        }
        return out;
    }
    // Gives the full draw call, for alignment and font, which Drawn leaves out. It is nullptr when
    // there is no instance or no text. The pointer leads into the log itself, so it should be read
    // before another frame runs.
    const eng::DrawCall* first_text(int object) {
        const eng::Instance* i = first(object);
        for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
            if (i && c.instance == i->id && c.kind == eng::DrawKind::Text) return &c;
        return nullptr;
    }
};

TEST_F(Panels, CountersAndCountedItemsDrawPlainDigits) {
    room();
    // Two points of health make a heart, so 12 points are shown as 6.
    g.max_health = 12;
    g.rubie_amt = 999;
    g.lampoil_amt = 5;
    g.bomb_amt = 7;
    open();
    EXPECT_EQ(drawn(obj_hearts_amt::number), (std::vector<Drawn>{{-1, 0, 0, 0, "6"}}));
    EXPECT_EQ(drawn(obj_rubies_amt::number), (std::vector<Drawn>{{-1, 0, 0, 0, "999"}}));
    EXPECT_EQ(drawn(obj_lampoil_amt::number), (std::vector<Drawn>{{-1, 0, 0, 0, "5"}}));
    EXPECT_EQ(drawn(obj_inv_bombs::number),
              (std::vector<Drawn>{{spr_icon_bombs, 1, -30, 0, ""}, {-1, 0, 0, 0, "7"}}));
    EXPECT_EQ(first_text(obj_inv_bombs::number)->halign, eng::HAlign::Left);
    // the hearts are counted at the opening; the amounts every frame, 0 included
    g.max_health = 6;
    g.bomb_amt = 0;
    frame();
    // Six points would now be 3 hearts, but the panel keeps the 6 it counted at the opening. The
    // bombs below do follow their amount down to 0.
    EXPECT_EQ(drawn(obj_hearts_amt::number), (std::vector<Drawn>{{-1, 0, 0, 0, "6"}}));
    EXPECT_EQ(drawn(obj_inv_bombs::number),
              (std::vector<Drawn>{{spr_icon_bombs, 1, -30, 0, ""}, {-1, 0, 0, 0, "0"}}));
}

TEST_F(Panels, UncountedItemsDrawOnlyTheirIcon) {
    room();
    g.item_unlocked_gloves_of_power = g.item_unlocked_bell = true;
    g.item_unlocked_winged_helmet = g.item_unlocked_book_of_velmora = true;
    open();
    const std::pair<int, int> icons[] = {{obj_inv_power_glove::number, spr_icon_power_glove},
                                         {obj_inv_bell::number, spr_icon_bell},
                                         {obj_inv_winged_helmet::number, spr_icon_winged_helmet},
                                         {obj_inv_book_of_velmora::number, spr_icon_book}};
    // The object number is added to the failure message because all four items share this one
    // check.
    for (auto [object, icon] : icons)
        EXPECT_EQ(drawn(object), (std::vector<Drawn>{{icon, 1, -30, 0, ""}})) << object;
}

// A level and the icon it shows (-1: the panel stays empty).
struct LevelCase {
    std::string name;
    int object;
    // Runs after the pouch is open, so the case tests a change that the panel has to pick up in
    // its next frame.
    std::function<void(Globals&)> set;
    int icon;
};

class PanelLevels : public Panels, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PanelLevels, IconFollowsTheLevel) {
    const LevelCase& c = GetParam();
    room();
    // The lowest level of each item is owned at the opening, so that its panel is made. Levels
    // such as 0 are then reached only by the change that follows.
    g.lanterntype = 1;
    g.item_unlocked_canteen = true;
    g.swordtype = 1;
    g.shieldtype = 1;
    open();
    c.set(g);
    frame();
    // An icon of -1 becomes an empty list. Otherwise exactly one draw is expected: frame 1 of the
    // icon, 30 pixels left of the panel's position.
    const std::vector<Drawn> want =
        c.icon < 0 ? std::vector<Drawn>{} : std::vector<Drawn>{{c.icon, 1, -30, 0, ""}};
    EXPECT_EQ(drawn(c.object), want);
}

// The levels just outside the known ones, such as sword 0 and 4, draw nothing. A shield of type 1
// goes by the character, so character 3 has no icon.
const LevelCase level_cases[] = {
    {"lantern_0", obj_inv_lantern::number, [](Globals& g) { g.lanterntype = 0; }, -1},
    {"lantern_2", obj_inv_lantern::number, [](Globals& g) { g.lanterntype = 2; },
     spr_icon_magic_lantern},
    {"lantern_3", obj_inv_lantern::number, [](Globals& g) { g.lanterntype = 3; },
     spr_icon_lantern_of_vision},
    {"canteen_false", obj_inv_canteen::number, [](Globals& g) { g.canteen_full = false; },
     spr_icon_canteen_empty},
    {"canteen_0", obj_inv_canteen::number, [](Globals& g) { g.canteen_full = 0; },
     spr_icon_canteen_empty},
    {"canteen_1", obj_inv_canteen::number, [](Globals& g) { g.canteen_full = 1; },
     spr_icon_canteen_full},
    {"canteen_true", obj_inv_canteen::number, [](Globals& g) { g.canteen_full = true; },
     spr_icon_canteen_full},
    {"sword_0", obj_inv_sword::number, [](Globals& g) { g.swordtype = 0; }, -1},
    {"sword_1", obj_inv_sword::number, [](Globals& g) { g.swordtype = 1; }, spr_icon_sword_1},
    {"sword_3", obj_inv_sword::number, [](Globals& g) { g.swordtype = 3; }, spr_icon_sword_3},
    {"sword_4", obj_inv_sword::number, [](Globals& g) { g.swordtype = 4; }, -1},
    {"shield_hero", obj_inv_shield::number, [](Globals& g) { g.character = 0; },
     spr_icon_shield_hero},
    {"shield_princess", obj_inv_shield::number, [](Globals& g) { g.character = 1; },
     spr_icon_shield_princess},
    {"shield_king", obj_inv_shield::number, [](Globals& g) { g.character = 2; },
     spr_icon_shield_king},
    {"shield_character_3", obj_inv_shield::number, [](Globals& g) { g.character = 3; }, -1},
    {"shield_2_any_character", obj_inv_shield::number,
     [](Globals& g) {
         // Type 2 is tried with the character that has no shield of type 1, to show that its icon
         // doesn't depend on the character.
         g.shieldtype = 2;
         g.character = 3;
     },
     spr_icon_shield_of_reflection},
    {"shield_3", obj_inv_shield::number, [](Globals& g) { g.shieldtype = 3; }, -1},
};
INSTANTIATE_TEST_SUITE_P(Cases, PanelLevels, ::testing::ValuesIn(level_cases), CaseName{});

// A quest item found, in a mode, with its upgrade there or not: the frame and alpha drawn.
struct QuestCase {
    std::string name;
    int object;
    // Applied before the pouch opens, unlike the change in LevelCase, so the panels see the
    // upgrade from their first frame.
    std::function<void(Globals&)> state;
    bool remastered;
    int frame;
    double alpha;
};

class QuestIcons : public Panels, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestIcons, HiddenOrSecondPictureOnceUsed) {
    const QuestCase& c = GetParam();
    room();
    // All six quest items are found and the equipment is at its first level, so each panel exists
    // and the case's state is what sets the rows apart.
    g.item_unlocked_pomvel_berries = g.item_unlocked_fire_diamond = true;
    g.item_unlocked_ice_crystal = g.item_unlocked_crystal_of_reflection = true;
    g.item_unlocked_necklace = g.item_unlocked_crystal_of_vision = true;
    g.swordtype = g.shieldtype = g.lanterntype = 1;
    g.remastered = c.remastered;
    c.state(g);
    open();
    const eng::Instance* i = first(c.object);
    ASSERT_NE(i, nullptr);
    const std::vector<eng::DrawCall> calls = calls_of(i->id);
    // One call is expected even for a hidden item: it is still drawn, with an alpha of 0, so
    // hiding can't be told from the number of calls.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, c.frame);
    EXPECT_DOUBLE_EQ(calls[0].alpha, c.alpha);
    EXPECT_DOUBLE_EQ(calls[0].x, i->x - 30);
    EXPECT_DOUBLE_EQ(calls[0].y, i->y);
}

// An item not yet used shows frame 0 at alpha 1. Once used it is drawn at alpha 0 in classic mode,
// and as frame 1 at alpha 1 in remastered mode. The fire diamond counts as used with sword 3, not
// yet with sword 2. The ice crystal is also hidden in classic mode with lantern type 0.
const QuestCase quest_cases[] = {
    {"diamond_sword_2_classic", obj_inv_fire_diamond::number, [](Globals& g) { g.swordtype = 2; },
     false, 0, 1},
    {"diamond_sword_3_classic", obj_inv_fire_diamond::number, [](Globals& g) { g.swordtype = 3; },
     false, 0, 0},
    {"diamond_sword_3_remastered", obj_inv_fire_diamond::number,
     [](Globals& g) { g.swordtype = 3; }, true, 1, 1},
    {"ice_lantern_0_classic", obj_inv_ice_crystal::number, [](Globals& g) { g.lanterntype = 0; },
     false, 0, 0},
    {"ice_lantern_1_remastered", obj_inv_ice_crystal::number, [](Globals& g) { g.lanterntype = 1; },
     true, 0, 1},
    {"ice_lantern_2_remastered", obj_inv_ice_crystal::number, [](Globals& g) { g.lanterntype = 2; },
     true, 1, 1},
    {"vision_lantern_2", obj_inv_crystal_of_vision::number, [](Globals& g) { g.lanterntype = 2; },
     true, 0, 1},
    {"vision_lantern_3", obj_inv_crystal_of_vision::number, [](Globals& g) { g.lanterntype = 3; },
     true, 1, 1},
    {"berries_glove", obj_inv_pomvel_berries::number,
     [](Globals& g) { g.item_unlocked_gloves_of_power = true; }, false, 0, 0},
    {"berries_no_glove", obj_inv_pomvel_berries::number, [](Globals&) {}, false, 0, 1},
    {"necklace_canteen", obj_inv_necklace::number,
     [](Globals& g) { g.item_unlocked_canteen = true; }, true, 1, 1},
    {"reflection_shield_1", obj_inv_crystal_of_reflection::number, [](Globals&) {}, false, 0, 1},
    {"reflection_shield_2", obj_inv_crystal_of_reflection::number,
     [](Globals& g) { g.shieldtype = 2; }, false, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, QuestIcons, ::testing::ValuesIn(quest_cases), CaseName{});

// The selected item's panel: what a language shows for a selection, its icon and its name (the
// two lines of a name split in two joined by a line break).
struct NameCase {
    std::string name;
    double lang, select;
    double lanterntype;
    // Takes a truth value or a number, as the global does; one row below passes 1 for a full
    // canteen.
    Value canteen_full;
    // Empty where the panel should show nothing.
    std::vector<std::string> want; // the icon's sprite number, then the name
};

class SelectionText : public Panels, public ::testing::WithParamInterface<NameCase> {
protected:
    // The selection of the case shown, with the cursor resting on no item so that it stands.
    void show(const NameCase& c) {
        g.lang = c.lang;
        g.invSelect = c.select;
        g.lanterntype = c.lanterntype;
        g.canteen_full = c.canteen_full;
        // While it lives, the cursor writes the selection itself, and with no item owned it would
        // set it back to 0 before the panel is drawn.
        if (cursor()) cursor()->instance_destroy();
        frame();
    }
};

TEST_P(SelectionText, IconAndNameInTheLanguage) {
    const NameCase& c = GetParam();
    room();
    open();
    show(c);
    std::vector<std::string> got;
    // The draws are kept in their order, so the comparison also demands that the icon comes before
    // the name.
    for (const Drawn& d : drawn(obj_selection_text::number))
        got.push_back(d.sprite >= 0 ? std::to_string(d.sprite) : d.text);
    EXPECT_EQ(got, c.want);
}

std::vector<std::string> shows(int sprite, std::string text) {
    return {std::to_string(sprite), std::move(text)};
}

// The languages run from 0 to 6. The rows with an empty result are the limits: no selection, a
// lantern of type 0, and language 7, which has no names.
const NameCase name_cases[] = {
    {"en_snowballs", 0, 1, 1, false, shows(spr_icon_snowballs, "Snowballs")},
    {"en_power_glove", 0, 5, 1, false, shows(spr_icon_power_glove, "Power Glove")},
    {"en_helmet", 0, 8, 1, false, shows(spr_icon_winged_helmet, "Winged\nHelmet")},
    {"en_lantern_0", 0, 7, 0, false, {}},
    {"en_magic_lantern", 0, 7, 2, false, shows(spr_icon_magic_lantern, "Magic\nLantern")},
    {"es_firestones", 1, 2, 1, false, shows(spr_icon_firestones, "Piedra Fuego")},
    {"fr_full_canteen", 2, 10, 1, true, shows(spr_icon_canteen_full, "Flacon")},
    {"fr_empty_canteen", 2, 10, 1, false, shows(spr_icon_canteen_empty, "Flacon\n(Vide)")},
    {"de_glove", 3, 5, 1, false, shows(spr_icon_power_glove, "Handschuh\nder Macht")},
    {"nl_vision", 4, 7, 3, false, shows(spr_icon_lantern_of_vision, "Beeldenlantaren")},
    {"nl_magic", 4, 7, 2, false, shows(spr_icon_magic_lantern, "Toverlantaren")},
    {"nl_full_canteen", 4, 10, 1, 1, shows(spr_icon_canteen_full, "Veldfles")},
    {"it_book", 5, 9, 1, false, shows(spr_icon_book, "Libro di\nVelmora")},
    {"ru_firestones", 6, 2, 1, false, shows(spr_icon_firestones, "Огненные\nСферы")},
    {"ru_bell", 6, 6, 1, false, shows(spr_icon_bell, "Колокол")},
    {"no_selection", 0, 0, 1, false, {}},
    {"language_7", 7, 1, 1, false, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, SelectionText, ::testing::ValuesIn(name_cases), CaseName{});

// Every name of every language, in every font option: the icon and the name as one group in the
// middle of the selection's row, inside the pouch's inner edge, the name's lines centred on each
// other and broken where the words end.
TEST_F(Panels, EverySelectionSitsInTheMiddleOfItsRowInsideThePouch) {
    room();
    open();
    frames(40); // the slide-in
    // Removed for good, since it would overwrite the selection that each round of the loops sets.
    if (cursor()) cursor()->instance_destroy();
    // The pouch's inner box is worked out once from this position and used in all rounds, so the
    // slide-in has to be over by now. With the pouch at x 192, for example, the box runs from 47
    // to 337.
    const eng::Instance* bag = pouch();
    const eng::Instance* row = first(obj_selection_text::number);
    ASSERT_TRUE(bag && row);
    // the pouch's picture: 300 by 200 hanging from its bottom middle, 5 pixels of edge all round
    const support::Box inner{bag->x - 145, bag->y - 195, bag->x + 145, bag->y - 5};
    for (double option : {0.0, 1.0, 2.0})
        for (double lang = 0; lang < 7; ++lang)
            for (double select = 1; select <= 10; ++select)
                for (double lantern : {1.0, 2.0, 3.0})
                    for (bool full : {false, true}) {
                        // The lantern type matters only for selection 7 and the canteen only for
                        // 10, so other combinations would repeat a picture. That leaves 8 + 3 + 2
                        // = 13 rounds for each language and font option, 273 in all.
                        if ((lantern > 1 && select != 7) || (full && select != 10)) continue;
                        SCOPED_TRACE(testing::Message()
                                     << "font option " << option << ", language " << lang
                                     << ", selection " << select << ", lantern " << lantern);
                        g.font_type = option;
                        g.lang = lang;
                        // Has to follow the two settings above, because it picks the font from
                        // them. The name is later checked against the font this leaves in g.font.
                        game::scr_font();
                        g.invSelect = select;
                        g.lanterntype = lantern;
                        g.canteen_full = full;
                        frame();
                        // Declared afresh in each round, so that a panel that draws nothing fails
                        // the assertion below and can't pass on the boxes of the round before.
                        std::optional<support::Box> icon, name;
                        for (const eng::DrawCall& c : calls_of(row->id)) {
                            if (c.kind == eng::DrawKind::Text) {
                                name = support::ink_box(sim.runner().gfx.fonts, c);
                                EXPECT_EQ(c.halign, eng::HAlign::Center);
                                EXPECT_EQ(c.font, g.font);
                            } else {
                                // The icon is taken as a square of 24 pixels around the point
                                // where it is drawn.
                                icon = support::Box{c.x - 12, c.y - 12, c.x + 12, c.y + 12};
                            }
                        }
                        ASSERT_TRUE(icon && name);
                        EXPECT_TRUE(name->inside(inner, 2)) << "the name leaves the pouch";
                        EXPECT_TRUE(icon->inside(inner, 2));
                        EXPECT_LE(icon->right, name->left) << "the icon before the name";
                        // The middle of the whole group, from the icon's left edge to the name's
                        // right edge, so a longer name has to push the icon further left.
                        const double mid = (icon->left + name->right) / 2;
                        // With the row at x 100, the group's middle may lie between 127.5 and
                        // 133.5.
                        EXPECT_NEAR(mid, row->x + 30.5, 3) << "the group off the row's middle";
                        // Measured on the ink of all lines together, so a name of two lines has to
                        // be centred as a block and not by its first line.
                        EXPECT_NEAR(name->centre_y(), row->y, 4);
                    }
}

// The amounts stand in the pouch's pixel digits in every language and font option, their middle
// on the row of their icon; the pouch still opens with the middle alignment in Russian, and the
// alignment after an amount is the one it found.
TEST_F(Panels, AmountsInThePixelDigitsOnTheirIconsRow) {
    room();
    // Language 6 is Russian, which opens the pouch differently; 0 stands for the others.
    for (double lang : {0.0, 6.0})
        for (double option : {0.0, 1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", font option " << option);
            g.lang = lang;
            g.font_type = option;
            game::scr_font();
            // Without any snowballs there would be no amount to look at.
            g.snowball_amt = 2;
            // An alignment that the amounts don't use is set first, so that it shows whether
            // drawing them puts back what was there.
            eng::draw_set_valign(eng::fa_bottom);
            open();
            const eng::DrawCall* amount = first_text(obj_inv_snowballs::number);
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->valign, eng::VAlign::Middle);
            EXPECT_EQ(amount->font, game::pixel_font());
            const auto ink = support::ink_box(sim.runner().gfx.fonts, *amount);
            ASSERT_TRUE(ink);
            EXPECT_NEAR(ink->centre_y(), first(obj_inv_snowballs::number)->y, 2);
            // Outside Russian the bottom alignment from before the opening has survived both the
            // opening and the amounts. In Russian the opening itself sets the middle one, and that
            // is what remains.
            EXPECT_EQ(eng::draw_get_valign(), lang == 6 ? eng::fa_middle : eng::fa_bottom);
            EXPECT_EQ(first(obj_magic_pouch::number)->image_index, lang == 6 ? 1 : 0);
            // Closes the pouch and waits until it has slid away, so that the next round opens a
            // new one under its own language and font.
            menu();
            frames(60);
        }
}

} // namespace
} // namespace invtest
