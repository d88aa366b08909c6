// The pouch's panels: the counters, the equipment, the selected item, the quest icons and the
// item slots. They share one life: in with the pouch, out on the menu verb, gone once no pouch
// is left. Types that draw alike share a class that finds their row by object number.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

// The shared slide: 37 frames at 6 px, reversed by the menu verb.
class PouchPanel : public eng::Instance {
public:
    void create() override;
    void alarm_event(int n) override;
    void step() override;
};

// ---- counters -------------------------------------------------------------------------------

// The heart containers, counted once when the pouch opens.
#define OWN_VARS(X) X(double, health_amt) /* max_health / 2 at creation; not the global */
class obj_hearts_amt : public PouchPanel {
public:
    static constexpr int number = 459;
    GLIMSTAR_VARS(PouchPanel, OWN_VARS);

    void create() override;
    void draw() override;
};
#undef OWN_VARS

// A global amount as plain digits, no icon.
class AmountPanel : public PouchPanel {
public:
    void draw() override;
};

// ---- equipment ------------------------------------------------------------------------------

// The sword of the hero's level.
class obj_inv_sword : public PouchPanel {
public:
    static constexpr int number = 465;
    void draw() override;
};

// The shield of the hero's level, the first one by the playable figure.
class obj_inv_shield : public PouchPanel {
public:
    static constexpr int number = 466;
    void draw() override;
};

// ---- the selected item ----------------------------------------------------------------------

// The icon and name of the item under the cursor, in the player's language.
class obj_selection_text : public PouchPanel {
public:
    static constexpr int number = 483;
    void draw() override;
};

// Draws the selected item's icon and name at the instance's position.
void scr_magic_pouch(const eng::Instance& self);

// ---- item slots (the cursor's cells) ---------------------------------------------------------

// An item's icon, and for the four counted items the amount beside it.
class ItemSlot : public PouchPanel {
public:
    void draw() override;
};

// ---- quest icons ----------------------------------------------------------------------------

// A found quest item. Once its upgrade is there it is hidden in classic mode and shows its
// second picture in remastered mode.
class QuestIcon : public PouchPanel {
public:
    void draw() override;
};

// ---- the types that only name their row ---------------------------------------------------

// A panel type that only names its row; its base draws it.
#define GLIMSTAR_PANEL(name, base, n)                                                              \
    class name : public base {                                                                     \
    public:                                                                                        \
        static constexpr int number = n;                                                           \
    }
GLIMSTAR_PANEL(obj_rubies_amt, AmountPanel, 462);
GLIMSTAR_PANEL(obj_lampoil_amt, AmountPanel, 464);
GLIMSTAR_PANEL(obj_inv_snowballs, ItemSlot, 469);
GLIMSTAR_PANEL(obj_inv_firestones, ItemSlot, 470);
GLIMSTAR_PANEL(obj_inv_power_glove, ItemSlot, 471);
GLIMSTAR_PANEL(obj_inv_bell, ItemSlot, 472);
GLIMSTAR_PANEL(obj_inv_lantern, ItemSlot, 473);
GLIMSTAR_PANEL(obj_inv_winged_helmet, ItemSlot, 474);
GLIMSTAR_PANEL(obj_inv_book_of_velmora, ItemSlot, 475);
GLIMSTAR_PANEL(obj_inv_canteen, ItemSlot, 476);
GLIMSTAR_PANEL(obj_inv_fire_diamond, QuestIcon, 477);
GLIMSTAR_PANEL(obj_inv_ice_crystal, QuestIcon, 478);
GLIMSTAR_PANEL(obj_inv_pomvel_berries, QuestIcon, 479);
GLIMSTAR_PANEL(obj_inv_necklace, QuestIcon, 480);
GLIMSTAR_PANEL(obj_inv_crystal_of_reflection, QuestIcon, 481);
GLIMSTAR_PANEL(obj_inv_crystal_of_vision, QuestIcon, 482);
GLIMSTAR_PANEL(obj_inv_rope, ItemSlot, 485);
GLIMSTAR_PANEL(obj_inv_bombs, ItemSlot, 487);

#undef GLIMSTAR_PANEL

} // namespace game
