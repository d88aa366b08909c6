// The world: the instances of the running room, the passes of a frame and the room changes.
// The runner API for instances and rooms sits at the end of this header as free functions that
// act on the current world (ctx().world) and on the instance whose event is running.
#pragma once

#include "engine/collision/sprites.hpp"
#include "engine/core/context.hpp"
#include "engine/world/draw_hook.hpp"
#include "engine/world/events.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class InstanceGrid;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Registry registry;
    SpriteTable sprites;
    RoomTable rooms;
    CodeTable codes;
    DrawSelfHook* draw_hook = nullptr;

    // --- instances -------------------------------------------------------------------
    // Creates an instance of obj; its Create event runs at once, inside the caller's event.
    Instance* create(int obj, double x, double y, double depth);
    Instance* create(int obj, double x, double y); // the type's default depth
    void destroy(Instance& inst, bool run_event = true);
    Instance* find(int id) const; // alive instance by id, active or not
    // The active instance with the lowest id among obj and its children.
    Instance* first(int obj) const;
    int count(int obj) const; // active instances of obj and its children
    bool exists(int obj) const { return first(obj) != nullptr; }
    // Active instances of obj and its children, in ascending id.
    std::vector<Instance*> instances_of(int obj) const;
    // Every instance alive (active or not), in creation order.
    std::vector<Instance*> all_instances() const;
    template <class F> void for_each(int obj, F&& fn) const {
        for (Instance* i : instances_of(obj))
            if (i->active()) fn(*i);
    }

    void deactivate_all(Instance* except);
    void deactivate_object(int obj);
    void deactivate(Instance& inst);
    void activate_object(int obj);
    void activate_all();

    // The instance whose event is running (nullptr between events).
    Instance* self() const { return self_; }

    // --- rooms -----------------------------------------------------------------------
    int room() const { return room_; }
    int room_width() const { return room_width_; }
    int room_height() const { return room_height_; }
    int room_speed() const { return room_speed_; }
    const Room* room_data() const { return rooms.find(room_); }
    // The sprite whose frames the running room's tiles draw (-1: none).
    int tileset() const { return tileset_; }
    // The change happens at the end of the frame; a later request in the frame wins.
    void room_goto(int number);
    void room_restart() { room_goto(room_); }
    void game_end() { end_requested_ = true; }
    void game_restart() { restart_requested_ = true; }
    bool end_requested() const { return end_requested_; }
    // Called by game_restart after every instance is gone and before the first room starts.
    std::function<void()> on_restart;
    int pending_room() const { return pending_room_; }
    // Enters a room now, outside any frame (start-up and tests).
    void start_room(int number);
    // Enters a bare room of the given size with no placed instances (tests).
    void start_empty_room(int width, int height, int number = -1);

    // Views of the running room; view 0 is the camera.
    std::array<RoomView, 8> views{};
    // Moves view 0 after its followed object, clamped to the room (the runner calls this
    // before drawing).
    void update_views();

    // --- the frame, phase by phase (the runner calls them in this order) -----------------
    // Each pass runs the event on the instances that existed when it began, in creation order.
    void remember_positions();                                // xprevious, yprevious
    void async_events(const std::vector<AsyncEvent>& events); // one pass per device event
    void begin_step_pass();
    // Every alarm at 0 or more is lowered by 1; its event runs when it reaches 0.
    void alarm_pass();
    void key_press_pass(const std::vector<int>& keys); // one pass per key
    void step_pass();
    void motion(); // x += hspeed, y += vspeed, no collision test
    // Outside Room once each time the box comes to lie wholly outside the room; Outside View 0
    // every frame it lies wholly outside view 0 (touching edges count as inside).
    void outside_tests();
    void end_step_pass();
    // image_index += image_speed within the sprite's frames; Animation End when it wraps.
    void animation();
    // Draw by depth (greater first; equal depth, older first), then Draw GUI the same way.
    void run_draw();
    void run_draw_gui();
    // The requested room change, then memory of destroyed instances is freed.
    void finish_frame();

    // Terrain never moves; code that does move or rescale a terrain instance (tests, tools)
    // tells the grid with this.
    void refresh_terrain(Instance& inst) { sync_grid(inst); }

    // Static shapes for place tests; the queries use it.
    InstanceGrid& grid() { return *grid_; }
    // Every other active instance by its box, brought up to date with the boxes changed since
    // the last query; the queries use it.
    InstanceGrid& movers();
    // Instances of exactly this object number (not its children), in creation order, including
    // destroyed and deactivated ones until the frame ends: check active().
    const std::vector<Instance*>& instances_by_object(int obj) const;
    long serial_counter() const { return next_serial_; }

