#include "game/cutscenes/credits.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

constexpr double scroll_speed = -1.3;
constexpr double start_delay = 100;   // credit_timer at creation
constexpr double scroll_clock = 4462; // end_timer at creation
// The ending fade clears for 24 frames after the one in which it made the pieces (25 Draws of
// 0.04, the first in that frame); then the delay runs, and the pieces move in the rest of the
// last piece's clock.
constexpr double fade_clearing = 24;

// The layout's rows and pitches.
constexpr double title_row = 60, list_top = 150, page_margin = 60;
constexpr double heading_pitch = 26, line_pitch = 18, licence_pitch = 16, after_licence = 8;
constexpr double big_pitch = 36, before_signature = 14; // a doubled line, the gap under the last

// Colours, 0xBBGGRR.
constexpr int gold = 0xA0E0F0, white = 0xFFFFFF, pale_blue = 0xFFD8C0, grey = 0xB8B0B0;

int piece_of(int object) {
    constexpr int pieces[] = {cs_credits_0::number, cs_credits_1::number, cs_credits_2::number,
                              cs_credits_3::number};
    for (int i = 0; i < 4; ++i)
        if (pieces[i] == object) return i;
    return -1;
}

// The closing picture by language; every other language shows the English one.
struct ClosingPicture {
    int lang, sprite;
};
constexpr ClosingPicture closing_pictures[] = {{2, 501}, {3, 472}, {4, 495}};

// Once a fade leaves the credits, no other starts.
bool leaving() {
    return eng::instance_exists<obj_fade_message>() || eng::instance_exists<obj_fade>();
}

// The way out. After an ending, the fade to its unlock message or the map. A replay from the
// viewer passes both by (the message records an ending as seen): the room-change fade takes the
// hero back to where the viewer was opened.
void leave(const eng::Instance& from, double depth) {
    Globals& g = global();
    if (g.credits_replay) {
        g.credits_replay = false;
        eng::instance_create_depth<obj_fade>(from.x, from.y, depth);
        return;
    }
    eng::instance_create_depth<obj_fade_message>(from.x, from.y, depth);
    g.first_run_trigger = true;
}

} // namespace

double credits_resting_row() {
    return -scroll_speed * (scroll_clock - fade_clearing - start_delay);
}

std::vector<CreditPlace> credits_layout(std::span<const CreditEntry> entries) {
    using Kind = CreditEntry::Kind;
    const auto pitch = [](const CreditEntry& e, const CreditEntry* next) {
        switch (e.kind) {
        case Kind::heading:
            return heading_pitch;
        case Kind::licence:
            return licence_pitch + (next && next->kind == Kind::licence ? 0 : after_licence);
        default:
            return line_pitch;
        }
    };
    // the sections' own heights, then the gap that spreads them down the list's rows
    const double page = credits_resting_row();
    double content = 0;
    int sections = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CreditEntry& e = entries[i];
        if (e.kind == Kind::title || e.kind == Kind::end) continue;
        sections += e.kind == Kind::heading;
        content += pitch(e, i + 1 < entries.size() ? &entries[i + 1] : nullptr);
    }
    const double gap =
        sections > 1 ? (page - page_margin - list_top - content) / (sections - 1) : 0;
    std::vector<CreditPlace> out;
    double row = list_top - gap;
    int ends = 0, end = 0;
    for (const CreditEntry& e : entries)
        ends += e.kind == Kind::end;
    // the end lines in the middle of the resting view's 240 rows
    double end_row = page + (240 - (big_pitch * (ends - 1) + before_signature + line_pitch)) / 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CreditEntry& e = entries[i];
        const CreditEntry* next = i + 1 < entries.size() ? &entries[i + 1] : nullptr;
        switch (e.kind) {
        case Kind::title:
            out.push_back({&e, title_row, 2, gold});
            break;
        case Kind::end: {
            const bool signature = ++end == ends; // the last end line, small, under the others
            if (signature) end_row += before_signature;
            out.push_back({&e, end_row, signature ? 1.0 : 2.0, signature ? white : gold});
            end_row += big_pitch;
            break;
        }
        default:
            if (e.kind == Kind::heading) row += gap;
            out.push_back({&e, row, 1,
                           e.kind == Kind::heading   ? gold
                           : e.kind == Kind::part    ? pale_blue
                           : e.kind == Kind::licence ? grey
                                                     : white});
            row += pitch(e, next);
        }
    }
    return out;
}

