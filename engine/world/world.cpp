/*
 * Owns the instances of the running game and takes them through rooms, event passes and drawing.
 * make enters an instance in the owner list, its object's list and the terrain or mover grid;
 * destroy only marks it, and collect later takes marked ones out of the lists and frees them.
 * Events run through dispatch, which sets the self that the free functions at the end rely on.
 * Room changes asked for by room_goto wait for finish_frame, because freeing instances during a
 * pass would break the list being walked.
 */
#include "engine/world/world.hpp"

#include "engine/collision/grid.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/fields.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// The grids get their size later, from apply_room_settings.
World::World()
    : grid_(std::make_unique<InstanceGrid>()), movers_(std::make_unique<InstanceGrid>()) {}
// Defined here, where InstanceGrid is a complete type, as the unique_ptr members need for deleting
// it.
World::~World() = default;

// ---- instances -----------------------------------------------------------------------------

Instance* World::make(int obj, double px, double py, double depth) {
    // Enters the instance everywhere but does not run Create, so enter_room can set its scale in
    // between. Null, with a warning, when the object is unknown or has no factory.
    const ObjectInfo* info = registry.find(obj);
    if (!info || !info->factory) {
        log_warn("cannot create an instance of unknown object " + std::to_string(obj));
        return nullptr;
    }
    std::unique_ptr<Instance> owned = info->factory();
    Instance* inst = owned.get();
    inst->world_ = this;
    inst->id = next_id_++;
    inst->serial_ = next_serial_++;
    inst->object_index = obj;
    // movers() finds moved boxes through this list. Terrain does not get it, so its place changes
    // only when sync_grid is called for it.
    if (!info->terrain) inst->box_changes_ = &box_changes_;
    inst->x = inst->xstart = inst->xprevious = px;
    inst->y = inst->ystart = inst->yprevious = py;
    inst->sprite_index = info->sprite;
    inst->mask_index = info->mask;
    inst->depth = depth;
    inst->visible = info->visible;
    inst->image_alpha = info->alpha;
    inst->persistent = info->persistent;
    const auto n = static_cast<std::size_t>(obj);
    if (by_object_.size() <= n) by_object_.resize(n + 1);
    by_object_[n].push_back(inst);
    // Terrain is kept out of the pass order, so it gets no step, alarm, key or motion; drawing and
    // activation reach it through other lists.
    if (!info->terrain) pass_order_.push_back(inst);
    owned_.push_back(std::move(owned));
    sync_grid(*inst); // tests see it from now on, during its Create too
    return inst;
}

// Create may move, scale or destroy the instance, so its grid place is refreshed afterwards.
// created_ must be set first, because terrain is not placed without it.
void World::run_create(Instance& inst) {
    dispatch(inst, [](Instance& i) { i.create(); });
    inst.created_ = true;
    sync_grid(inst);
}

// The result may already be destroyed by its own Create; it stays allocated until collect.
Instance* World::create(int obj, double px, double py, double depth) {
    Instance* inst = make(obj, px, py, depth);
    if (inst) run_create(*inst);
    return inst;
}

Instance* World::create(int obj, double px, double py) {
    // For an unknown object the depth does not matter, since make then warns and returns null.
    const ObjectInfo* info = registry.find(obj);
    return create(obj, px, py, info ? info->depth : 0);
}

// Flags the instance and takes it out of its grid before the event runs, so code in the event no
// longer finds it. The memory stays until collect, so pointers held by events still running remain
// valid.
void World::destroy(Instance& inst, bool run_event) {
    if (inst.destroyed_) return;
    inst.destroyed_ = true; // gone from every test at once; a second destroy does nothing
    garbage_ = true;
    sync_grid(inst);
    if (run_event) dispatch(inst, [](Instance& i) { i.destroy(); });
}

// Also finds deactivated instances, unlike first and instances_of. It scans all owned instances.
Instance* World::find(int id) const {
    for (const auto& p : owned_)
        if (p->id == id && !p->destroyed_) return p.get();
    return nullptr;
}

