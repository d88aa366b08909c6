// The cutscene viewer: a small menu that the viewer figure opens in a playing room. Its container
// slides in from above with the list, which shows one of 53 entries and starts it on the jump
// verb, the back entry, and a selector of its own that steps between the two. The room goes on
// running around it until a scene freezes it.
#pragma once

#include "engine/world/instance.hpp"
#include "game/menus/selector.hpp"
#include "game/vars.hpp"

#include <array>
#include <string>
#include <string_view>

namespace game {

// The container. Its lines and selector slide 200 pixels down with it in 40 frames.
class cs_viewer : public eng::Instance {
public:
    static constexpr int number = 686;
    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;
};

inline constexpr int viewer_entries = 53;

// The object number each entry starts, in list order; entry 2, the credits, keeps number 5.
const std::array<int, viewer_entries>& viewer_list();
// The title of an entry as drawn, the same in every language.
std::string_view viewer_title(int index);

#define OWN_VARS(X)                                                                                \
    X(double, a)            /* the entry shown, 0 to 52 */                                         \
    X(std::string, cs_text) /* its title, set every Step */                                        \
    X(bool, triggered)      /* an entry was started less than 60 of the list's frames ago */       \
    X(int, color)                                                                                  \
    X(int, title_color)                                                                            \
    X(int, select_color)
class cs_select : public eng::Instance {
public:
    static constexpr int number = 687;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    std::array<int, viewer_entries> list{};

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;
    void draw() override;

private:
    bool selected() const; // the selector stands on the list
};
#undef OWN_VARS

// The viewer's selector: the menus' selector, which stands on the list or the back entry and
// steps from one to the other with the menu's down and up verbs. Unlike the menus' own, it is not
// bound to the game menu being open.
class cs_viewer_select : public obj_mm_select {
public:
    static constexpr int number = 689;
    void step() override;
    void outside_view(int view) override;
};

// Entry 2: the credits by their own route, in the credits room, without the ending's unlocks.
void start_viewer_credits();

} // namespace game
