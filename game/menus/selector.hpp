// The menu selector: slides in with its menu, steps one row (20 pixels) per press of the menu
// direction verbs while the menu takes input, and reports the entry under it in menuSelect.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, pressed) /* a move was made and its input not yet let go */                            \
    X(bool, moving)  /* moved in its latest Step */
class obj_mm_select : public eng::Instance {
public:
    static constexpr int number = 681;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;
};
#undef OWN_VARS

// The row of each entry type, in the order the selector tests them (a later match wins).
struct MenuRow {
    int object;
    double row;
};
inline constexpr MenuRow menu_rows[] = {
    {682, 0},  {656, 1},  {657, 2},  {658, 3},  {680, 4},  {673, 5},  {667, 6},  {672, 7},
    {666, 7},  {664, 8},  {668, 9},  {662, 10}, {663, 11}, {669, 12}, {670, 13}, {659, 14},
    {660, 15}, {661, 16}, {665, 17}, {671, 18}, {7, 19},   {4, 20},   {548, 21}, {285, 22},
};

} // namespace game
