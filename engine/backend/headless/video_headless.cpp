#include "engine/backend/headless/video_headless.hpp"

namespace eng {

void HeadlessVideo::present(const Image& frame) {
    ++calls_.present;
    // assign reuses the buffer: no allocation once the size is settled
    last_frame_.width = frame.width;
    last_frame_.height = frame.height;
    last_frame_.pixels.assign(frame.pixels.begin(), frame.pixels.end());
}

bool HeadlessVideo::pump_events() {
    ++calls_.pump;
    return !close_requested_;
}

} // namespace eng
