// The data package: rooms, sprites and sounds loaded with the runner's loaders and the game's
// object registry. Each test prints every fault it finds, with file and line. The broken
// fixture under fixtures/ shows that each check catches what it is for.
#include "tests/data/package_check.hpp"
#include "tests/data/reach.hpp"

#include "game/common/enemy_kinds.hpp"
#include "game/common/flight.hpp"
#include "game/common/island_tables.hpp"
#include "game/enemies/wave_table.hpp"
#include "game/objects.hpp"
#include "game/villagers/walk.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace datacheck;

namespace {

const std::string data_dir = GLIMSTAR_DATA_DIR;
const std::string game_dir = std::string(GLIMSTAR_SOURCE_DIR) + "/game";
const std::string fixture_dir = std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/broken";

const Package& package() {
    static const std::unique_ptr<Package> p = std::make_unique<Package>(data_dir);
    return *p;
}

const GameRows& game_tables() {
    static const GameRows rows = game_rows(package());
    return rows;
}

// The arrivals that no door of the game leads to: its faces', then the raft doors'.
std::vector<Arrival> other_arrivals() {
    std::vector<Arrival> all = game_tables().arrivals;
    all.insert(all.end(), island::other_arrivals.begin(), island::other_arrivals.end());
    return all;
}

const Package& broken() {
    static const std::unique_ptr<Package> p = std::make_unique<Package>(fixture_dir);
    return *p;
}

std::string joined(const Faults& f) {
    std::string s;
    for (const std::string& line : f)
        s += line + "\n";
    return s;
}

#define EXPECT_NO_FAULTS(faults)                                                                   \
    do {                                                                                           \
        const Faults f_ = (faults);                                                                \
        EXPECT_TRUE(f_.empty()) << f_.size() << " faults:\n" << joined(f_);                        \
    } while (false)

// Whether some fault mentions every one of the given words.
bool has_fault(const Faults& f, std::initializer_list<const char*> words) {
    for (const std::string& line : f) {
        bool all = true;
        for (const char* w : words)
            all = all && line.find(w) != std::string::npos;
        if (all) return true;
    }
    return false;
}

} // namespace

// ---- the package ------------------------------------------------------------------------

TEST(DataPackage, LoadsWithoutFaults) {
    EXPECT_NO_FAULTS(check_loading(package()));
}

TEST(DataPackage, EveryRoomIsThere) {
    const Package& p = package();
    for (int n : {4, 5, 79})
        EXPECT_NE(p.rooms.find(n), nullptr) << "room " << n;
    for (int n = 6; n <= 76; ++n)
        EXPECT_NE(p.rooms.find(n), nullptr) << "room " << n;
    EXPECT_NO_FAULTS(check_rooms(p, game_tables().doors, other_arrivals()));
}

TEST(DataPackage, ObjectsAreKnownAndHaveSprites) {
    EXPECT_NO_FAULTS(check_objects(package()));
}

TEST(DataPackage, ViewsFollowInTheMiddleThird) {
    EXPECT_NO_FAULTS(check_views(package(), game::island::wide_rooms));
}

TEST(DataPackage, ArrivalsStandClearOnGround) {
    EXPECT_NO_FAULTS(check_arrivals(package(), game_tables().doors, other_arrivals()));
}

TEST(DataPackage, DoorsStandWhereTheirWayBackArrives) {
    EXPECT_NO_FAULTS(check_doors(package(), game_tables().doors, island::shared_arrival_doors));
}

TEST(DataPackage, BouldersCoverTheirDoors) {
    EXPECT_NO_FAULTS(check_boulders(package(), game_tables().doors));
}

TEST(DataPackage, EveryRaftRouteConnectsItsDocks) {
    EXPECT_NO_FAULTS(check_raft_routes(package(), game::island::raft_rooms));
}

TEST(DataPackage, CreatedThingsHaveFloor) {
    EXPECT_NO_FAULTS(check_floor_points(package(), island::floor_points));
}

TEST(DataPackage, EnemiesStandOnGroundClearOfArrivals) {
    for (const game::WaveSpawner& sp : game::waves::spawners)
        EXPECT_NE(package().rooms.find(sp.room), nullptr) << sp.name;
    EXPECT_NO_FAULTS(check_enemy_points(package(), game::waves::spawners, game::waves::rows,
                                        game::waves::rules, game_tables().doors, other_arrivals()));
}

TEST(DataPackage, EveryFlyerKindAndSpawnerTypeComesSomewhere) {
    EXPECT_NO_FAULTS(check_flyers_made(package(), game::waves::rows, game::flyer_spawners(),
                                       game::flying_kinds()));
}

TEST(DataPackage, HazardsMissEveryArrivalAndTheBellComesDownOnItsFloor) {
    EXPECT_NO_FAULTS(check_hazard_paths(package(), game_tables().doors, other_arrivals()));
    EXPECT_NO_FAULTS(check_falling_bells(package()));
}

