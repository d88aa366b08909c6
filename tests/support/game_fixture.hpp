// The fixture of the game's suites: a Sim with the game installed (its objects, globals and
// codes), and optionally the whole data package loaded.
#pragma once

#include "game/globals.hpp"
#include "tests/support/fixture.hpp"

#include <optional>
#include <utility>

namespace support {

class GameSim : public Sim {
public:
    enum class Data { None, Package };
    explicit GameSim(Data data = Data::None);

    game::Globals& g() { return game::global(); }
    // Faults the data package reported while loading.
    const std::vector<std::string>& data_faults() const { return faults_; }
    // Writes a file into the run's save directory (a settings file set up by hand).
    void write_save_file(const std::string& name, const std::string& bytes);
    std::string read_save_file(const std::string& name) const;
    // Input through the headless devices: takes effect at the start of the next frame.
    GameSim& key_down(int key);
    GameSim& key_up(int key);
    // Down now, up after one frame: a tap.
    GameSim& tap(int key);
    // A room of the package entered as glimstar-sim --room does: the run's persistent objects
    // first, then the room, the hero arriving as after a room change (at `at`, else the room's
    // first arrival), or no hero at all (--no-hero). False when there is no such room.
    bool start_in_room(int room, std::optional<std::pair<double, double>> at = std::nullopt);
    bool start_without_hero(int room);

private:
    std::vector<std::string> faults_;
};

} // namespace support
