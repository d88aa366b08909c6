#include "game/cutscenes/scene_table.hpp"

namespace game {

namespace {

// clang-format off
constexpr Scene rows[] = {
    // object  name                           key                  last   shared cue frames
    {46, "cs_intro", "intro", 3486, {1, 210, 462, 606, 804, 1086, 1248, 1470, 1614, 1836, 1986, 2106, 2298, 2490, 2856, 2976}},
    {47, "cs_ending", "ending", 1972, {1, 60, 202, 324, 402, 450, 540, 730, 780, 1044, 1274, 1320, 1650, 1830, 1920}},
    {57, "cs_presklin_area2_1", "presklin_1", 308, {1, 270}},
    {58, "cs_presklin_area2_2", "presklin_2", 513, {1, 189, 245, 378}},
    {59, "cs_presklin_area6_1", "presklin_3", 410, {1, 149}},
    {60, "cs_presklin_area6_2", "presklin_4", 692, {1, 60, 240, 371, 524}},
    {61, "cs_dashvel_area2_1", "dashvel_1", 486, {1, 60, 120, 180, 274, 348}},
    {62, "cs_dashvel_area2_2", "dashvel_2", 371, {1, 180}},
    {63, "cs_dashvel_area3_1", "dashvel_3", 794, {1, 269, 462}},
    {64, "cs_dashvel_area4_1", "dashvel_4", 660, {1, 149, 336}},
    {65, "cs_dashvel_area4_2", "dashvel_5", 474, {1, 360}},
    {66, "cs_ashmere_area2_1", "ashmere_1", 787, {1, 120, 300, 460, 600}},
    {67, "cs_fortress_dolvane6_1", "fortress_dolvane_1", 436, {1, 114, 312}},
    {70, "cs_emberwick_area2_1", "emberwick_1", 563, {1, 260}},
    {68, "cs_emberwick_area3_1", "emberwick_2", 500, {1, 170, 260, 438}},
    {69, "cs_emberwick_area3_2", "emberwick_3", 385, {1, 240}},
    {71, "cs_caldry_lighthouse_area2_1", "caldry_lhouse_1", 589, {1, 182, 292}},
    {72, "cs_caldry_lighthouse_area2_2", "caldry_lhouse_2", 282, {1, 182}},
    {73, "cs_caldry_lighthouse_area2_3", "caldry_lhouse_3", 667, {1, 149, 390}},
    {74, "cs_caldry_lighthouse_area4_1", "caldry_lhouse_4", 577, {1, 254, 500}},
    {75, "cs_caldry_lighthouse_area4_2", "caldry_lhouse_5", 397, {1, 149}},
    {76, "cs_quillmere_falls_area4_1", "qfish_falls_1", 474, {1, 139, 259}},
    {77, "cs_quillmere_falls_area4_2", "qfish_falls_2", 461, {1, 130, 254, 407}},
    {78, "cs_quillmere_falls_area7_1", "qfish_falls_3", 474, {1, 273}},
    {79, "cs_quillmere_falls_area7_2", "qfish_falls_4", 269, {1}},
    {80, "cs_quillmere_falls_area7_3", "qfish_falls_5", 820, {1, 188, 351, 507, 768}},
    {81, "cs_wexmoor_caves_area4_1", "wexmoor_caves_1", 807, {1, 241, 397, 584}},
    {82, "cs_wexmoor_caves_area4_2", "wexmoor_caves_2", 807, {1, 188, 338, 514}},
    {83, "cs_quibbard_bazaar_area1_1", "qbazaar_1", 986, {1, 195, 372, 660, 798, 883}},
    {84, "cs_quibbard_bazaar_area4_1", "qbazaar_2", 474, {1, 268}},
    {85, "cs_quibbard_bazaar_area4_2", "qbazaar_3", 461, {1, 228, 370}},
    {86, "cs_quibbard_bazaar_area5_1", "qbazaar_4", 743, {1, 325, 450}},
    {87, "cs_quibbard_bazaar_area5_2", "qbazaar_5", 423, {1}},
    {88, "cs_brassgar_area1_1", "brassgar_1", 794, {1, 208, 576}},
    {89, "cs_brassgar_area4_1", "brassgar_2", 269, {1}},
    {91, "cs_brassgar_area4_2", "brassgar_3", 308, {1, 117}},
    {92, "cs_wrenscar_area2_1", "wscar_1", 500, {1, 144, 377}},
    {93, "cs_wrenscar_area2_2", "wscar_2", 141, {1}},
    {94, "cs_wrenscar_area3_1", "wscar_3", 397, {1, 98}},
    {95, "cs_wrenscar_area3_2", "wscar_4", 832, {1, 273, 330, 552, 780}},
    {96, "cs_quolmar_area1_1", "quolmar_1", 1076, {1, 280, 573, 690}},
    {97, "cs_quolmar_area3_1", "quolmar_2", 730, {1, 156, 280, 442}},
    {98, "cs_quolmar_area5_1", "quolmar_3", 333, {1}},
    {99, "cs_quolmar_area5_2", "quolmar_4", 371, {1}},
    {100, "cs_ostrel_area1_1", "ostrel_1", 1050, {1, 270, 558, 702}},
    {101, "cs_ostrel_area4_1", "ostrel_2", 320, {1, 120}},
    {102, "cs_ostrel_area5_1", "ostrel_3", 500, {1}},
    {103, "cs_ostrel_area5_2", "ostrel_4", 423, {1}},
    {104, "cs_lonmere_area2_1", "lonmere", 628, {1, 208, 481}},
    {109, "cs_morvaks_lair_area3_1", "morvak_1", 282, {1}},
    {106, "cs_morvaks_lair_area7_1", "morvak_2", 423, {1, 280}},
    {107, "cs_morvaks_lair_area7_2", "morvak_3", 551, {1, 254}},
};
// clang-format on
static_assert(std::size(rows) == scene_count);

} // namespace

std::span<const short> Scene::cues() const {
    std::size_t n = 0;
    while (n < cue_frames.size() && cue_frames[n] > 0)
        ++n;
    return {cue_frames.data(), n};
}

std::span<const Scene> scenes() {
    return rows;
}

int scene_row_of(int object) {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].number == object) return static_cast<int>(i);
    return -1;
}

int scene_row_of(std::string_view key) {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].key == key) return static_cast<int>(i);
    return -1;
}

} // namespace game