TEST(DataPackage, QuestItemsAndSpringsLieClearOfArrivals) {
    constexpr const char* struck[] = {"obj_pomvel_berries",    "obj_fire_diamond",
                                      "obj_ice_crystal",       "obj_crystal_of_reflection",
                                      "obj_collectable_bell",  "obj_necklace",
                                      "obj_crystal_of_vision", "obj_book_of_velmora",
                                      "obj_winged_helmet",     "obj_wol"};
    EXPECT_NO_FAULTS(
        check_clear_of_arrivals(package(), struck, game_tables().doors, other_arrivals()));
}

constexpr const char* villager_kinds[] = {"par_npc", "obj_dovrin_chains", "obj_npc_ressas_crab"};

TEST(DataPackage, VillagersStandOnGroundClearOfDoorsLaddersAndArrivals) {
    EXPECT_NO_FAULTS(
        check_villagers(package(), villager_kinds, game_tables().doors, other_arrivals()));
}

constexpr const char* fairy_kinds[] = {"obj_npc_fairy_a", "obj_npc_fairy_b"};

TEST(DataPackage, FlyersAndFairiesFlyLevelInOpenAir) {
    EXPECT_NO_FAULTS(check_level_flights(package(), fairy_kinds, game::flying_kinds(),
                                         game::flyer_spawners(), game::waves::spawners,
                                         game::waves::rows, game_tables().doors, other_arrivals(),
                                         static_cast<int>(game::turn_gap)));
}

// Pick-ups the rooms lay out, and every kind of pick-up and of hazard spawner in some room.
TEST(DataPackage, PickupsLieOnGroundWithinReachOfAnArrival) {
    const eng::Registry& reg = package().registry;
    const int collectable = reg.number_of("par_collectable");
    std::vector<int> pickups;
    std::vector<std::string_view> laid;
    for (const int parent : {collectable, reg.number_of("object_330")})
        for (const int k : reg.family(parent))
            if (k != parent) {
                laid.push_back(reg.find(k)->name);
                if (parent == collectable) pickups.push_back(k);
            }
    EXPECT_EQ(pickups.size(), 5u);
    EXPECT_NO_FAULTS(check_kinds_met(package(), laid, {}));
    EXPECT_NO_FAULTS(check_pickups(package(), pickups, game_tables().doors, other_arrivals(), 12,
                                   island::pickup_reach));
}

// The types that walk from the start: each needs a marker either side.
std::vector<std::string> walker_kinds() {
    std::vector<std::string> out;
    for (const game::WalkRow& w : game::walk_rows())
        if (w.start_hspd != 0) out.emplace_back(game::find_object(w.number)->name);
    return out;
}

TEST(DataPackage, WalkersHaveTurnMarkersAndLevelGroundBetween) {
    const std::vector<std::string> names = walker_kinds();
    std::vector<const char*> kinds;
    kinds.reserve(names.size());
    for (const std::string& n : names)
        kinds.push_back(n.c_str());
    EXPECT_GE(kinds.size(), 5u);
    EXPECT_NO_FAULTS(check_walker_ways(package(), kinds));
}

TEST(DataPackage, EveryGroundKindIsMetInSomeRoom) {
    std::vector<std::string_view> kinds;
    for (const game::GroundKindDesc& k : game::ground_kinds())
        kinds.push_back(k.name);
    EXPECT_NO_FAULTS(check_kinds_met(package(), kinds, game::waves::rows));
    EXPECT_NO_FAULTS(check_enemy_spacing(package(), kinds, island::min_enemy_gap));
}

TEST(DataPackage, WalkingEnemiesPatrolTheirOwnStretch) {
    EXPECT_NO_FAULTS(check_enemy_patrols(package(), game::ground_kinds(), game::waves::spawners,
                                         game::waves::rows, game_tables().doors, other_arrivals(),
                                         island::patrol_arrival_gap));
}

TEST(DataPackage, NoLedgeHangsWhereTheHeroOrAnEnemyWalksBeneath) {
    std::vector<std::string> names = {"obj_player"};
    for (const game::GroundKindDesc& k : game::ground_kinds())
        names.emplace_back(k.name);
    std::vector<const char*> movers;
    movers.reserve(names.size());
    for (const std::string& n : names)
        movers.push_back(n.c_str());
    EXPECT_NO_FAULTS(check_headroom(package(), movers));
}

TEST(DataPackage, MapPointsLieInTheirFacesOffTheBorders) {
    EXPECT_NO_FAULTS(check_map(package(), island::map_points, island::always_open_faces));
    EXPECT_NO_FAULTS(check_game_map_points(island::map_points));
}

TEST(DataPackage, ExitsKeysAndSpawnersStandOnce) {
    EXPECT_NO_FAULTS(check_placed(package(), island::placed_once));
}

TEST(DataPackage, CreationCodesWhereTheGameExpectsThem) {
    EXPECT_NO_FAULTS(check_codes(package(), island::room_codes, island::instance_codes));
}