// Gives the live list, which can hold deactivated instances and destroyed ones not yet collected,
// so callers filter. Creating an instance can move the list, so do not create while walking it.
const std::vector<Instance*>& World::instances_by_object(int obj) const {
    static const std::vector<Instance*> none;
    if (obj < 0 || static_cast<std::size_t>(obj) >= by_object_.size()) return none;
    return by_object_[static_cast<std::size_t>(obj)];
}

// The oldest active instance of the object's family. With active ids 3 and 9 in one list and 5 in
// another, the candidates are 3 and 5, and 3 wins.
Instance* World::first(int obj) const {
    Instance* best = nullptr;
    for (int n : registry.family(obj)) {
        for (Instance* i : instances_by_object(n)) {
            if (!i->active()) continue;
            if (!best || i->id < best->id) best = i;
            break; // lists are in creation order, so ids ascend
        }
    }
    return best;
}

int World::count(int obj) const {
    int c = 0;
    for (int n : registry.family(obj))
        for (Instance* i : instances_by_object(n))
            c += i->active() ? 1 : 0;
    return c;
}

// Returns a copy, so the caller may create or destroy while walking it. The sort merges the lists
// of the family into creation order.
std::vector<Instance*> World::instances_of(int obj) const {
    std::vector<Instance*> out;
    for (int n : registry.family(obj))
        for (Instance* i : instances_by_object(n))
            if (i->active()) out.push_back(i);
    std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->id < b->id; });
    return out;
}

// Deactivated instances are included, in creation order.
std::vector<Instance*> World::all_instances() const {
    std::vector<Instance*> out;
    out.reserve(owned_.size());
    for (const auto& p : owned_)
        if (!p->destroyed_) out.push_back(p.get());
    return out;
}

// The flag changes before the sync, because the sync reads it and then gives the grid an empty
// box.
void World::deactivate(Instance& inst) {
    if (!inst.active_) return;
    inst.active_ = false;
    sync_grid(inst);
}

// Terrain is switched off as well, since this walks all owned instances and not the pass order.
void World::deactivate_all(Instance* except) {
    for (const auto& p : owned_)
        if (p.get() != except) deactivate(*p);
}

void World::deactivate_object(int obj) {
    for (int n : registry.family(obj))
        for (Instance* i : instances_by_object(n))
            deactivate(*i);
}

void World::activate_object(int obj) {
    for (int n : registry.family(obj)) {
        for (Instance* i : instances_by_object(n)) {
            // A destroyed instance waiting for collect must not come back.
            if (i->active_ || i->destroyed_) continue;
            i->active_ = true;
            sync_grid(*i);
        }
    }
}

void World::activate_all() {
    for (const auto& p : owned_) {
        if (p->active_ || p->destroyed_) continue;
        p->active_ = true;
        sync_grid(*p);
    }
}

// Terrain sits in the grid while it is alive and active; so does every other instance, in the
// mover grid.
void World::sync_grid(Instance& inst) {
    if (registry.is_terrain(inst.object_index))
        sync_terrain(inst);
    else
        sync_mover(inst);
}

// Clears the dirty mark, so movers() skips an instance that was listed but has been placed here
// since.
void World::sync_mover(Instance& inst) {
    inst.box_dirty_ = false;
    // an empty box meets nothing, so it needs no place
    movers_->place(&inst, inst.object_index, inst.active() ? inst.bbox() : BBox{},
                   inst.grid_place_);
}

// Brings the mover grid up to date before handing it out; movers_ read directly may hold old
// boxes. Normally only the listed instances are placed again.
InstanceGrid& World::movers() {
    if (mover_sprites_ != sprites.changes()) {
        // boxes come from the sprite table too: every box again
        mover_sprites_ = sprites.changes();
        for (Instance* i : pass_order_)
            sync_mover(*i);
    } else {
        for (Instance* i : box_changes_)
            if (i->box_dirty_) sync_mover(*i);
    }
    box_changes_.clear();
    return *movers_;
}

