// The menu containers on the world map: the title and in-game menu and its sub-menus (save, load,
// options, end game, new game, extras). A container makes its lines and the selector, slides in
// with them, slides out on its flag and, once wholly out of view, hands over to what follows.
// The controller carries out the choices (game/controller/controller.cpp).
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <span>

namespace game {

// One line of a menu's layout: its type, where it stands from the container's corner, when it
// is there at all, and its depth (lines stand at depth -50 unless a menu puts one in front).
struct MenuLine {
    // What the line needs to be there.
    enum class Shown {
        always,
        first_run,
        later_run,
        extras,
        no_extras,
        hero_mode,
        cheats,
        no_cheats
    };
    int object;
    double dx, dy;
    Shown when = Shown::always;
    double depth = -50;
};

// Parent of every container: a menu counts as open exactly while one of these exists.
class par_main_menu : public eng::Instance {
public:
    static constexpr int number = 647;
    void create() override;
};

// The title menu (first arrival on the world map) and the in-game menu (menu verb).
#define OWN_VARS(X)                                                                                \
    X(double, idle_timer) /* focused frames without a selector move before the intro plays */
class obj_main_menu : public par_main_menu {
public:
    static constexpr int number = 649;
    GLIMSTAR_VARS(par_main_menu, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;
};
#undef OWN_VARS

// The shared form of the sub-menus; each makes the lines of its layout.
class SubMenu : public par_main_menu {
public:
    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;

protected:
    virtual std::span<const MenuLine> lines() const = 0;
    virtual void on_open() {}
    virtual void on_closed(); // out of view: back to the main menu, or the menus close
};

class obj_save_menu : public SubMenu {
public:
    static constexpr int number = 650;

protected:
    std::span<const MenuLine> lines() const override;
    void on_open() override;
    void on_closed() override;
};

class obj_options_menu : public SubMenu {
public:
    static constexpr int number = 651;

protected:
    std::span<const MenuLine> lines() const override;
};

class obj_load_menu : public SubMenu {
public:
    static constexpr int number = 652;

protected:
    std::span<const MenuLine> lines() const override;
    void on_open() override;
    void on_closed() override;
};

class obj_endgame_menu : public SubMenu {
public:
    static constexpr int number = 653;

protected:
    std::span<const MenuLine> lines() const override;
};

// Left with a new game it hands over to the intro fade instead of the main menu.
class obj_newgame_menu : public SubMenu {
public:
    static constexpr int number = 654;

protected:
    std::span<const MenuLine> lines() const override;
    void on_closed() override;
};

class obj_extras_menu : public SubMenu {
public:
    static constexpr int number = 2;

protected:
    std::span<const MenuLine> lines() const override;
};

} // namespace game