TEST(DataPackage, SpritesNamedByTheGameExist) {
    EXPECT_NO_FAULTS(check_named_sprites(package(), game_dir));
}

// The pictures of scenes other than the cutscenes, and where they stand: the makers' logo at the
// view's corner; the intro's background beside the intro; the ending's background at the
// credits room's corner, and the closing pictures of the credits; the opening title's pictures
// 20 pixels above the view's top, where the boot fade puts the title.
constexpr ScenePicture scene_pictures[] = {
    {740, 0, 0},  {742, cutscene_wide_dx, 0},
    {744, 0, 0},  {41, 0, 0},
    {472, 0, 0},  {495, 0, 0},
    {501, 0, 0},  {36, 0, 20},
    {468, 0, 20}, {37, 0, 20},
    {38, 0, 20},  {39, 0, 20},
    {459, 0, 20}, {191, 0, 20},
    {469, 0, 20}, {524, 0, 20},
    {500, 0, 20}, {344, 0, 20},
};

TEST(DataPackage, ScenePicturesCoverTheView) {
    EXPECT_NO_FAULTS(check_scene_pictures(package(), scene_pictures));
}

TEST(DataPackage, SpriteFramesAndMasksFitTheirPictures) {
    EXPECT_NO_FAULTS(check_pictures(package()));
}

TEST(DataPackage, TilesComeFromTheirTileSets) {
    EXPECT_NO_FAULTS(check_tiles(package()));
    // every area room and the map draw a tile layer
    const Package& p = package();
    for (int n = 4; n <= 76; ++n) {
        const eng::Room* r = p.rooms.find(n);
        if (!r || n == 5) continue;
        EXPECT_FALSE(r->tileset.empty()) << r->file;
        EXPECT_FALSE(r->tiles.empty()) << r->file;
    }
}

// The hero's speeds in the air, taken once from the real hero.
const HeroMoves& hero_moves() {
    static const HeroMoves m = measure_hero_moves();
    return m;
}

// One region a test, so that they run side by side.
class RegionReach : public ::testing::TestWithParam<game::RegionEntry> {};

TEST_P(RegionReach, EveryPointOfEveryRoomIsReachedFromEachArrivalAndBack) {
    const std::string_view first = GetParam().room;
    const std::string_view region = first.substr(0, first.find("_area_"));
    EXPECT_NO_FAULTS(check_reach(package(), hero_moves(), game_tables().doors, other_arrivals(),
                                 game::island::raft_rooms, island::floor_points,
                                 std::string(region) + "_area_"));
}

INSTANTIATE_TEST_SUITE_P(Island, RegionReach, ::testing::ValuesIn(game::island::regions),
                         [](const auto& row) {
                             const std::string_view r = row.param.room;
                             return std::string(r.substr(0, r.find("_area_")));
                         });

TEST(DataPackage, SoundsNamedByTheGameExist) {
    EXPECT_NO_FAULTS(check_named_sounds(package(), game_dir));
}

// ---- the broken fixture: every check finds its fault ------------------------------------

namespace fixture {

// Two rooms joined by a pair of doors; the fixture's rooms break every rule once.
constexpr std::array<DoorRow, 3> doors{{
    {"obj_door_to_area_3_from_presklin", "fx_a", "fx_b", 100, 100, "obj_boulder_dashvel"},
    {"obj_door_to_presklin_from_area_3", "fx_b", "fx_a", 200, 176, nullptr},
    {"obj_door_to_area_4_from_presklin", "fx_a", "fx_c", 60, 60, nullptr},
}};
constexpr std::array<Arrival, 2> arrivals{{
    {"fx_a", 300, 40, "a face"},  // nothing below within reach
    {"fx_b", 500, 100, "a raft"}, // outside the room
}};
// inside the wall; 12 pixels over the floor though it never falls; standing right on it
constexpr std::array<FloorPoint, 3> floor_points{{{"fx_a", "obj_hurlok_l", 48, 184},
                                                  {"fx_a", "obj_hurlok_l", 300, 180, true},
                                                  {"fx_a", "obj_hurlok_l", 600, 192, true}}};
constexpr std::array<MapPoint, 2> map_points{
    {{"obj_face_presklin", 24, 24}, {"obj_face_presklin", 200, 100}}};
constexpr std::array<const char*, 1> open_faces{"obj_face_presklin"};
constexpr std::array<Placed, 1> placed{{{"fx_a", "obj_tt_presklin_to_map", true}}};
constexpr std::array<RoomCode, 1> codes{{{"fx_a", "fx_a_create"}}};
constexpr std::array<InstanceCodes, 1> icodes{
    {{"fx_b", {"pickup_none", nullptr, nullptr, nullptr, nullptr}}}};

} // namespace fixture

