// The fifty story cutscenes of the regions. Each is a type of its own (villagers, props and the
// controller create them by type), all of one template over their row of the scene table: the
// voice, whether the darkness overlay stays awake, the story effect with its room, the end
// actions.
#pragma once

#include "game/common/cutscene.hpp"
#include "game/common/scene_table.hpp"

namespace game {

class table_scene : public story_cutscene {
public:
    explicit table_scene(int object);

protected:
    bool keeps_darkness() const override;
    void story_effects() override; // only in the scene's story room
    void on_skip() override;
    void end_actions() override;

private:
    const Scene& row_;
};

template <int N> class story_scene : public table_scene {
public:
    static constexpr int number = N;
    story_scene() : table_scene(N) {}
};

// Presklin, Dashvel, Ashmere, the Dolvane fortress and Emberwick
using cs_presklin_area2_1 = story_scene<57>;
using cs_presklin_area2_2 = story_scene<58>;
using cs_presklin_area6_1 = story_scene<59>;
using cs_presklin_area6_2 = story_scene<60>;
using cs_dashvel_area2_1 = story_scene<61>;
using cs_dashvel_area2_2 = story_scene<62>;
using cs_dashvel_area3_1 = story_scene<63>;
using cs_dashvel_area4_1 = story_scene<64>;
using cs_dashvel_area4_2 = story_scene<65>;
using cs_ashmere_area2_1 = story_scene<66>;
using cs_fortress_dolvane6_1 = story_scene<67>;
using cs_emberwick_area3_1 = story_scene<68>;
using cs_emberwick_area3_2 = story_scene<69>;
using cs_emberwick_area2_1 = story_scene<70>;
// the Caldry lighthouse, the Quillmere falls, the Wexmoor caves and the Quibbard bazaar
using cs_caldry_lighthouse_area2_1 = story_scene<71>;
using cs_caldry_lighthouse_area2_2 = story_scene<72>;
using cs_caldry_lighthouse_area2_3 = story_scene<73>;
using cs_caldry_lighthouse_area4_1 = story_scene<74>;
using cs_caldry_lighthouse_area4_2 = story_scene<75>;
using cs_quillmere_falls_area4_1 = story_scene<76>;
using cs_quillmere_falls_area4_2 = story_scene<77>;
using cs_quillmere_falls_area7_1 = story_scene<78>;
using cs_quillmere_falls_area7_2 = story_scene<79>;
using cs_quillmere_falls_area7_3 = story_scene<80>;
using cs_wexmoor_caves_area4_1 = story_scene<81>;
using cs_wexmoor_caves_area4_2 = story_scene<82>;
using cs_quibbard_bazaar_area1_1 = story_scene<83>;
using cs_quibbard_bazaar_area4_1 = story_scene<84>;
using cs_quibbard_bazaar_area4_2 = story_scene<85>;
using cs_quibbard_bazaar_area5_1 = story_scene<86>;
using cs_quibbard_bazaar_area5_2 = story_scene<87>;
// Brassgar, Wrenscar, Quolmar, Ostrel, Lonmere and Morvak's lair
using cs_brassgar_area1_1 = story_scene<88>;
using cs_brassgar_area4_1 = story_scene<89>;
using cs_brassgar_area4_2 = story_scene<91>;
using cs_wrenscar_area2_1 = story_scene<92>;
using cs_wrenscar_area2_2 = story_scene<93>;
using cs_wrenscar_area3_1 = story_scene<94>;
using cs_wrenscar_area3_2 = story_scene<95>;
using cs_quolmar_area1_1 = story_scene<96>;
using cs_quolmar_area3_1 = story_scene<97>;
using cs_quolmar_area5_1 = story_scene<98>;
using cs_quolmar_area5_2 = story_scene<99>;
using cs_ostrel_area1_1 = story_scene<100>;
using cs_ostrel_area4_1 = story_scene<101>;
using cs_ostrel_area5_1 = story_scene<102>;
using cs_ostrel_area5_2 = story_scene<103>;
using cs_lonmere_area2_1 = story_scene<104>;
using cs_morvaks_lair_area7_1 = story_scene<106>;
using cs_morvaks_lair_area7_2 = story_scene<107>;
using cs_morvaks_lair_area3_1 = story_scene<109>;

} // namespace game
