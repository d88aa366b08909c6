/*
 * Stages bosses in a walled arena and measures them one frame at a time, numbering frames from 1.
 * The weapon check gives every row a fresh arena and boss, so no row inherits health, sparks or a
 * spent fuse from the one before. Bosses are tracked by id across a frame, since that frame may
 * destroy them.
 */
#include "tests/game/bosses/boss_fixture.hpp"

#include "game/assets/sounds.hpp"

#include <string>

namespace bosstest {

BossTest::BossTest() {
    stand_in<StillWeapon>(game::obj_magic_sword_hurt::number);
    stand_in<StillWeapon>(game::obj_book_of_velmora_throwable::number);
    stand_in<StillWeapon>(game::obj_player_power_glove_attack::number);
}

void BossTest::arena(const std::string& extra, int width) {
    room(width, 240, "",
         shape("obj_solid", 0, 160, width, 16) + shape("obj_solid", 0, 0, 16, 160) +
             shape("obj_solid", width - 16, 0, 16, 160) + extra);
}

eng::Instance* BossTest::standing(int object, double x) {
    eng::Instance* b = make(object, x, boss_y);
    // Shifts the boss so its box ends at 159, the last pixel row above the floor at 160; a box
    // ending at 150 moves down 9.
    b->y += floor_y - 1 - b->bbox_bottom();
    b->ystart = b->yprevious = b->y;
    return b;
}

std::vector<int> BossTest::frames_where(int frames, const std::function<bool()>& when) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
        sim.run(1);
        if (when()) out.push_back(f);
    }
    return out;
}

std::vector<int> BossTest::frames_made(int frames, int object) {
    return frames_made(
        frames, [] {}, object);
}

std::vector<int> BossTest::frames_made(int frames, const std::function<void()>& before_frame,
                                       int object) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
        before_frame();
        // Taken after before_frame, so objects that callback makes are not counted. Only a net
        // rise shows: two made in one frame give one entry, and one made as another goes gives
        // none.
        const int before = count(object);
        sim.run(1);
        if (count(object) > before) out.push_back(f);
    }
    return out;
}

int BossTest::touched(int boss, const Weapon& w, double x) {
    next_case();
    arena();
    hero(560, 20);
    auto* b = dynamic_cast<game::Boss*>(standing(boss, x));
    g.attack = w.swing;
    g.bomb_grounded = w.grounded;
    g.bomb_countdown = 140;
    make(w.object, b->x, b->y);
    // Read before the frame runs, while the boss surely exists.
    const int id = b->id;
    sim.run(1);
    return id;
}

void BossTest::check_weapon_rows(int boss, std::span<const WeaponRow> rows, double x) {
    for (const WeaponRow& r : rows) {
        SCOPED_TRACE(std::to_string(boss) + ": " + r.w.what);
        auto* b = boss_by(touched(boss, r.w, x));
        // A missing boss ends the whole check, not just this row, because ASSERT returns from the
        // function.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->row().health - b->boss_health, r.points);
        EXPECT_EQ(count(obj_hurt::number), r.hurts);
        EXPECT_EQ(count(obj_block_fx::number), r.blocks);
        EXPECT_EQ(g.bomb_countdown, r.fuse_after);
        EXPECT_EQ(played(game::snd_hit), r.points > 0 && !r.no_hit_sound ? 1u : 0u);
        EXPECT_EQ(played(game::snd_deflect), r.blocks ? 1u : 0u);
    }
}

// Each call of lay must start from a clean case, since the puffs and drops are counted in the
// whole room.
void BossTest::check_kill_rows(std::span<const KillRow> rows, int drop,
                               const std::function<int(const Weapon&)>& lay) {
    for (const KillRow& r : rows) {
        SCOPED_TRACE(r.w.what);
        const int id = lay(r.w);
        EXPECT_EQ(!alive(id), r.dies);
        EXPECT_EQ(count(obj_enemy_destroyed::number), r.dies ? 1 : 0);
        EXPECT_EQ(count(drop), r.dies ? 1 : 0);
        EXPECT_EQ(count(obj_block_fx::number), r.blocks);
    }
}

BossTest::Fight BossTest::fight(game::Boss& b, int frames,
                                const std::function<void()>& before_frame) {
    Fight out;
    const int id = b.id;
    double health = b.boss_health;
    for (int f = 1; f <= frames; ++f) {
        before_frame();
        sim.run(1);
        // Tested before b is read, as the reference is no longer valid once the boss is gone. A
        // blow that removes it within the same frame therefore sets gone but adds no hit.
        if (!alive(id)) {
            out.gone = f;
            break;
        }
        if (b.boss_health < health) {
            out.hits.push_back(f);
            out.health.push_back(b.boss_health);
        }
        // Follows rises too, so a loss is measured against the frame before, not the lowest health
        // so far.
        health = b.boss_health;
    }
    return out;
}

eng::Instance* BossTest::shield_for(StillHero& h) {
    return make(game::obj_player_block_mask::number, h.x, h.y, -400);
}

} // namespace bosstest