void credits_piece::create() {
    credit_timer = start_delay;
}

// Counts with or without the focus.
void credits_piece::count_delay() {
    if (!eng::instance_exists<obj_fade_ending>() && !eng::eq(credit_timer, 0)) credit_timer -= 1;
}

void credits_piece::step() {
    count_delay();
    if (eng::window_has_focus()) {
        if (eng::eq(credit_timer, 0)) vspeed = scroll_speed;
        eng::audio_resume_all();
    } else {
        vspeed = 0;
        eng::audio_pause_all();
    }
    if (const cs_credits_3* last = eng::first<cs_credits_3>(); last && eng::eq(last->end_timer, 0))
        instance_destroy();
}

// Its part of the column, [its top, the next piece's top), where it stands now; entries out of
// the view are left out.
void credits_piece::draw() {
    const int piece = piece_of(object_index);
    if (piece < 0) return;
    const double top = credits_piece_tops[piece];
    const double bottom = piece + 1 < 4 ? credits_piece_tops[piece + 1] : 1e9;
    const int cam = eng::view_camera[0];
    const double view_top = eng::camera_get_view_y(cam), view_h = eng::camera_get_view_height(cam);
    // the middle of the view, whatever its aspect
    const double centre = eng::camera_get_view_x(cam) + eng::camera_get_view_width(cam) / 2;
    eng::draw_set_font(static_cast<int>(global().font));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    for (const CreditPlace& p : credits_layout(text_tables().credits)) {
        if (p.row < top || p.row >= bottom) continue;
        const double screen_y = y + (p.row - top);
        // none of the text in the view: the tallest stands 40 rows high
        if (screen_y + 40 < view_top || screen_y > view_top + view_h) continue;
        eng::draw_set_colour(p.colour);
        eng::draw_text_transformed(centre, screen_y, p.entry->text, p.scale, p.scale, 0);
    }
    eng::draw_set_colour(eng::c_white);
}

void cs_credits_0::create() {
    credits_piece::create();
    eng::audio_stop_all();
    eng::audio_play_sound(snd_credits_music, 10, false);
}

void cs_credits_3::create() {
    credits_piece::create();
    end_timer = scroll_clock;
    fade_timer = 300;
    eng::instance_activate_object(input_controller_object::number);
}

void cs_credits_3::step() {
    Globals& g = global();
    count_delay();
    if (eng::window_has_focus()) {
        if (!eng::eq(end_timer, 0)) {
            if (eng::eq(credit_timer, 0)) vspeed = scroll_speed;
        } else {
            vspeed = 0;
            if (!eng::eq(fade_timer, 0)) fade_timer -= 1;
        }
        if (!eng::eq(end_timer, 0)) end_timer -= 1;
        eng::audio_resume_all();
    } else {
        vspeed = 0;
        eng::audio_pause_all();
    }
    // the skip does not wait for the focus
    if (g.key_jump && !leaving()) {
        leave(*this, -1000);
        eng::instance_activate_object(input_controller_object::number);
        eng::audio_stop_sound(snd_credits_music);
    }
    if (eng::eq(fade_timer, 0) && !eng::instance_exists<obj_fade_ending_2>())
        eng::instance_create_depth<obj_fade_ending_2>(x, y, -1000);
}

void cs_credits_4::create() {
    const Globals& g = global();
    copy_room_timer = 540;
    lang_copy_sprite = spr_credits_end_en;
    for (const ClosingPicture& p : closing_pictures)
        if (eng::eq(g.lang, p.lang)) lang_copy_sprite = p.sprite;
    eng::instance_activate_object(obj_controller::number);
    eng::instance_activate_object(input_controller_object::number);
}

// Outside the credits room (a replay) it only shows its picture. The natural end leaves the
// music playing; only the skip stops it.
void cs_credits_4::step() {
    Globals& g = global();
    sprite_index = static_cast<int>(lang_copy_sprite);
    if (eng::room() != rooms::credits) return;
    if (!eng::instance_exists<cs_credits_3>() && !eng::eq(copy_room_timer, 0)) copy_room_timer -= 1;
    auto end = [&](bool skipped) {
        leave(*this, -10000);
        eng::instance_activate_object(input_controller_object::number);
        eng::instance_activate_object(obj_controls::number);
        if (skipped) eng::audio_stop_sound(snd_credits_music);
    };
    if (eng::eq(copy_room_timer, 0) && !leaving()) end(false);
    if (g.key_jump && !leaving()) end(true);
}

} // namespace game