private:
    friend class Instance;
    Instance* make(int obj, double x, double y, double depth);
    void run_create(Instance& inst);
    void enter_room(int number);
    void apply_room_settings(const Room& r);
    void clear_room(bool keep_persistent);
    void collect();
    template <class F> void pass(F&& event);
    template <class F> void each_active(F&& fn);
    void dispatch(Instance& inst, const std::function<void(Instance&)>& fn);
    void sync_grid(Instance& inst);
    void sync_terrain(Instance& inst);
    void sync_mover(Instance& inst);
    // The instances to draw, by type and then age; `drawn_` the same sorted for drawing, with
    // each one's depth at the sort. Draw GUI reuses the Draw pass's order while it still holds.
    void gather_drawn(std::vector<Instance*>& out) const;
    void sort_drawn();
    bool drawn_still_holds();

    // Instances by object number, in creation order (destroyed ones removed after the frame).
    std::vector<std::vector<Instance*>> by_object_;
    // Every instance of a type with events (terrain has none), in creation order: the order of
    // every pass, kept by appending so no frame sorts.
    std::vector<Instance*> pass_order_;
    std::vector<std::unique_ptr<Instance>> owned_; // creation order
    std::unique_ptr<InstanceGrid> grid_;
    std::unique_ptr<InstanceGrid> movers_;
    std::vector<Instance*> gathered_, regathered_;
    std::vector<std::pair<Instance*, double>> drawn_;
    bool drawn_kept_ = false;            // drawn_ is this frame's; freeing instances drops it
    std::vector<Instance*> box_changes_; // instances whose box may differ from the grid's
    std::uint64_t mover_sprites_ = 0;    // sprites.changes() when the mover grid was filled
    Instance* self_ = nullptr;
    int next_id_ = 100001;
    long next_serial_ = 1;
    int room_ = -1;
    int room_width_ = 384, room_height_ = 240, room_speed_ = 60;
    int pending_room_ = -1;
    int tileset_ = -1;
    bool end_requested_ = false;
    bool restart_requested_ = false;
    bool garbage_ = false;
};

// ---- the runner API for instances and rooms (acts on ctx().world) ----------------------

World& world();
Instance* self();

Instance* instance_create_depth(double x, double y, double depth, int obj);
template <class T> T* instance_create_depth(double x, double y, double depth) {
    return static_cast<T*>(world().create(T::number, x, y, depth));
}
void instance_destroy(); // the running instance
void instance_destroy(Instance* inst);
void instance_destroy(int obj); // every active instance of obj and its children
bool instance_exists(int obj);
template <class T> bool instance_exists() {
    return world().exists(T::number);
}
int instance_number(int obj);
template <class T> int instance_number() {
    return world().count(T::number);
}
Instance* instance_find(int obj, int n);
template <class T> T* first() {
    return static_cast<T*>(world().first(T::number));
}
template <class T, class F> void for_each(F&& fn) {
    world().for_each(T::number, [&](Instance& i) { fn(static_cast<T&>(i)); });
}
void instance_deactivate_all(bool notme);
void instance_deactivate_object(int obj);
void instance_activate_object(int obj);
void instance_activate_all();

int room();
int room_width();
int room_height();
void room_goto(int number);
void room_restart();
void game_end();
void game_restart();

// Collision queries on bounding boxes (precise shapes where the sprite is precise and prec is
// true). They return the lowest-id active instance hit, or nullptr.
Instance* collision_point(double px, double py, int obj, bool prec, bool notme);
Instance* collision_rectangle(double x1, double y1, double x2, double y2, int obj, bool prec,
                              bool notme);
Instance* collision_line(double x1, double y1, double x2, double y2, int obj, bool prec,
                         bool notme);
bool position_meeting(double px, double py, int obj);
Instance* instance_position(double px, double py, int obj);
bool point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2);

} // namespace eng