void World::sync_terrain(Instance& inst) {
    // Terrain takes its place only after its Create has run, while a mover is placed from make on.
    const bool want = inst.active() && inst.created_;
    // Compares with the values stored at the last placing, so repeated syncs of still terrain cost
    // no grid work.
    if (want && inst.grid_place_.placed && inst.x == inst.grid_x_ && inst.y == inst.grid_y_ &&
        inst.image_xscale == inst.grid_xscale_ && inst.image_yscale == inst.grid_yscale_ &&
        inst.collision_sprite() == inst.grid_sprite_)
        return; // unmoved
    grid_->place(&inst, inst.object_index, want ? inst.bbox() : BBox{}, inst.grid_place_);
    inst.grid_x_ = inst.x;
    inst.grid_y_ = inst.y;
    inst.grid_xscale_ = inst.image_xscale;
    inst.grid_yscale_ = inst.image_yscale;
    inst.grid_sprite_ = inst.collision_sprite();
}

// Saves and restores self, so events can nest: when the step of A destroys B, self is B during B's
// destroy event and A again afterwards.
void World::dispatch(Instance& inst, const std::function<void(Instance&)>& fn) {
    Instance* saved = self_;
    self_ = &inst;
    fn(inst);
    self_ = saved;
}

// ---- rooms ---------------------------------------------------------------------------------

void World::room_goto(int number) {
    // Only notes the wish; finish_frame carries it out. The last valid call in a frame wins, and
    // an unknown number leaves an earlier wish in place.
    if (!rooms.find(number)) {
        log_warn("room_goto: no room " + std::to_string(number) + "; the room stays");
        return;
    }
    pending_room_ = number;
}

// Frees the removed instances before it returns, so it must not run while a pass or a draw loop is
// walking its list. Without keep_persistent, persistent instances go too.
void World::clear_room(bool keep_persistent) {
    for (auto& p : owned_) {
        if (p->destroyed_ || (keep_persistent && p->persistent)) continue;
        p->destroyed_ = true; // removed without events
        sync_grid(*p);
    }
    garbage_ = true;
    collect();
}

void World::collect() {
    if (!garbage_) return;
    drawn_kept_ = false; // it may point at the instances freed here
    drawn_.clear();
    gathered_.clear();
    // The lists of plain pointers are cleaned before owned_, because their tests read destroyed_
    // from the instance, which is gone once owned_ drops it. remove_if keeps the order of the
    // rest, so ids in a list still ascend.
    for (auto& list : by_object_)
        list.erase(
            std::remove_if(list.begin(), list.end(), [](Instance* i) { return i->destroyed_; }),
            list.end());
    box_changes_.erase(std::remove_if(box_changes_.begin(), box_changes_.end(),
                                      [](Instance* i) { return i->destroyed_; }),
                       box_changes_.end());
    pass_order_.erase(std::remove_if(pass_order_.begin(), pass_order_.end(),
                                     [](Instance* i) { return i->destroyed_; }),
                      pass_order_.end());
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [](const std::unique_ptr<Instance>& i) { return i->destroyed_; }),
                 owned_.end());
    garbage_ = false;
}

void World::apply_room_settings(const Room& r) {
    room_ = r.number;
    room_width_ = r.width;
    room_height_ = r.height;
    room_speed_ = r.speed;
    ctx().room_speed = r.speed;
    // A copy, so a camera that moves does not alter the room's own data, and entering the room
    // again starts from the positions in its file.
    views = r.views;
    tileset_ = -1;
    if (!r.tileset.empty()) {
        tileset_ = sprites.number_of(r.tileset);
        // A tileset that is no sprite name but starts with a digit is tried as a sprite number.
        if (tileset_ < 0 && std::isdigit(static_cast<unsigned char>(r.tileset[0])))
            tileset_ =
                sprites.find(std::atoi(r.tileset.c_str())) ? std::atoi(r.tileset.c_str()) : -1;
        if (tileset_ < 0) log_warn(r.file + ": unknown tileset '" + r.tileset + "'");
    }
    // Both grids start empty at the new room's size, and the surviving instances are then placed
    // again.
    grid_->reset(room_width_, room_height_);
    movers_->reset(room_width_, room_height_);
    for (auto& p : owned_) {
        // Without this, unmoved terrain would still count as placed, and sync_terrain would return
        // early and leave it out of the emptied grid.
        InstanceGrid::forget(p->grid_place_);
        sync_grid(*p);
    }
    for (auto& v : views) {
        // A port size of 0 takes the view's size, so a view 384 wide gets a port 384 wide.
        if (v.port_w == 0) v.port_w = static_cast<int>(v.width);
        if (v.port_h == 0) v.port_h = static_cast<int>(v.height);
    }
}

