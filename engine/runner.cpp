#include "engine/runner.hpp"

namespace eng {

Runner::Runner() {
    ctx().world = &world;
    installed_ = &ctx();
}

Runner::~Runner() {
    if (ctx().world == &world) ctx().world = nullptr;
}

void Runner::frame() {
    // 1. input
    FrameInput input = std::move(pending_input);
    pending_input = {};
    // 2-9. logic
    world.run_logic(input);
    // 10. draw
    world.update_views();
    world.run_draw();
    world.run_draw_gui();
    // 11. room change
    world.finish_frame();
    ++ctx().frame;
}

} // namespace eng
