/*
 * Counts presented frames and event polls, copies frames on request and reports a requested close.
 */
#include "engine/backend/headless/video_headless.hpp"

namespace eng {

void HeadlessVideo::present(const Image& frame) {
    ++calls_.present;
    if (keep_frames_) copy_image(last_frame_, frame);
}

bool HeadlessVideo::pump_events() {
    ++calls_.pump;
    return !close_requested_;
}

} // namespace eng
