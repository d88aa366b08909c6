// The collision kinds and markers that rooms place: shapes without events that never move and
// are never drawn. The kinds that code tests against, by type; their rows make them.
#pragma once

#include "game/objects.hpp"

namespace game {

// What the hero mover stands on and stops at.
class obj_solid : public EventlessType<9> {};
class obj_slope : public EventlessType<11> {};
class obj_slope_solid : public EventlessType<16> {};   // a slope that is also a floor
class obj_ladder_floor : public EventlessType<648> {}; // standable, passable from below

// Ladders, ropes and deadly floor.
class obj_rope_anchor : public EventlessType<21> {};
class obj_ladder : public EventlessType<22> {};
class obj_ladder_block : public EventlessType<23> {};
class obj_ladder_top : public EventlessType<25> {};
class obj_climb_sprite_zone : public EventlessType<27> {}; // the second climbing figure shows
class obj_kill_floor : public EventlessType<28> {};

// Markers of the moving things: platform rails, the raft course, the turn marker.
class obj_platform_guide : public EventlessType<29> {};
class obj_raft_dock_a : public EventlessType<30> {};
class obj_raft_dock_b : public EventlessType<31> {};
class obj_platform_slope : public EventlessType<32> {}; // a slope for platforms alone
class obj_raft_slope_right : public EventlessType<33> {};
class obj_raft_slope_left : public EventlessType<34> {};
class obj_turn_marker : public EventlessType<115> {};

// The world map's blank sea, where the cursor shows no region name.
class obj_map_blank : public EventlessType<90> {};

// Kinds the design gives by number only: rooms may place them, and only the controller's
// marker pass names them.
class object_10 : public EventlessType<10> {};
class object_12 : public EventlessType<12> {};
class object_13 : public EventlessType<13> {};
class object_14 : public EventlessType<14> {};
class object_15 : public EventlessType<15> {};
class object_24 : public EventlessType<24> {};
class object_26 : public EventlessType<26> {};
class object_35 : public EventlessType<35> {};
class object_36 : public EventlessType<36> {};
class object_330 : public EventlessType<330> {};

} // namespace game
