// The island's villagers who talk: the standers who only talk, the smith's family, the walkers.
// Each family is one class over the rows of its own file; a type is the class at its number.
#pragma once

#include "game/villagers/talk.hpp"
#include "game/villagers/walk.hpp"

namespace game {

// Standers who only talk (Jorla, Iseth, Emrit, the crone, Ilvane): no body Create, both speeds 0;
// they answer only while the hero exists. Rows in talkers.cpp.
#define OWN_VARS(X)                                                                                \
    X(bool, triggered)        /* talk lock, released by alarm 0 */                                 \
    X(bool, cs_played, false) /* Iseth's first conversation shown during this stay */
class npc_talker : public par_npc, public Talker {
public:
    GLIMSTAR_VARS(par_npc, OWN_VARS);

    void create() override;
    int conversation(const Globals& g, int room) override;
    void alarm_event(int n) override;
    void step() override;
};
#undef OWN_VARS
template <int N> class talking_villager : public npc_talker {
public:
    static constexpr int number = N;
};
using obj_npc_jorla = talking_villager<568>; // also answers the straight firestone
using obj_npc_iseth = talking_villager<569>;
using obj_npc_emrit = talking_villager<570>;
using obj_npc_crone = talking_villager<583>;
using obj_npc_ilvane = talking_villager<584>; // leaves money and goes once the shield is raised

// The smith's daughter and Sorvik: two poses in a 180-frame rhythm, the heart reward after the
// trigger. Rows in smiths.cpp.
class npc_poser : public par_walker, public Talker {
public:
    void create() override;
    int conversation(const Globals& g, int room) override;
    void step() override;
    void draw() override;
};
template <int N> class posing_villager : public npc_poser {
public:
    static constexpr int number = N;
};
using obj_npc_dovrins_daughter = posing_villager<572>;
using obj_npc_sorvik = posing_villager<573>;

// The smith, chained: gone once the sword is at level 3.
#define OWN_VARS(X) X(bool, triggered) /* talk lock, released by alarm 0 */
class obj_npc_dovrin : public par_npc, public Talker {
public:
    static constexpr int number = 574;
    GLIMSTAR_VARS(par_npc, OWN_VARS);

    void create() override;
    int conversation(const Globals& g, int room) override;
    void alarm_event(int n) override;
    void step() override;
};

// The smith's chains, never seen: struck with the fire diamond, they raise the sword to level 3.
class obj_dovrin_chains : public eng::Instance, public Talker {
public:
    static constexpr int number = 585;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    int conversation(const Globals& g, int room) override;
    void alarm_event(int n) override;
    void step() override;
};
#undef OWN_VARS

// Tessik, Fentiro and the fish lady: the walk cycle, a conversation by the story's progress.
// Rows in walkers.cpp.
class npc_walker : public par_walker, public Talker {
public:
    void create() override;
    int conversation(const Globals& g, int room) override;
    void step() override;
    void draw() override;
};
template <int N> class walking_villager : public npc_walker {
public:
    static constexpr int number = N;
};
using obj_npc_fentiro = walking_villager<575>;
using obj_npc_tessik = walking_villager<576>;
using obj_npc_fish_lady = walking_villager<577>;

// The fisherman walks without pause and gives the hearts after every conversation.
class obj_npc_ressa : public par_walker, public Talker {
public:
    static constexpr int number = 578;

    void create() override;
    int conversation(const Globals& g, int room) override;
    void step() override;
    void draw() override;
};

// His crab only stands beside him.
#define OWN_VARS(X)                                                                                \
    X(double, hspd)                                                                                \
    X(double, vspd)
class obj_npc_ressas_crab : public eng::Instance {
public:
    static constexpr int number = 580;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
};
#undef OWN_VARS

} // namespace game