// Makes the placed instances one by one in file order, so the Create of one sees only those before
// it and the survivors. It does not clear the old room; the callers do that first.
void World::enter_room(int number) {
    const Room* r = rooms.find(number);
    if (!r) {
        log_warn("no room " + std::to_string(number));
        return;
    }
    apply_room_settings(*r);
    for (const PlacedInstance& p : r->instances) {
        // The object is looked up by name first, then by number if it starts with a digit.
        int obj = registry.number_of(p.object);
        if (obj < 0 && !p.object.empty() && std::isdigit(static_cast<unsigned char>(p.object[0])))
            obj = std::atoi(p.object.c_str());
        // Checked here although make checks too, so that the warning can name the line in the room
        // file. The rest of the room still loads.
        const ObjectInfo* info = registry.find(obj);
        if (!info) {
            log_warn(r->file + ":" + std::to_string(p.line) + ": unknown object '" + p.object +
                     "'");
            continue;
        }
        Instance* inst = make(obj, p.x, p.y, info->depth);
        if (!inst) continue;
        // Set between make and run_create, so Create already sees the placed scale.
        inst->image_xscale = p.xscale;
        inst->image_yscale = p.yscale;
        run_create(*inst);
        // Create may have destroyed the instance, in which case neither fields nor creation code
        // are applied.
        if (!p.fields.empty() && inst->alive()) {
            set_placed_fields(*inst, p, r->file);
            // A field may have changed the position or scale, and terrain is not in the change
            // list that would catch this.
            sync_grid(*inst);
        }
        if (!p.code.empty() && inst->alive()) {
            const auto it = codes.instance_codes.find(p.code);
            if (it == codes.instance_codes.end())
                log_warn(r->file + ":" + std::to_string(p.line) + ": unknown creation code '" +
                         p.code + "'");
            else
                dispatch(*inst, it->second);
            sync_grid(*inst); // the code may have placed or scaled it
        }
    }
    // Runs once the placed instances exist, and without dispatch, so self stays what it was
    // before.
    if (!r->creation_code.empty()) {
        const auto it = codes.room_codes.find(r->creation_code);
        if (it == codes.room_codes.end())
            log_warn(r->file + ": unknown room creation code '" + r->creation_code + "'");
        else
            it->second();
    }
    // Comes last, so the camera starts from where the creation codes have left its target.
    update_views();
}

// Changes room at once instead of waiting for finish_frame, so it must not be called from an
// event. Persistent instances survive, and a pending room_goto is dropped.
void World::start_room(int number) {
    clear_room(true);
    pending_room_ = -1;
    enter_room(number);
}

// Uses a room that is not in the table. Its view is at most 384 by 240 and shrinks with a smaller
// room: a width of 200 gives a view of 200.
void World::start_empty_room(int width, int height, int number) {
    clear_room(true);
    pending_room_ = -1;
    Room r;
    r.number = number;
    r.width = width;
    r.height = height;
    r.views[0].enabled = true;
    r.views[0].width = std::min(width, 384);
    r.views[0].height = std::min(height, 240);
    apply_room_settings(r);
}