TEST(BrokenFixture, ParseFaultsAreReportedWithFileAndLine) {
    const Faults f = check_loading(broken());
    EXPECT_TRUE(has_fault(f, {"fx_bad.room:4:", "unknown line"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"room number 20 already used"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"sprites.txt:5:"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"objects.txt:3:", "unknown object 'obj_nothing'"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"sounds.txt:2:"})) << joined(f);
}

TEST(BrokenFixture, UnknownObjectsAndMissingSprites) {
    const Faults f = check_objects(broken());
    EXPECT_TRUE(has_fault(f, {"fx_a.room:12:", "unknown object 'obj_no_such_thing'"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:19:", "view 1 follows 'obj_nobody', which is no object"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:13:", "'obj_ladder' has no sprite"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:15:", "obj_solid has no field 'no_such_field'"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:15:", "obj_solid.image_alpha takes a number"}))
        << joined(f);
}

TEST(BrokenFixture, DuplicateNamesAndMissingRooms) {
    const Faults f = check_rooms(broken(), fixture::doors, fixture::arrivals);
    EXPECT_TRUE(has_fault(f, {"no room named 'fx_c'"})) << joined(f);
}

TEST(BrokenFixture, ViewsWithoutMiddleThirdBorders) {
    const Faults f = check_views(broken(), std::array<int, 1>{21});
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "middle third"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "smaller than its view"})) << joined(f);
}

TEST(BrokenFixture, ArrivalsInSolidsOutsideOrOverNothing) {
    const Faults f = check_arrivals(broken(), fixture::doors, fixture::arrivals);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "(100, 100)", "inside obj_solid"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room", "(300, 40)", "no ground"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "(500, 100)", "outside the room"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room", "(200, 176)", "deadly floor"})) << joined(f);
}

TEST(BrokenFixture, DoorsThatMissTheirArrival) {
    const Faults f = check_doors(broken(), fixture::doors, std::array<const char*, 0>{});
    EXPECT_TRUE(
        has_fault(f, {"fx_b.room:10:", "obj_door_to_presklin_from_area_3", "does not hold"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"obj_door_to_area_4_from_presklin placed 0 times"})) << joined(f);
}

TEST(BrokenFixture, BoulderBesideItsDoor) {
    const Faults f = check_boulders(broken(), fixture::doors);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:11:", "obj_boulder_dashvel does not overlap"}))
        << joined(f);
}

TEST(BrokenFixture, RaftWithoutARail) {
    const game::RaftRoom rows[] = {{.room = broken().room("fx_a")->number,
                                    .left_x = 100,
                                    .left_y = 100,
                                    .right_x = 200,
                                    .right_y = 100}};
    const Faults f = check_raft_routes(broken(), rows);
    EXPECT_TRUE(has_fault(f, {"fx_a.room", "obj_raft from (100, 100)", "finds no rail below"}))
        << joined(f);
}

TEST(BrokenFixture, CreatedThingInsideTheWallOrOverTheFloor) {
    const Faults f = check_floor_points(broken(), fixture::floor_points);
    EXPECT_TRUE(has_fault(f, {"obj_hurlok_l", "(48, 184)", "inside obj_solid"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"(300, 180)", "never falls but stands 12 pixels above"}))
        << joined(f);
    EXPECT_FALSE(has_fault(f, {"(600, 192)"})) << joined(f);
}

TEST(BrokenFixture, MapPointOnABorderAndOutsideItsFace) {
    const Faults f = check_map(broken(), fixture::map_points, fixture::open_faces);
    EXPECT_TRUE(has_fault(f, {"(24, 24)", "on a border"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"(200, 100)", "outside its face"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"(24, 24)", "outside its face"})) << joined(f);
}

