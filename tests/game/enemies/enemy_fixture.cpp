#include "tests/game/enemies/enemy_fixture.hpp"

#include "engine/gfx/gfx.hpp"
#include "game/assets/sounds.hpp"
#include "game/objects.hpp"

#include <sstream>

namespace enemytest {

EnemyTest::EnemyTest() : PackageTest(-200) {
    stand_in<StillHero>(obj_player::number);
    stand_in<StillBomb>(game::obj_item_bomb::number);
    for (int w : {game::obj_snowball::number, game::obj_firestone_hurt_straight::number,
                  game::obj_firestone_hurt_up::number, game::obj_firestone_hurt_down::number,
                  game::obj_bomb_radius::number})
        stand_in<StillWeapon>(w);
}

// A newline is added to terrain that lacks one, so that "end" starts its own line; empty terrain
// needs none.
void EnemyTest::room(int w, int h, const std::string& terrain, const std::string& lines) {
    std::ostringstream text;
    text << "room 900 enemy_test\nsize " << w << ' ' << h << "\ntile 16\n"
         << "legend # obj_solid\nlegend = obj_ladder_floor\nlegend / obj_slope single\n"
         << "terrain\n"
         << terrain << (terrain.empty() || terrain.back() == '\n' ? "" : "\n") << "end\n"
         << lines;
    sim.room_text(text.str());
}

// Scales are in 16-pixel units: a width of 640 becomes xscale 40.
std::string EnemyTest::shape(std::string_view kind, int x, int y, int w, int h) const {
    std::ostringstream line;
    line << "instance " << kind << ' ' << x << ' ' << y << " xscale=" << w / 16.0
         << " yscale=" << h / 16.0 << '\n';
    return line.str();
}

StillHero* EnemyTest::hero(double x, double y) {
    auto* h = static_cast<StillHero*>(make(obj_player::number, x, y, -400));
    put(*h, x, y);
    return h;
}

void EnemyTest::next_case() {
    eng::audio_stop_all();
    g = game::Globals{};
    // Just these two sounds are counted afresh; for another sound, played subtracts 0 and gives
    // the whole count.
    for (int n : {game::snd_hit, game::snd_deflect})
        plays_before[n] = plays(n);
}

EnemyTest::Watched EnemyTest::watch_throws(par_enemy& e, StillHero& h, std::string_view projectile,
                                           int frames) {
    Watched w{{e.x}, {}};
    for (int f = 1; f <= frames; ++f) {
        const int before = count(projectile);
        put(h, e.x + 150, e.y);
        sim.run(1);
        w.x.push_back(e.x);
        // A throw is a rise in the number of projectiles over one frame.
        if (count(projectile) > before) w.throws.push_back(f);
    }
    return w;
}

// Later matches replace earlier ones, and the result points into the draw log.
const eng::DrawCall* EnemyTest::drawn(int id) {
    const eng::DrawCall* found = nullptr;
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        if (c.instance == id && c.kind == eng::DrawKind::Sprite) found = &c;
    return found;
}

// Gives -1 when no voice plays the sound.
double EnemyTest::priority_of(int sound) {
    double p = -1;
    for (const auto& v : sim.runner().audio.voices())
        if (v.sound == sound) p = v.priority;
    return p;
}

} // namespace enemytest
