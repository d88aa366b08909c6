// libFuzzer target: any bytes as a sound or music file, whose kind its first bytes tell. The
// header reader must neither crash nor hang, and a length it gives is a finite number of
// seconds, not below 0.
#include "engine/audio/sound_file.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto seconds =
        eng::sound_bytes_seconds(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (seconds && (!std::isfinite(*seconds) || *seconds < 0)) std::abort();
    if (!seconds && why.empty()) std::abort(); // a refusal always says why
    return 0;
}