TEST(BrokenFixture, ExitPlacedTwice) {
    const Faults f = check_placed(broken(), fixture::placed);
    EXPECT_TRUE(has_fault(f, {"fx_a.room", "obj_tt_presklin_to_map placed 2 times"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:14:", "(450, 100)", "no ground"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"fx_a.room:10:", "no ground"})) << joined(f);
}

TEST(BrokenFixture, CreationCodesMissingOrStray) {
    const Faults f = check_codes(broken(), fixture::codes, fixture::icodes);
    EXPECT_TRUE(has_fault(f, {"fx_a.room", "expected 'fx_a_create'"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "expected [pickup_none]"})) << joined(f);
}

TEST(BrokenFixture, SpritesNamedInCodeButMissing) {
    const Faults f = check_named_sprites(broken(), fixture_dir + "/game");
    EXPECT_TRUE(has_fault(f, {"shots.cpp:3:", "sprite 4242 is not in the sprite table"}))
        << joined(f);
    EXPECT_FALSE(has_fault(f, {"sprite 600 "})) << joined(f);
}

TEST(BrokenFixture, PicturesThatDoNotFitTheirFrames) {
    const Faults f = check_pictures(broken());
    EXPECT_TRUE(has_fault(f, {"sprites.txt:3:", "spr_wide", "3 frames of 16x16 expected"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"sprites.txt:4:", "spr_boxy", "mask box outside"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"spr_solid"})) << joined(f);
}

TEST(BrokenFixture, ScenePicturesThatLeaveTheViewUncovered) {
    const ScenePicture listed[] = {{602, 0, 0}, {604, 0, 20}, {605, 0, 20}};
    const Faults f = check_scene_pictures(broken(), listed);
    EXPECT_TRUE(has_fault(f, {"sprite 741 (the sprite of cs_intro)", "origin at 192,120"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"sprite 602 (a scene picture)", "16x16"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"sprite 604 (a scene picture)", "430x240"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"sprite 605"})) << joined(f);
}

TEST(BrokenFixture, TileSetsMissingTooSmallOrShortOfFrames) {
    const Faults f = check_tiles(broken());
    EXPECT_TRUE(has_fault(f, {"fx_tiles.room:1:", "spr_hero has frames of 32x32"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_tiles.room:1:", "(16, 0)", "draws frame 2 of spr_hero"}))
        << joined(f);
    EXPECT_FALSE(has_fault(f, {"fx_tiles.room:1:", "(0, 0)"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_tiles_b.room:1:", "tileset 'spr_nothing'"})) << joined(f);
}

TEST(BrokenFixture, SoundsNamedInCodeButMissing) {
    const Faults f = check_named_sounds(broken(), fixture_dir + "/game");
    EXPECT_TRUE(has_fault(f, {"shots.cpp:4:", "sound 555"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"sound 61 "})) << joined(f);
}

TEST(BrokenFixture, KindsThatNoRoomOrWaveHolds) {
    constexpr std::string_view kinds[] = {"obj_hurlok_l", "obj_tuskard_r", "obj_boars_l",
                                          "obj_nothing_at_all"};
    constexpr game::WaveRow rows[] = {
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_tuskard_r", .x = 100, .y = 90}};
    const Faults f = check_kinds_met(broken(), kinds, rows);
    EXPECT_TRUE(has_fault(f, {"obj_boars_l: no room or wave holds it"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"obj_nothing_at_all is not an object"})) << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

TEST(PickupFixture, PickupsOverTheGroundOnAnArrivalOrOutOfReach) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/pickups");
    EXPECT_NO_FAULTS(check_loading(p));
    const int ruby[] = {p.registry.number_of("obj_rubie_1")};
    const Arrival face[] = {{"fx_lay", 48, 176, "a face"}};
    const Faults f = check_pickups(p, ruby, {}, face, 12, 360);
    EXPECT_TRUE(has_fault(f, {"fx_lay.room:6:", "(50, 196) lies where a face"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_lay.room:7:", "(300, 150) lies more than 12 pixels over"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_lay.room:8:", "(600, 196) lies 558 pixels from the nearest"}))
        << joined(f);
    EXPECT_EQ(f.size(), 3u) << joined(f); // the one at (100, 196) lies as it should
}

TEST(LedgeFixture, LedgesHangingInTheBodyOfAHeroBeneath) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/ledges");
    EXPECT_NO_FAULTS(check_loading(p));
    constexpr const char* hero[] = {"obj_player"};
    const Faults f = check_headroom(p, hero);
    EXPECT_TRUE(has_fault(f, {"fx_ledges.room:8:", "obj_ladder_floor at (64, 160) hangs 16 pixels",
                              "at (0, 192) (line 6)", "obj_player walking beneath"}))
        << joined(f);
    // beside its mound, one pixel up from the mound's top meets it
    EXPECT_TRUE(has_fault(
        f, {"fx_ledges.room:12:", "(368, 128) hangs 16 pixels over", "at (320, 160) (line 10)"}))
        << joined(f);
    // three tiles up, a column off the mound, and over solid ground it is another kind
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

TEST(BrokenFixture, EnemiesCrowdedTogether) {
    const std::string_view kinds[] = {"obj_hurlok_l"};
    const Faults f = check_enemy_spacing(broken(), kinds, 48);
    EXPECT_TRUE(has_fault(f, {"fx_a.room:17:", "(330, 192) stands 30 pixels from obj_hurlok_l"}))
        << joined(f);
    EXPECT_EQ(f.size(), 1u) << joined(f); // 70 pixels on is far enough
}

TEST(BrokenFixture, EnemiesInAWallOverNothingOrWhereTheHeroArrives) {
    constexpr game::WaveSpawner spawners[] = {{.name = "enemy_spawn_fdolv1", .room = 21}};
    constexpr game::WaveRow rows[] = {
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_hurlok_l", .x = 100, .y = 90},
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_hurlok_l", .x = 200, .y = 20},
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_hurlok_l", .x = 250, .y = 192},
    };
    constexpr Arrival arrivals[] = {{"fx_b", 250, 150, "a test door"},
                                    {"fx_b", 300, 150, "another"}};
    const Faults f = check_enemy_points(broken(), spawners, rows, {}, {}, arrivals);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "(100, 90)", "inside obj_solid"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "(200, 20)", "no ground"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"(250, 192)", "a test door"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_b.room:8:", "(300, 192)", "another"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"(250, 192)", "another"})) << joined(f);
    EXPECT_EQ(f.size(), 4u) << joined(f);
}

TEST(BrokenFixture, FlyersBornInAWallOrUnderOne) {
    constexpr game::WaveSpawner spawners[] = {{.name = "enemy_spawn_fdolv1", .room = 21}};
    constexpr game::WaveRow rows[] = {
        {.spawner = "enemy_spawn_fdolv1",
         .object = "flying_enemy_spawn_gryfel_right",
         .x = 100,
         .y = 100},
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_gryfel_r", .x = 100, .y = 150},
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_gryfel_r", .x = 250, .y = 60},
    };
    const Faults f = check_enemy_points(broken(), spawners, rows, {}, {}, {});
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "(100, 100)", "inside obj_solid"})) << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_b.room", "(100, 150)", "obj_solid within 40 pixels above"}))
        << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

TEST(BrokenFixture, FlyersAndSpawnersThatComeNowhere) {
    constexpr game::WaveRow rows[] = {
        {.spawner = "enemy_spawn_fdolv1", .object = "flying_enemy_spawn_gryfel_right"},
        {.spawner = "enemy_spawn_fdolv1", .object = "obj_vimble_r"},
    };
    constexpr game::FlyerSpawnerDesc types[] = {
        {"flying_enemy_spawn_gryfel_right", "obj_gryfel_r"},
        {"flying_enemy_spawn_duskbat_right", "obj_duskbat_r"}};
    constexpr game::FlyingKindDesc kinds[] = {
        {.name = "obj_gryfel_r"}, {.name = "obj_duskbat_r"}, {.name = "obj_vimble_r"}};
    const Faults f = check_flyers_made(broken(), rows, types, kinds);
    EXPECT_TRUE(has_fault(f, {"flying_enemy_spawn_duskbat_right is placed in no room"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"obj_duskbat_r is placed, made or released nowhere"})) << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

TEST(BrokenFixture, HazardsOrASpringOverAnArrivalAndABellOverTheWrongFloor) {
    constexpr Arrival arrivals[] = {{"fx_hazard", 100, 150, "a test door"},
                                    {"fx_hazard", 400, 150, "another"}};
    const Faults f = check_hazard_paths(broken(), {}, arrivals);
    EXPECT_TRUE(
        has_fault(f, {"fx_hazard.room:8:", "rock_down_spawner", "obj_rock_a", "a test door"}))
        << joined(f);
    EXPECT_TRUE(has_fault(
        f, {"fx_hazard.room:9:", "rolling_rock_spawner", "obj_rolling_rock_a", "another"}))
        << joined(f);
    EXPECT_FALSE(has_fault(f, {"ice_spawner"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"rock_down_spawner", "another"})) << joined(f);
    constexpr const char* struck[] = {"obj_wol"};
    const Faults c = check_clear_of_arrivals(broken(), struck, {}, arrivals);
    EXPECT_TRUE(has_fault(c, {"fx_hazard.room:15:", "obj_wol", "(400, 192)", "another"}))
        << joined(c);
    EXPECT_EQ(c.size(), 1u) << joined(c);
    const Faults b = check_falling_bells(broken());
    EXPECT_TRUE(has_fault(b, {"fx_hazard.room:12:", "(600, 100)", "no obj_slope_solid"}))
        << joined(b);
    EXPECT_EQ(b.size(), 1u) << joined(b);
}

TEST(BrokenFixture, VillagersOffTheGroundOrOnADoorALadderOrAnArrival) {
    constexpr Arrival arrivals[] = {{"fx_people", 520, 150, "a test arrival"}};
    const Faults f = check_villagers(broken(), villager_kinds, {}, arrivals);
    EXPECT_TRUE(has_fault(f, {"fx_people.room:9:", "obj_npc_emrit", "(200, 150)", "no ground"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_people.room:10:", "obj_npc_tessik", "meets par_door"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_people.room:12:", "obj_npc_fish_lady", "meets obj_ladder_top"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_people.room:14:", "obj_npc_ressa", "a test arrival"}))
        << joined(f);
    EXPECT_FALSE(has_fault(f, {"obj_npc_jorla"})) << joined(f);
    EXPECT_EQ(f.size(), 4u) << joined(f);
}

// A room of ledges, a shaft, a ladder and a deadly chasm, entered by one door: what the hero's
// jump, its one-pixel climb and the ladder reach, and what they do not.
TEST(ReachFixture, PointsBeyondTheJumpOrWithoutAWayBack) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/reach");
    constexpr DoorRow doors[] = {
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_reach", 64, 192, nullptr}};
    constexpr FloorPoint made[] = {{"fx_reach", "obj_dashvel_1", 720, 176},
                                   {"fx_reach", "obj_hurlok_l", 720, 176}};
    const Faults f = check_reach(p, hero_moves(), doors, {}, {}, made);
    constexpr const char* from = "fx_reach.room:1: from obj_door_to_area_3_from_presklin (64, 192)";
    EXPECT_TRUE(
        has_fault(f, {from, "obj_door_to_shop_from_dashvel at (400, 161)", "cannot be reached"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {from, "obj_tt_presklin_to_map at (704, 176)", "cannot be reached"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {from, "no way back from obj_key_presklin_area_5 at (304, 264)"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {from, "obj_fire_diamond at (752, 184)", "cannot be reached"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {from, "obj_dashvel_1 at (720, 176) (made there) cannot be reached"}))
        << joined(f);
    // the key's shaft holds the hero for good
    EXPECT_TRUE(has_fault(f, {from, "a trap at", "no door or exit is reached from there"}))
        << joined(f);
    // no fault for the 46-pixel ledge's door, the villager up the ladder, or an enemy
    EXPECT_EQ(f.size(), 6u) << joined(f);
}

// A dip of one-way floor under a ledge of the same floor, whose standing test fails where the
// ledge meets the hero's head, drops him out of the room; a pit deeper than a jump holds him.
TEST(ReachFixture, TrapsAndFallsOutOfTheRoom) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/reach");
    constexpr DoorRow doors[] = {
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_trap", 64, 192, nullptr}};
    const Faults f = check_reach(p, hero_moves(), doors, {}, {}, {});
    constexpr const char* from = "fx_trap.room:1: from obj_door_to_area_3_from_presklin (64, 192)";
    EXPECT_TRUE(has_fault(f, {from, "the hero falls out of the room's bottom from ("}))
        << joined(f);
    // the first trap found lies in the pit, on its floor or on the way down
    bool in_pit = false;
    for (const std::string& line : f)
        if (const auto at = line.find("a trap at ("); at != std::string::npos) {
            const int x = std::stoi(line.substr(at + 11));
            in_pit = x >= 480 && x < 544;
        }
    EXPECT_TRUE(in_pit) << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

// The game sends a hero whose box leaves wholly over the room's open top back to the map: a
// jump from a ladder's top 32 pixels down does, one from 48 pixels down does not.
TEST(ReachFixture, JumpsOutOverTheRoomsTop) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/reach");
    constexpr DoorRow doors[] = {
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_over_top", 64, 192, nullptr},
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_under_top", 64, 192, nullptr}};
    const Faults f = check_reach(p, hero_moves(), doors, {}, {}, {});
    constexpr const char* over =
        "fx_over_top.room:1: from obj_door_to_area_3_from_presklin (64, 192): a jump carries the "
        "hero out over the room's top from (";
    ASSERT_TRUE(has_fault(f, {over})) << joined(f);
    // from the ladder or its top
    for (const std::string& line : f)
        if (line.starts_with(over)) {
            const int x = std::stoi(line.substr(std::string_view(over).size()));
            EXPECT_TRUE(x >= 240 && x < 288) << line;
        }
    EXPECT_EQ(f.size(), 1u) << joined(f);
}

// A moving platform carries the hero over a chasm that no jump crosses (without it the exit
// beyond is out of reach), and a rope caught on an anchor pulls it up to a shelf that no jump
// reaches.
TEST(ReachFixture, PlatformsAndRopesCarryTheHero) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/reach");
    constexpr DoorRow doors[] = {
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_ride", 64, 192, nullptr},
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_walk", 64, 192, nullptr},
        {"obj_door_to_area_3_from_presklin", "fx_other", "fx_rope", 64, 192, nullptr}};
    const Faults f = check_reach(p, hero_moves(), doors, {}, {}, {});
    EXPECT_FALSE(has_fault(f, {"fx_ride.room"})) << joined(f);
    EXPECT_FALSE(has_fault(f, {"fx_rope.room"})) << joined(f);
    EXPECT_TRUE(
        has_fault(f, {"fx_walk.room", "obj_tt_presklin_to_map at (560, 176)", "cannot be reached"}))
        << joined(f);
}

TEST(BrokenFixture, AWalkerWithoutAMarkerOrWithAWallInItsWay) {
    constexpr const char* walkers[] = {"obj_npc_tessik", "obj_npc_fish_lady", "obj_npc_ressa",
                                       "obj_npc_fentiro", "obj_npc_pelgan"};
    const Faults f = check_walker_ways(broken(), walkers);
    EXPECT_TRUE(
        has_fault(f, {"fx_people.room:20:", "obj_npc_fentiro", "no turn marker on its right"}))
        << joined(f);
    EXPECT_TRUE(
        has_fault(f, {"fx_people.room:22:", "obj_npc_pelgan", "leaves level ground at x 723"}))
        << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

// A walker before a pit without a marker walks into it; one that starts on a marker is turned by
// it and walks the other way; a wide gap asked of the arrival finds the walker between markers
// that comes near it, but not the wave's walker born beside it.
TEST(PatrolFixture, WalkersThatLeaveTheirStretchOrComeNearAnArrival) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/patrols");
    EXPECT_NO_FAULTS(check_loading(p));
    constexpr game::WaveSpawner spawners[] = {{.name = "fx_spawner", .room = 1}};
    constexpr game::WaveRow rows[] = {
        {.spawner = "fx_spawner", .object = "obj_hurlok_l", .x = 585, .y = 192}};
    constexpr Arrival face[] = {{"fx_patrol", 600, 192, "a test arrival"}};
    constexpr const char* pit = "fx_patrol.room:12: obj_hurlok_l at (100, 192) walking right walks "
                                "off its ground at (200, 192)";
    constexpr const char* turned = "fx_patrol.room:17: obj_hurlok_r at (272, 192) walking left "
                                   "walks off its ground at (248, 192)";
    constexpr const char* near = "fx_patrol.room:15: obj_hurlok_r at (400, 192) walks within 96 "
                                 "pixels of where a test arrival (600, 192) puts the hero, at "
                                 "(505, 192)";
    const struct {
        int gap;
        std::vector<const char*> faults;
    } cases[] = {{32, {pit, turned}}, {96, {pit, turned, near}}};
    for (const auto& c : cases) {
        const Faults f =
            check_enemy_patrols(p, game::ground_kinds(), spawners, rows, {}, face, c.gap);
        for (const char* fault : c.faults)
            EXPECT_TRUE(has_fault(f, {fault})) << "gap " << c.gap << ":\n" << joined(f);
        EXPECT_EQ(f.size(), c.faults.size()) << "gap " << c.gap << ":\n" << joined(f);
    }
}

// The wizard in a boulder, a villager in a wall, a walker whose way runs into a skull wall: each
// stands or walks where the game's movers would hold it.
TEST(VillagerFixture, VillagersInAWallOrAnObstacle) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/villagers");
    EXPECT_NO_FAULTS(check_loading(p));
    constexpr const char* people[] = {"par_npc"};
    const Faults f = check_villagers(p, people, {}, {});
    EXPECT_TRUE(has_fault(f, {"fx_stand.room:11:", "obj_npc_yarsim at (272, 192)",
                              "meets par_boulder obj_boulder_ashme at (248, 208)"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_stand.room:13:", "obj_npc_jorla at (20, 192)",
                              "meets obj_solid obj_solid at (0, 0)"}))
        << joined(f);
    // the wall over his floor stands him on neither
    EXPECT_TRUE(has_fault(f, {"fx_stand.room:13:", "obj_npc_jorla", "stands on no ground"}))
        << joined(f);
    EXPECT_EQ(f.size(), 3u) << joined(f);
    constexpr const char* walkers[] = {"obj_npc_yarsim", "obj_npc_fentiro", "obj_npc_tessik"};
    const Faults w = check_walker_ways(p, walkers);
    EXPECT_TRUE(
        has_fault(w, {"fx_stand.room:11:", "walks into par_boulder obj_boulder_ashme", "at x 247"}))
        << joined(w);
    EXPECT_TRUE(has_fault(w, {"fx_stand.room:15:", "obj_npc_fentiro",
                              "walks into par_skull_wall obj_skullwall_fdolv at (432, 208)"}))
        << joined(w);
    EXPECT_EQ(w.size(), 2u) << joined(w); // the walker at the far end keeps its way
}

// A fairy drifts level with the hero across the room and into a hill, side walls aside; a flyer
// level with him turns about him, through a block beside his arrival but short of a hill.
TEST(FlightFixture, LevelFlightsIntoAHillOrABlock) {
    const Package p(std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/flights");
    EXPECT_NO_FAULTS(check_loading(p));
    constexpr const char* fairy[] = {"obj_npc_fairy_a"};
    constexpr game::FlyingKindDesc kinds[] = {{.name = "obj_gryfel_r"}};
    constexpr game::FlyerSpawnerDesc spawners[] = {
        {"flying_enemy_spawn_gryfel_right", "obj_gryfel_r"}};
    constexpr Arrival faces[] = {{"fx_drift", 64, 192, "a face"}, {"fx_turn", 64, 192, "a face"}};
    const Faults f = check_level_flights(p, fairy, kinds, spawners, {}, {}, {}, faces,
                                         static_cast<int>(game::turn_gap));
    EXPECT_TRUE(has_fault(f, {"fx_drift.room:", "obj_npc_fairy_a at (200, 192)", "flies at y 192",
                              "into obj_solid at (448, 144)"}))
        << joined(f);
    EXPECT_TRUE(has_fault(f, {"fx_turn.room:", "flying_enemy_spawn_gryfel_right at (300, 48)",
                              "into obj_solid at (160, 176)"}))
        << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f); // the spawner over the floor of the hill's room is clear
}
