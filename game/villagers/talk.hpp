// The talk kit every villager shares. A villager talks when the sword strikes it: it opens one
// conversation and locks itself for 60 frames of its own time (the conversation freezes it, so the
// lock runs on after it). A rewarding villager shows the hearts when the lock is down to 30, if the
// conversation granted them.
//
//   step():          if (talk::struck(*this, triggered)) talk::start(*this, triggered, scene);
//                    talk::heart_reward(*this);          // rewarding types, after the trigger
//   alarm_event(0):  triggered = false;
//
// A type that answers only while the hero exists tests talk::hero_here() first.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

struct Globals;

// What a villager says when struck, by the story's progress `g`: the conversation (an object
// number) a strike in `room` opens now, or -1 where it says nothing or has gone. Asking may mark
// a first conversation as shown, as a strike does. The progression check asks it too.
class Talker {
public:
    virtual int conversation(const Globals& g, int room) = 0;

protected:
    Talker() = default;
    Talker(const Talker&) = default;
    Talker& operator=(const Talker&) = default;
    ~Talker() = default;
};

} // namespace game

namespace game::talk {

inline constexpr int lock = 60;      // alarm 0 after a trigger
inline constexpr int reward_at = 30; // alarm 0 when the hearts show
inline constexpr double scene_depth = -10;
inline constexpr double reward_depth = -200;

bool hero_here(); // an obj_player exists
// The sword box overlaps the villager, the swing is on and the villager is not locked.
bool struck(const eng::Instance& self, bool triggered);
// Locks the villager and opens conversation `scene` (an object number) at the view's corner.
void start(eng::Instance& self, bool& triggered, int scene, double depth = scene_depth);
// At lock 30 after a conversation that set health_event: the heart display over a frozen world.
void heart_reward(const eng::Instance& self);

} // namespace game::talk
