/*
 * Installs the game on the base fixture's runner, then passes input and room entries to that
 * runner and keeps test files in its save directory.
 */
#include "tests/support/game_fixture.hpp"

#include "game/game.hpp"

#include <fstream>
#include <sstream>

namespace support {

// Load faults are only collected in faults_, not raised here, so a suite that needs a fault-free
// package checks data_faults() itself.
GameSim::GameSim(Data data) {
    game::setup(runner());
    if (data == Data::Package) runner().load_data(GLIMSTAR_DATA_DIR, faults_);
}

void GameSim::write_save_file(const std::string& name, const std::string& bytes) {
    std::ofstream out(save_dir() / name, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string GameSim::read_save_file(const std::string& name) const {
    std::ifstream in(save_dir() / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

GameSim& GameSim::key_down(int key) {
    runner().input.key_down(key);
    return *this;
}

GameSim& GameSim::key_up(int key) {
    runner().input.key_up(key);
    return *this;
}

bool GameSim::start_in_room(int room, std::optional<std::pair<double, double>> at) {
    return game::start_in_room(runner(), room, at);
}

bool GameSim::start_without_hero(int room) {
    return game::start_in_room(runner(), room, std::nullopt, false);
}

GameSim& GameSim::tap(int key) {
    runner().input.key_down(key);
    runner().input.key_up(key);
    return *this;
}

} // namespace support