// Only view 0 follows. With width 384, border 100, the view at 0 and the target at 350, the
// distance to the right edge is 34, so x becomes 350 + 100 - 384 = 66; in a room 400 wide the
// clamp then makes it 16.
void World::update_views() {
    RoomView& v = views[0];
    if (!v.enabled || v.follow.empty()) return;
    const Instance* target = first(registry.number_of(v.follow));
    if (!target) return;
    // keep the target within the borders, then inside the room
    if (target->x - v.x < v.border_x) v.x = target->x - v.border_x;
    if (v.x + v.width - target->x < v.border_x) v.x = target->x + v.border_x - v.width;
    if (target->y - v.y < v.border_y) v.y = target->y - v.border_y;
    if (v.y + v.height - target->y < v.border_y) v.y = target->y + v.border_y - v.height;
    // The inner max keeps the upper bound from going below 0 when the view is wider than the room;
    // clamp needs low <= high.
    v.x = std::clamp(v.x, 0.0, std::max(0.0, room_width_ - v.width));
    v.y = std::clamp(v.y, 0.0, std::max(0.0, room_height_ - v.height));
}

// ---- the frame -----------------------------------------------------------------------------

// Runs event on every instance that existed when the pass began, in creation order, skipping
// those destroyed or deactivated by then. Instances made during the pass are appended past end.
template <class F> void World::pass(F&& event) {
    // Taken once, so instances made by the events wait for the next pass. The list shrinks only in
    // collect, which must not run in here, or k could run past its end.
    const std::size_t end = pass_order_.size();
    // index, not iterator: events may append to the list
    for (std::size_t k = 0; k < end; ++k) {
        Instance* i = pass_order_[k];
        if (i->active()) dispatch(*i, event);
    }
}

// Every active instance in creation order, including those created during this phase.
template <class F> void World::each_active(F&& fn) {
    // The size is read again each round, which brings in new instances. Unlike pass it does not
    // set self, so an fn that raises an event must dispatch it.
    for (std::size_t k = 0; k < pass_order_.size(); ++k) {
        Instance* i = pass_order_[k];
        if (i->active()) fn(*i);
    }
}

void World::remember_positions() {
    each_active([](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
    });
}

// Each event gets a full pass of its own, so an instance made while handling the first one
// receives the second.
void World::async_events(const std::vector<AsyncEvent>& events) {
    for (const AsyncEvent& e : events)
        pass([&](Instance& i) { i.async_system(e); });
}

void World::begin_step_pass() {
    pass([](Instance& i) { i.begin_step(); });
}

// Only the alarms that were counting when the instance's turn came are lowered: one that an
// earlier alarm's event sets in this pass counts from the next, so it too fires N frames later.
void World::alarm_pass() {
    pass([](Instance& i) {
        // An alarm set to 2 goes to 1, then to 0 and fires, then to -1 where it rests. One set to
        // 0 by hand drops to -1 without firing.
        const Alarms counting = i.alarm;
        for (int n = 0; n < 12; ++n) {
            // An alarm event may have destroyed or deactivated the instance; its remaining alarms
            // then stay untouched.
            if (!i.active()) return;
            int& a = i.alarm[n];
            // The second test catches an alarm that was counting but was switched off by an
            // earlier alarm's event in this turn.
            if (counting[n] < 0 || a < 0) continue;
            --a;
            if (a == 0) i.alarm_event(n);
        }
    });
}

// One pass for each key, in the order given; an instance made by the first key's event also gets
// the second key.
void World::key_press_pass(const std::vector<int>& keys) {
    for (int key : keys)
        pass([&](Instance& i) { i.key_press(key); });
}

void World::step_pass() {
    pass([](Instance& i) { i.step(); });
}

void World::motion() {
    each_active([](Instance& i) {
        if (i.hspeed != 0 || i.vspeed != 0) {
            // Recorded only while there is speed, so the last heading is still known after the
            // instance stops.
            i.last_direction_ = i.direction();
            i.x += i.hspeed;
            i.y += i.vspeed;
        }
    });
}

void World::end_step_pass() {
    pass([](Instance& i) { i.end_step(); });
}

