// Shared pieces of the cutscene and screen suites: a run with drawing recorded, rooms from text,
// the sounds the screens play, the jump verb given as the flag the controls object sets, the
// window focus, and the rectangles a fade drew this frame.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_table.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/room.hpp"
#include "engine/world/world.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cutscene_test {

class Rig {
public:
    explicit Rig(support::GameSim::Data data = support::GameSim::Data::None) : sim(data) {
        eng::log_set_quiet(true);
        sim.runner().gfx.draw_log.enabled = true;
    }
    ~Rig() { eng::log_set_quiet(false); }

    // A room without terrain, its view 0 384 by 240 at the top-left corner.
    static std::string room_text(int number, const std::string& lines = "", int w = 384,
                                 int h = 240) {
        return "room " + std::to_string(number) + " test_room_" + std::to_string(number) +
               "\nsize " + std::to_string(w) + " " + std::to_string(h) + "\nview 0 384 240\n" +
               lines;
    }
    // Adds a room to the table without entering it.
    void add_room(int number, const std::string& lines = "") {
        sim.add_room(room_text(number, lines));
    }
    // Enters room `number` (rooms 4, 5 and 79 are in the table beside it).
    void enter(int number, const std::string& lines = "") {
        for (int r : {4, 5, 79})
            if (r != number) add_room(r);
        sim.room_text(room_text(number, lines));
    }
    // A short tone under sound number n (the suites without the data package).
    void add_sound(int n, double seconds = 30) { sim.add_tone(n, seconds); }
    bool playing(int sound) { return eng::audio_is_playing(sound); }
    bool paused(int sound) {
        for (const auto& v : sim.runner().audio.voices())
            if (v.sound == sound) return v.paused;
        return false;
    }

    // The jump verb pressed in the next frame only: through the key while the controls object
    // runs (it rewrites the flags every Step), else as the flag it would set.
    void jump() {
        if (eng::instance_exists(1)) {
            sim.tap('Z');
            sim.run(1);
            return;
        }
        sim.g().key_jump = true;
        sim.run(1);
        sim.g().key_jump = false;
    }
    void focus(bool on) { sim.video().set_focus(on); }

    // This frame's rectangles drawn by one instance.
    std::vector<eng::DrawCall> rects_of(int id) {
        std::vector<eng::DrawCall> out;
        for (const auto& c : sim.runner().gfx.draw_log.calls)
            if (c.instance == id && c.kind == eng::DrawKind::Rectangle) out.push_back(c);
        return out;
    }
    std::vector<eng::DrawCall> calls_of(int id) {
        std::vector<eng::DrawCall> out;
        for (const auto& c : sim.runner().gfx.draw_log.calls)
            if (c.instance == id) out.push_back(c);
        return out;
    }

    eng::Instance* first(int obj) { return sim.world().first(obj); }
    bool exists(int obj) { return eng::instance_exists(obj); }
    int count(int obj) { return eng::instance_number(obj); }

    support::GameSim sim;
};

} // namespace cutscene_test
