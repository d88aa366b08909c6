// libFuzzer target: any bytes as a room file (and as a legend file). The reader must neither
// crash nor hang, and what it accepts must stay within what a room can hold.
#include "engine/collision/grid.hpp"
#include "engine/world/room.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const eng::Legend legend = eng::parse_legend(text, "fuzz/legend.txt", errors);
    const eng::Room room = eng::parse_room(
        text, "fuzz/x.room", legend,
        [](const std::string& object) {
            return object.size() % 3 == 0 ? std::pair{0, 0} : std::pair{16, 8};
        },
        errors);
    if (room.width < 1 || room.width > eng::max_room_side || room.height < 1 ||
        room.height > eng::max_room_side)
        std::abort();
    for (const eng::Tile& t : room.tiles)
        if (t.x < 0 || t.y < 0 || t.x > eng::max_room_side || t.y > eng::max_room_side)
            std::abort();
    eng::InstanceGrid grid;
    grid.reset(room.width, room.height);
    return 0;
}
