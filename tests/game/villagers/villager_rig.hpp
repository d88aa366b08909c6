// A villager in a test room on a floor along y 160, the hero just left of it facing it: the hero's
// swing held on it (or, without a hero, a sword box put on it with the swing on), its
// conversation ended as a jump ends it.
#pragma once

#include "engine/world/world.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/player.hpp"
#include "game/villagers/people.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <string>

namespace villager_test {

inline constexpr double at_x = 200, at_y = 144;

struct Rig : cutscene_test::Rig {
    Rig() : cutscene_test::Rig(support::GameSim::Data::Package) {}

    // The villager at (at_x, at_y), the hero beside it unless `hero` is false, more lines given,
    // in a test room of the number given (a story room for the conversations' effects).
    eng::Instance* start(const std::string& obj, bool hero = true, const std::string& more = "",
                         int room = 900) {
        enter(room,
              "instance obj_solid 0 160 xscale=60 yscale=1\n" +
                  std::string(hero ? "instance obj_player 184 144\n" : "") + "instance " + obj +
                  " " + std::to_string(int(at_x)) + " " + std::to_string(int(at_y)) + "\n" + more,
              960);
        return villager(obj);
    }
    void enter(int number, const std::string& lines, int w) {
        for (int r : {4, 5, 79})
            add_room(r);
        sim.room_text(room_text(number, lines, w));
    }
    eng::Instance* villager(const std::string& obj) {
        const int n = sim.world().registry.number_of(obj);
        return n < 0 ? nullptr : sim.world().first(n);
    }
    // The swing held on the villager from the next Step: the hero's swing started (the others
    // see it a frame later), or without a hero a sword box made now.
    void swing() {
        if (eng::instance_exists<game::obj_player>()) {
            sim.g().key_attack = true; // as the controls leave it while the key is held
            sim.run(1);
            return;
        }
        sim.g().attack = true;
        sim.create<game::obj_player_attack>(at_x, at_y);
    }
    void unswing() {
        sim.g().key_attack = false;
        sim.g().attack = false;
        eng::instance_destroy(game::obj_player_attack::number);
    }
    // The conversation running (its object number), or -1.
    int scene() {
        const eng::Instance* s = first(game::par_cutscene::number);
        return s ? s->object_index : -1;
    }
    int scenes() { return count(game::par_cutscene::number); }
    // Ends the conversation as the jump verb does.
    void end_scene() {
        sim.g().key_jump = true;
        sim.run(1);
        sim.g().key_jump = false;
    }
};

} // namespace villager_test