// Advances image_index and wraps it into the sprite's frames. With 4 frames, 3.5 plus 1 becomes
// 0.5, and -0.5 becomes 3.5. Instances without a known sprite are left alone.
void World::animation() {
    each_active([this](Instance& i) {
        const SpriteInfo* spr = i.sprite_index < 0 ? nullptr : sprites.find(i.sprite_index);
        const int frames = spr ? spr->frames : 0;
        if (frames <= 0) return;
        i.image_index += i.image_speed * spr->speed;
        bool ended = false;
        if (ge(i.image_index, frames)) {
            i.image_index = std::fmod(i.image_index, frames);
            if (eq(i.image_index, frames) || eq(i.image_index, 0)) i.image_index = 0;
            ended = true;
        } else if (i.image_index < 0 && !eq(i.image_index, 0)) {
            i.image_index = std::fmod(i.image_index, frames) + frames;
            // With 4 frames an index of -4 has remainder 0, and adding 4 gives 4, one past the
            // last frame; it has to be 0.
            if (eq(i.image_index, frames)) i.image_index = 0;
            ended = true;
        }
        // Raised after the wrap, so the event sees the new index, and once even if the step
        // covered several cycles.
        if (ended) dispatch(i, [](Instance& s) { s.animation_end(); });
    });
}

// Tests against view 0, or the whole room when that view is off. The view's edges are read before
// the loop, so an event that moves the camera does not affect the instances after it.
void World::outside_tests() {
    const RoomView& v = views[0];
    const double vx = v.enabled ? v.x : 0, vy = v.enabled ? v.y : 0;
    const double vw = v.enabled ? v.width : room_width_, vh = v.enabled ? v.height : room_height_;
    each_active([&](Instance& i) {
        BBox b = i.bbox();
        // Without a box the pixel under the instance's position stands in for it.
        if (b.empty()) {
            const int px = static_cast<int>(std::floor(i.x)),
                      py = static_cast<int>(std::floor(i.y));
            b = {px, py, px, py};
        }
        const bool out_room =
            b.right < 0 || b.left > room_width_ || b.bottom < 0 || b.top > room_height_;
        // The flag makes outside_room fire once on leaving and again only after a return;
        // outside_view below has no flag and repeats on each call while the instance is out. In a
        // room 384 wide, left edge 384 is still inside and 385 is out.
        if (out_room && !i.outside_room_) {
            i.outside_room_ = true;
            dispatch(i, [](Instance& s) { s.outside_room(); });
        } else if (!out_room) {
            i.outside_room_ = false;
        }
        // The outside_room event may have destroyed or deactivated it.
        if (!i.active()) return;
        // touching an edge counts as inside
        if (b.right < vx || b.left > vx + vw || b.bottom < vy || b.top > vy + vh)
            dispatch(i, [](Instance& s) { s.outside_view(0); });
    });
}

// Instances to draw: active and visible; terrain types only when the type is visible, since
// their instances have no events to change it.
void World::gather_drawn(std::vector<Instance*>& out) const {
    out.clear();
    // Goes by object number and then creation order, so with nothing changed two gatherings are
    // equal, which drawn_still_holds depends on.
    for (std::size_t n = 0; n < by_object_.size(); ++n) {
        if (by_object_[n].empty()) continue;
        const ObjectInfo* info = registry.find(static_cast<int>(n));
        if (info && info->terrain && !info->visible) continue;
        for (Instance* i : by_object_[n])
            if (i->active() && i->visible) out.push_back(i);
    }
}

// Greater depth first; equal depth, older first.
void World::sort_drawn() {
    gather_drawn(gathered_);
    drawn_.clear();
    // The depth is stored beside the pointer, so a later change of depth can be noticed.
    for (Instance* i : gathered_)
        drawn_.emplace_back(i, i->depth);
    std::sort(drawn_.begin(), drawn_.end(), [](const auto& a, const auto& b) {
        // std::sort does not keep equal elements in order, so the serial breaks ties. Depths 10,
        // 10 and -5 come out as the older 10, the newer 10, then -5.
        return a.second > b.second || (a.second == b.second && a.first->serial_ < b.first->serial_);
    });
    drawn_kept_ = true;
}

