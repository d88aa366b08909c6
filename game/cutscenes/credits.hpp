// The credits: four pieces one under the other scroll up as one column, 1.3 pixels a focused
// frame, to the credits music, each drawing its part of the credits' words (data/texts/
// credits.txt); the last one stops on the closing page, a fade puts up the closing picture of
// the language, and after 540 frames (or at once on the jump verb) the exit fade leaves the
// room: for the unlock message or the map after an ending, back into its room after a replay
// from the viewer.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/texts.hpp"
#include "game/vars.hpp"

#include <span>
#include <vector>

namespace game {

// Where the fade after the ending puts the four pieces, one under the other: the tops of their
// parts of the column.
inline constexpr double credits_piece_tops[] = {0, 1568, 3328, 4828};

// An entry of the credits at its place in the column: its row (the top of its text), its scale
// and colour.
struct CreditPlace {
    const CreditEntry* entry;
    double row, scale;
    int colour;
};
// The entries laid out down the column: the title at the top, the sections spread evenly from
// under it to 60 rows above the closing page, the end lines on the page, which is the part of
// the column in view once the last piece rests.
std::vector<CreditPlace> credits_layout(std::span<const CreditEntry> entries);
// The column row at the view's top once the last piece rests.
double credits_resting_row();

// What the four scrolling pieces share: the start delay, counted once the ending fade is gone,
// and the drawing of the entries in their part of the column.
#define OWN_VARS(X) X(double, credit_timer)
class credits_piece : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override; // the Step of the first three pieces
    void draw() override;

protected:
    void count_delay();
};
#undef OWN_VARS

// The first piece also starts the music.
class cs_credits_0 : public credits_piece {
public:
    static constexpr int number = 463;
    void create() override;
};

class cs_credits_1 : public credits_piece {
public:
    static constexpr int number = 53;
};

class cs_credits_2 : public credits_piece {
public:
    static constexpr int number = 54;
};

// The last piece stops the scroll, starts the closing fade and takes the skip.
#define OWN_VARS(X)                                                                                \
    X(double, end_timer)  /* focused frames from creation until the scroll stops */                \
    X(double, fade_timer) /* focused frames from the stop to the closing fade */
class cs_credits_3 : public credits_piece {
public:
    static constexpr int number = 55;
    GLIMSTAR_VARS(credits_piece, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

// The closing picture, in the player's language.
#define OWN_VARS(X)                                                                                \
    X(double, copy_room_timer)                                                                     \
    X(double, lang_copy_sprite)
class cs_credits_4 : public eng::Instance {
public:
    static constexpr int number = 56;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

} // namespace game
