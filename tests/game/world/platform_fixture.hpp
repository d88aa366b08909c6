// The platform suites' fixture: rooms laid from instance lines (rails, ramps, markers, docks),
// the platform kinds made where a test puts them.
#pragma once

#include "game/common/platforms.hpp"
#include "game/world/rafts.hpp"
#include "tests/game/world/world_fixture.hpp"

#include <sstream>
#include <string>

namespace worldtest {

class PlatformTest : public WorldTest {
public:
    // Enters a room of its own holding these instance lines (number 900 unless given).
    void lay(const std::string& lines, int w = 1280, int h = 480, int number = 900,
             const std::string& name = "platform_test") {
        std::ostringstream text;
        text << "room " << number << ' ' << name << "\nsize " << w << ' ' << h
             << "\nview 0 384 240\n"
             << lines;
        sim.room_text(text.str());
    }
    // 16-pixel cells stretched to w by h, their top-left at (x, y).
    static std::string cell(const char* obj, double x, double y, double w = 16, double h = 16) {
        std::ostringstream line;
        line << "instance " << obj << ' ' << x << ' ' << y << " xscale=" << w / 16
             << " yscale=" << h / 16 << '\n';
        return line.str();
    }
    static std::string guide(double x, double y, double w = 16, double h = 16) {
        return cell("obj_platform_guide", x, y, w, h);
    }
    // A ramp rising one pixel per pixel to the right over its 16 by 16 cell.
    static std::string slope(double x, double y) { return cell("obj_platform_slope", x, y); }
    static std::string marker(double x, double y) { return cell("obj_turn_marker", x, y); }
    static std::string dock_a(double x, double y) { return cell("obj_raft_dock_a", x, y); }
    static std::string dock_b(double x, double y) { return cell("obj_raft_dock_b", x, y); }

    game::obj_moving_platform* moving_platform(double x, double y) {
        return static_cast<game::obj_moving_platform*>(
            make(game::obj_moving_platform::number, x, y));
    }
};

} // namespace worldtest