// The same instances in the same gathering and each at its depth of the sort give the same
// order: the sort's keys are the depth and the creation order.
bool World::drawn_still_holds() {
    if (!drawn_kept_) return false;
    gather_drawn(regathered_);
    if (regathered_ != gathered_) return false;
    return std::all_of(drawn_.begin(), drawn_.end(),
                       [](const auto& d) { return d.first->depth == d.second; });
}

// Draws from the list sorted at the start: an instance made by a draw event is not drawn in this
// pass, and one destroyed or deactivated meanwhile is skipped.
void World::run_draw() {
    sort_drawn();
    // by index: an event must not leave a dangling iterator behind
    for (std::size_t k = 0; k < drawn_.size(); ++k) {
        Instance* i = drawn_[k].first;
        // the default Draw of an instance without a sprite draws nothing; the sprite is read
        // now, since a Draw before may have given it one
        if (!i->active() || (i->default_draw_ && i->sprite_index < 0)) continue;
        dispatch(*i, [](Instance& s) { s.draw(); });
    }
}

// Draw events may have made, shown, hidden or moved instances in depth: then sorted anew.
void World::run_draw_gui() {
    if (!drawn_still_holds()) sort_drawn();
    for (std::size_t k = 0; k < drawn_.size(); ++k)
        if (Instance* i = drawn_[k].first; i->active() && !i->default_draw_gui_)
            dispatch(*i, [](Instance& s) { s.draw_gui(); });
}

// Belongs after the frame's passes, because it frees instances. A restart takes precedence over a
// pending room change and removes persistent instances too.
void World::finish_frame() {
    if (restart_requested_) {
        restart_requested_ = false;
        pending_room_ = -1;
        clear_room(false);
        // Runs while no instance exists, before the room with the lowest number is entered.
        if (on_restart) on_restart();
        const int first_room = rooms.first();
        if (first_room >= 0) enter_room(first_room);
    } else if (pending_room_ >= 0) {
        const int target = pending_room_;
        // Reset before the new room is entered, so a room_goto from its creation codes is kept for
        // the next finish_frame.
        pending_room_ = -1;
        clear_room(true);
        enter_room(target);
    }
    // Frees what was destroyed during the frame or while the new room was being filled.
    collect();
}

// ---- the runner API ------------------------------------------------------------------------

World& world() {
    // Needs a world in the context; self() instead gives null when there is none.
    return *ctx().world;
}
Instance* self() {
    return ctx().world ? ctx().world->self() : nullptr;
}

Instance* instance_create_depth(double px, double py, double depth, int obj) {
    return world().create(obj, px, py, depth);
}
void instance_destroy() {
    // Outside an event there is no self, and nothing happens.
    if (Instance* s = self()) world().destroy(*s);
}
void instance_destroy(Instance* inst) {
    if (inst) world().destroy(*inst);
}
void instance_destroy(int obj) {
    // Works on a copy of the list. If the destroy event of one instance destroys another, the
    // second call for that one returns at once.
    for (Instance* i : world().instances_of(obj))
        world().destroy(*i);
}
bool instance_exists(int obj) {
    return world().exists(obj);
}
int instance_number(int obj) {
    return world().count(obj);
}
// Counts active instances of the family from the oldest, null when n is out of range. Each call
// builds the list anew, and after n = 0 is destroyed the former n = 1 becomes 0.
Instance* instance_find(int obj, int n) {
    const auto list = world().instances_of(obj);
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)]
                                                               : nullptr;
}
void instance_deactivate_all(bool notme) {
    // Without a running event self() is null, so notme then spares no instance.
    world().deactivate_all(notme ? self() : nullptr);
}
void instance_deactivate_object(int obj) {
    world().deactivate_object(obj);
}
void instance_activate_object(int obj) {
    world().activate_object(obj);
}
void instance_activate_all() {
    world().activate_all();
}

int room() {
    return world().room();
}
int room_width() {
    return world().room_width();
}
int room_height() {
    return world().room_height();
}
void room_goto(int number) {
    world().room_goto(number);
}
void room_restart() {
    world().room_restart();
}
void game_end() {
    world().game_end();
}
void game_restart() {
    world().game_restart();
}

} // namespace eng
