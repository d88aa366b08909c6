// An instance of an object type: the runner's built-in variables and its events.
// A parent object type is a C++ base class; calling Parent::step() is the inherited-event call.
#pragma once

#include "engine/collision/bbox.hpp"
#include "engine/collision/grid.hpp"

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

class World;
class NamedVars;
struct AsyncEvent;

// Alarm counters: set to n >= 1, the alarm's event runs n frames later; set to 0 it never runs.
struct Alarms {
    std::array<int, 12> counters{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int& operator[](int n) { return counters.at(static_cast<std::size_t>(n)); }
    int operator[](int n) const { return counters.at(static_cast<std::size_t>(n)); }
};

class Instance;

// A built-in variable that shapes the collision box (position, scale, sprite, mask). It reads
// and writes as a plain T; a write tells the owner's world, whose spatial index follows moving
// instances that way. A copy is a plain value that tells no one.
template <class T> class BoxVar {
public:
    BoxVar(Instance* owner, T v) : owner_(owner), v_(v) {}
    BoxVar(const BoxVar& other) : owner_(nullptr), v_(other.v_) {}
    BoxVar& operator=(const BoxVar& other) {
        if (this != &other) *this = other.v_;
        return *this;
    }
    BoxVar& operator=(T v);
    operator T() const { return v_; }
    BoxVar& operator+=(T v) { return *this = v_ + v; }
    BoxVar& operator-=(T v) { return *this = v_ - v; }
    BoxVar& operator*=(T v) { return *this = v_ * v; }
    BoxVar& operator/=(T v) { return *this = v_ / v; }
    BoxVar& operator++() { return *this = v_ + 1; }
    BoxVar& operator--() { return *this = v_ - 1; }
    T operator++(int) {
        const T old = v_;
        *this = v_ + 1;
        return old;
    }
    T operator--(int) {
        const T old = v_;
        *this = v_ - 1;
        return old;
    }

private:
    Instance* owner_;
    T v_;
};

class Instance {
public:
    Instance() = default;
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // --- built-in variables -------------------------------------------------------------
    BoxVar<double> x{this, 0}, y{this, 0};
    double xprevious = 0, yprevious = 0;
    double xstart = 0, ystart = 0;
    double hspeed = 0, vspeed = 0;
    BoxVar<int> sprite_index{this, -1};
    BoxVar<int> mask_index{this, -1}; // -1: the sprite's own mask
    double image_index = 0;
    double image_speed = 1;
    BoxVar<double> image_xscale{this, 1}, image_yscale{this, 1};
    double image_angle = 0;
    int image_blend = 0xFFFFFF; // c_white, as 0xBBGGRR
    double image_alpha = 1;
    double depth = 0;
    bool visible = true;
    bool persistent = false;
    Alarms alarm;
    int id = 0;
    int object_index = -1;

    // speed and direction stay in step with hspeed and vspeed (direction in degrees,
    // counter-clockwise, 0 to the right; y grows downwards).
    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double d);
    void motion_set(double dir, double spd);
    void move_towards_point(double tx, double ty, double spd);

    // image_number of the current sprite (0 when it has none).
    int image_number() const;

    // --- events (override to give the type its handler) -----------------------------
    virtual void create() {}
    virtual void destroy() {}
    virtual void begin_step() {}
    virtual void alarm_event(int /*n*/) {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void draw(); // default: draw_self()
    virtual void draw_gui() {}
    virtual void outside_room() {}
    virtual void outside_view(int /*view*/) {}
    virtual void animation_end() {}
    virtual void user_event(int /*n*/) {}
    virtual void async_system(const AsyncEvent& /*e*/) {}
    virtual void key_press(int /*key*/) {}

    // Runs the instance's user event n at once.
    void event_user(int n) { user_event(n); }

    // --- state the runner keeps ------------------------------------------------------
    bool alive() const { return !destroyed_; }
    bool active() const { return active_ && !destroyed_; }
    World& world() const { return *world_; }

    // --- services on self ----------------------------------------------------------------
    void instance_destroy();
    void draw_self();

    // Collision with this instance's mask placed at (px, py). obj is an object number, or all.
    bool place_meeting(double px, double py, int obj) const;
    Instance* instance_place(double px, double py, int obj) const;
    template <class T> bool place_meeting(double px, double py) const {
        return place_meeting(px, py, T::number);
    }
    template <class T> T* instance_place(double px, double py) const {
        return static_cast<T*>(instance_place(px, py, T::number));
    }
    // Gap between the bounding boxes of self and the nearest instance of obj, 0 when they
    // overlap; 1000000 when there is none.
    double distance_to_object(int obj) const;
    template <class T> double distance_to_object() const { return distance_to_object(T::number); }
    void move_snap(double hsnap, double vsnap);

    // Bounding box at the current position, and as if placed at (px, py).
    BBox bbox() const { return bbox_at(x, y); }
    BBox bbox_at(double px, double py) const;
    int bbox_left() const { return bbox().left; }
    int bbox_top() const { return bbox().top; }
    int bbox_right() const { return bbox().right; }
    int bbox_bottom() const { return bbox().bottom; }
    // The sprite whose mask collides: mask_index, else sprite_index (-1: no mask).
    int collision_sprite() const { return mask_index >= 0 ? mask_index : sprite_index; }

    // The type's own variables by reference, each once (out["hspd"] = hspd;), so that tools read
    // and write them by name: glimstar-sim's --trace, --dump and --set-at, fields in room lines.
    // The built-in ones are listed by instance_fields.
    virtual void list_vars(NamedVars& /*out*/) {}

    // A new instance of T that knows whether T keeps the default Draw and Draw GUI, so that the
    // passes skip what draws nothing; the factories make instances so. One made otherwise is
    // visited in both passes.
    template <class T> static std::unique_ptr<Instance> make_of() {
        std::unique_ptr<Instance> made = std::make_unique<T>();
        made->default_draw_ = std::is_same_v<decltype(&T::draw), void (Instance::*)()>;
        made->default_draw_gui_ = std::is_same_v<decltype(&T::draw_gui), void (Instance::*)()>;
        return made;
    }

private:
    friend class World;
    template <class T> friend class BoxVar;
    // Puts the instance on its world's list of changed boxes (once until the world looks).
    void box_changed() {
        if (box_changes_ && !box_dirty_) {
            box_dirty_ = true;
            box_changes_->push_back(this);
        }
    }
    World* world_ = nullptr;
    long serial_ = 0; // creation order across the whole run
    bool destroyed_ = false;
    bool active_ = true;
    bool outside_room_ = false;     // box lay wholly outside the room at the last test
    bool created_ = false;          // Create has run
    bool default_draw_ = false;     // its class keeps Instance::draw, set by make_of
    bool default_draw_gui_ = false; // its class keeps Instance::draw_gui, set by make_of
    double last_direction_ = 0;
    // Spatial grid bookkeeping: terrain is placed once, the rest follows box_changed
    GridPlace grid_place_;
    bool box_dirty_ = false;
    std::vector<Instance*>* box_changes_ = nullptr; // the world's list; null for terrain
    double grid_x_ = 0, grid_y_ = 0, grid_xscale_ = 1, grid_yscale_ = 1;
    int grid_sprite_ = -1;
};

template <class T> BoxVar<T>& BoxVar<T>::operator=(T v) {
    v_ = v;
    if (owner_) owner_->box_changed();
    return *this;
}

} // namespace eng
