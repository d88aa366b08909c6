"""What makes each area room what it is: one record a room, read by the room builder's passes
(tools/island/rooms.py) and, for what the data checker holds the rooms to, by the export.

The island's fixed facts (doors, waves, faces, exits, keys, the points where the game creates
things) are in tables.py: the game's code and rows rely on them. A record holds the rest, what
the room's design places and how; a change to one record moves that room alone.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Record:
    # ---- the room's shape
    # its own look (a house, the shop, the lighthouse inside): indoors, with a ceiling and no
    # pits; else its region's
    look: str = ""
    one_screen: bool = False      # no wider than the view, whatever its region
    dark: bool = False            # the darkness overlay, which only the hero's lamp clears
    floor_points: tuple = ()      # (x, floor's top) that shape the ground where nothing asks
    door_ground: tuple = ()       # (door, half the ground's width) under a door that needs more
    crossing: bool = False        # a chasm too wide to jump, crossed on a moving platform
    # a hall dug under the ground where it runs high over a deep solid mass, reached by a
    # ladder near a fraction of the room's width: (fraction, [(pick-up, how many), ...])
    cellar: tuple = None
    # ledges the design stands over the ground, nothing else placed on them: (x, cells above
    # the ground, cells wide, the money on it or None, how many)
    steps: tuple = ()
    walkway: tuple = None         # a raft room's walkway high over the water: (row, col, col)
    # a ledge over the water cut back to its columns, a block past its far end: (row, first and
    # last column, the block's column)
    perch: tuple = None
    raft_spawner_on_arrival: str = ""  # the raft spawner that stands on the arrival over water
    bank_turns: bool = False      # turn markers on the raft's banks
    # nothing rises over the lowest floor where the fairies drift level across the room: the
    # higher points stand on ledges of their own, reached by ladders, and no mound rises
    level_air: bool = False
    # the ground rises nowhere near an arrival into the way of the flyers that shuttle level
    # over a hero there (a point higher up stands on a ledge of its own)
    flyers_level: bool = False
    # ---- what stands in it
    # the boss, on a flat arena of its own, walled in by turn markers where it walks
    boss: str = ""
    arena_prize: str = ""         # hangs over the boss's arena until the boss is gone
    unlock_exit: str = ""         # the unlocking exit (the region's last area)
    barrier: bool = False         # a barrier higher than a jump before the unlocking exit
    keys: tuple = ()              # keys laid out (the others are dropped by enemies or bosses)
    strike_target: str = ""       # a target whose strike makes a key
    # the watcher that makes the raft door once the hero has passed its two trigger zones
    raft_door_watch: bool = False
    loose_boulder: str = ""       # a boulder without a door, a hoard behind it
    skull_wall: str = ""          # at a flat dead end of the room, closing the way to a hoard
    practice_rope: bool = False   # where a player restocks ropes before the first climbs
    quest_items: tuple = ()       # the quest items that lie here (bosses leave the others)
    spring: float = None          # a spring of the water of life, near this part of the width
    spring_floor: int = None      # ... and near this floor's top
    # hazard spawners: (spawner, fraction of the width, "ground" for the fires that leap out of
    # it, "high" for what falls or slides from above)
    hazards: tuple = ()
    # villagers where their conversations happen: (object, fraction of the width, walks[, the
    # creation code that removes it])
    villagers: tuple = ()
    goods: tuple = ()             # the shop's goods, in a row between the door and the counter
    # the ground enemies and flyer spawners that carry creation codes: (code, object), in the
    # order the room lists them (the codes' "first", "second" follow it)
    codes: tuple = ()
    # placed without a code near a fraction of the width (and a floor's top where one is
    # given): (object, fraction[, floor]); the heavy kinds in their regions, none in a boss's room
    placed: tuple = ()
    sky: tuple = ()               # flyer spawners no wave makes, in open sky: (object, fraction)
    sky_flyers: int = 0           # how many flyers each of those releases (0: as many as it does)
    # flyers and flyer spawners over the boss's arena, which dive past a hero who comes onto it
    # and turn on him from behind: (object, pixels from the arena's left end, pixels over its
    # floor); a spawner releases sky_flyers
    arena_flyers: tuple = ()
    # one-tile blocks on the arena's floor, pixels from its left end: a sword's shots glance off
    # them, so a hero behind one must go over it to fight
    arena_curbs: tuple = ()
    # the region's ground enemies, two to six a room by its width with those of the waves and
    # the codes, clear of the doors and arrival points: (kind, fraction of the width)
    enemies: tuple = ()
    # money and ammunition, each row within reach of an arrival before it flashes: (pick-up,
    # how many in a row, fraction of the width). Small money in Presklin, more the further the
    # road runs; snowballs where the fire kinds fight, firestones where the ice kinds do.
    pickups: tuple = ()


# Rooms by number; every area room has a record. Each region holds the ground enemies its name or
# its look calls for: the tuskards, hurloks and boars of Presklin's fields, the fire axescales of
# Emberwick and Morvak's lair, the axescales of Dashvel's dunes, shellbugs and oozelings by
# Ashmere's lake, crabs on Caldry's shore, the falls' hurloks and squidlets, spiders and
# frostbrutes in Wexmoor's caves, the fortress guard of Dolvane, the bazaar's hurloks and
# axescales, Brassgar's bots and ironhulks, Wrenscar's ants, Quolmar's webdrops and worms,
# Ostrel's frostbrutes and tuskards with the bots that carries its third area's key, and
# Lonmere's fenfolk; the heavy kinds stand in Emberwick, the falls, Quolmar, Ostrel and the lair.
# Houses, the shop and the boss rooms hold none (but for the two that Brassgar's hall has always
# had); a boss's arena has flyers of its region over it instead, which turn on a hero who only
# stands and swings, and where that is not enough a curb, a hazard or a spring. Springs stand in
# the area before each boss's and where the road asks for one.
RECORDS = {
    # ---- Presklin
    6: Record(  # presklin_area_1
        practice_rope=True,
        # the viewer figure
        placed=[("cutscene_man", 0.5)],
        # the first field is the island's gentlest: its waves, and one thrower
        enemies=[("obj_hurlok_walk_throw_l", 0.85)],
        pickups=[("obj_rubie_1", 3, 0.35)]),
    7: Record(  # presklin_area_2
        look="presklin_house",
        one_screen=True,
        villagers=[("obj_npc_jorla", 0.6, False)],
        # the stationary thrower facing the house door, whose death brings its spawner's
        # replacement
        placed=[("obj_hurlok_throw_stat_l", 0.31)]),
    8: Record(  # presklin_area_3
        # pairs of steps, each a short jump above the one below it, money on the upper one
        steps=[(512, 2, 3, None, 0), (560, 4, 3, "obj_rubie_1", 3)],
        enemies=[("obj_boars_r", 0.75)],
        pickups=[("obj_rubie_1", 2, 0.6)]),
    9: Record(  # presklin_area_4
        keys=["obj_key_presklin_area_5"],
        pickups=[("obj_rubie_5", 1, 0.5), ("obj_rubie_1", 3, 0.65)]),
    10: Record(  # presklin_area_5
        # pairs of steps, each a short jump above the one below it, money on the upper one
        steps=[(176, 2, 3, None, 0), (224, 4, 2, "obj_rubie_1", 2)],
        # past the first fight of Presklin's ladders, before the climb
        spring=0.9,
        enemies=[("obj_hurlok_walk_throw_r", 0.3), ("obj_boars_l", 0.7)],
        pickups=[("obj_rubie_1", 3, 0.5)]),
    11: Record(  # presklin_area_6
        unlock_exit="obj_tt_presklin_wunlock_to_map",
        villagers=[("obj_npc_emrit", 0.5, False)],
        # Presklin is the road's first region: one tuskard by the exit
        enemies=[("obj_tuskard_l", 0.7)],
        pickups=[("obj_rubie_5", 1, 0.3)]),
    # ---- Emberwick
    12: Record(  # emberwick_area_1
        keys=["obj_key_ewick_area_1_1"],
        # its strike makes Emberwick's second key
        strike_target="ewick_key_trigger",
        # the stationary thrower alone with the wave's eyecrawler: Emberwick comes early
        enemies=[("obj_fire_axescale_throw_stat_l", 0.85)],
        pickups=[("obj_collectable_snowball", 2, 0.3), ("obj_rubie_5", 1, 0.7)]),
    13: Record(  # emberwick_area_2
        villagers=[("obj_npc_fish_lady", 0.35, True)],
        placed=[("obj_fire_bonewight_l", 0.55), ("obj_fire_bonewight_stat_l", 0.85)],
        # the fisherwoman's street behind its key door: three fire kinds, with snowballs among
        # them
        enemies=[("obj_fire_axescale_l", 0.65)],
        pickups=[("obj_rubie_1", 3, 0.4), ("obj_collectable_snowball", 2, 0.7)]),
    14: Record(  # emberwick_area_3
        hazards=[("fire_spawner", 0.5, "ground")],
        villagers=[("obj_npc_ressa", 0.4, True), ("obj_npc_ressas_crab", 0.55, False)],
        # at the far end, watching the door from beyond the reach of its fire
        placed=[("obj_fire_bonewight_stat_r", 0.08)],
        enemies=[("obj_fire_axescale_l", 0.7)],
        pickups=[("obj_collectable_snowball", 2, 0.6)]),
    15: Record(  # emberwick_area_4
        unlock_exit="obj_tt_emberwick_wunlock_to_map",
        enemies=[("obj_eyecrawler_r", 0.2), ("obj_fire_axescale_throw_stat_l", 0.75)],
        pickups=[("obj_rubie_5", 1, 0.5)]),
    # ---- Dashvel
    16: Record(  # dashvel_area_1
        enemies=[("obj_axescale_throw_stat_r", 0.12)],
        pickups=[("obj_rubie_5", 1, 0.3)]),
    17: Record(  # dashvel_area_2
        look="dashvel_shop",
        one_screen=True,
        # Pelgan keeps the shop beyond its counter; his goods lie between the door and it
        villagers=[("obj_npc_pelgan", 0.8, True)],
        goods=["obj_shop_lamp_oil", "obj_shop_rope", "obj_shop_bombs"]),
    18: Record(  # dashvel_area_3
        spring=0.5,
        # the wizard's visits, each but the lake shore's over once the story has passed it
        villagers=[("obj_npc_yarsim", 0.5, True, "gone_if_bell")],
        sky=[("flying_enemy_spawn_gryfel_right", 0.3)],
        sky_flyers=1,
        # the desert road's axescales, one of them a thrower that stands: walking throwers
        # besides would keep the hero under fire the whole way
        enemies=[("obj_axescale_r", 0.2), ("obj_axescale_throw_stat_l", 0.55),
                 ("obj_axescale_l", 0.88)],
        pickups=[("obj_rubie_1", 3, 0.5), ("obj_rubie_5", 1, 0.8)]),
    19: Record(  # dashvel_area_4
        boss="obj_dashvel_2",
        arena_prize="obj_collectable_bell",
        arena_flyers=[("obj_gryfel_l", 40, 88),
                      ("flying_enemy_spawn_gryfel_left", 48, 88)],
        sky_flyers=1,
        # beside the door, for a hero whom the flyers have hurt, whose slash flies only while his
        # hearts are full (it takes the ground where money lay)
        spring=0.3),
    # ---- Ashmere
    20: Record(  # ashmere_area_1
        spring=0.3,
        # past the raft's far dock, not where the hero steps off it
        hazards=[("fire_spawner", 0.66, "ground")],
        enemies=[("obj_shellbug_r", 0.1), ("obj_oozelings_r", 0.5), ("obj_sidesteppers_l", 0.9)],
        pickups=[("obj_collectable_snowball", 3, 0.3)]),
    21: Record(  # ashmere_area_2
        boss="obj_fd_cinderwyrm",
        # what it keeps from a hero without a bomb or the glove
        loose_boulder="obj_boulder_ashme",
        # the berries grow in Ashmere's volcano
        quest_items=["obj_pomvel_berries"],
        # over the fire beast's arena, where a hero stands to throw his snowballs
        hazards=[("fire_down_spawner", 0.88, "high")],
        villagers=[("obj_npc_yarsim", 0.5, True)]),
    # ---- Caldry Lighthouse
    22: Record(  # caldry_lighthouse_area_1
        flyers_level=True,
        crossing=True,
        keys=["obj_key_clhouse_area_1"],
        # the shore's first crab, under the gryfels of its waves; the throwers and the shellbugs
        # stand further along the road
        enemies=[("obj_sidesteppers_l", 0.85)],
        pickups=[("obj_rubie_1", 3, 0.3), ("obj_rubie_5", 1, 0.5)]),
    23: Record(  # caldry_lighthouse_area_2
        look="caldry_inside",
        villagers=[("obj_npc_iseth", 0.5, False)],
        pickups=[("obj_rubie_1", 3, 0.5)]),
    24: Record(  # caldry_lighthouse_area_3
        # at the start of the lighthouse's long gallery
        spring=0.12,
        codes=[("pickup_rubie_5", "obj_sidesteppers_l"), ("pickup_rubie_5", "obj_sidesteppers_r")],
        sky=[("flying_enemy_spawn_gryfel_left", 0.4)],
        sky_flyers=1,
        enemies=[("obj_tuskard_walk_throw_l", 0.5), ("obj_shellbug_l", 0.85)],
        pickups=[("obj_rubie_5", 1, 0.7)]),
    25: Record(  # caldry_lighthouse_area_4
        look="caldry_inside",
        unlock_exit="obj_tt_caldry_wunlock_to_map",
        villagers=[("obj_npc_tessik", 0.5, True)],
        codes=[("pickup_rubie_5", "obj_sidesteppers_r"), ("pickup_rubie_5", "obj_sidesteppers_l")],
        pickups=[("obj_rubie_5", 2, 0.5)]),
    # ---- Quillmere Falls
    26: Record(  # quillmere_falls_area_1
        # the hero who comes back from the second area walks home this way (from the bank
        # below, the walkway is out of a jump's reach)
        walkway=(9, 21, 36),
        # the hero comes back from the second area over the water's right end, and the raft
        # made there drives itself to dock A
        raft_spawner_on_arrival="raft_spawn_right",
        raft_door_watch=True,
        enemies=[("obj_oozelings_r", 0.8), ("obj_hurlok_l", 1.0)],
        pickups=[("obj_rubie_1", 3, 0.3)]),
    27: Record(  # quillmere_falls_area_2
        # the hero steps off it onto the raft below rather than into the water
        perch=(9, 4, 5, 6),
        # the hero comes in over the water's left end, where the room's wall meets the
        # water
        raft_spawner_on_arrival="raft_spawn_left",
        codes=[("pickup_none", "obj_hurlok_l"), ("pickup_none", "obj_hurlok_r"),
               ("pickup_rubie_10", "obj_oozelings_l")],
        enemies=[("obj_squidlet_r", 0.8)]),
    28: Record(  # quillmere_falls_area_3
        enemies=[("obj_oozelings_r", 0.5)],
        pickups=[("obj_rubie_5", 1, 0.5)]),
    29: Record(  # quillmere_falls_area_4
        level_air=True,
        hazards=[("rock_down_spawner", 0.5, "high")],
        # the fairies start level with a hero on the ground, each drifting its own way
        villagers=[("obj_npc_fairy_a", 0.35, False), ("obj_npc_fairy_b", 0.65, False)],
        sky=[("flying_enemy_spawn_duskbat_right", 0.35)],
        # the fairies' meadow is quiet: a standing squidlet beyond its far pit, off the way up
        # to the door
        placed=[("obj_squidlet_stationary", 0.92)],
        pickups=[("obj_rubie_5", 1, 0.5)]),
    30: Record(  # quillmere_falls_area_5
        keys=["obj_key_qffalls_area_5"],
        spring=0.5,
        enemies=[("obj_hurlok_r", 0.1), ("obj_squidlet_l", 0.9)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    31: Record(  # quillmere_falls_area_6
        enemies=[("obj_hurlok_walk_throw_r", 0.3), ("obj_squidlet_l", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.5)]),
    32: Record(  # quillmere_falls_area_7
        boss="obj_hydrake",
        arena_flyers=[("obj_duskbat_l", 200, 144),
                      ("flying_enemy_spawn_duskbat_right", 18, 144)],
        sky_flyers=1,
        unlock_exit="obj_tt_quillmere_wunlock_to_map",
        villagers=[("obj_npc_crone", 0.5, False)]),
    # ---- Wexmoor Caves
    33: Record(  # wexmoor_caves_area_1
        # the boulder of Wexmoor's ledge takes ten bombs while the cave's flyer dives at the
        # hero, so the ledge leaves room to be knocked back on
        door_ground=[("obj_door_wexmoor_caves_area_1_to_area_4", 56)],
        # in the icy caves' daylit mouth (drawn over the darkness overlay, it would shine
        # through the dark rooms)
        quest_items=["obj_ice_crystal"],
        # in the daylit mouth, where the hero comes back between the dark areas
        spring=0.38,
        # with its wave's thrower, clear of the mouth's four arrivals
        enemies=[("obj_spiders_l", 0.8)],
        pickups=[("obj_collectable_firestone", 2, 0.5), ("obj_rubie_5", 1, 0.8)]),
    # Wexmoor's caves past their daylit mouth are dark; they come before the brightest lantern,
    # which alone shows their dark kinds, so their sky flyers are felt there rather than seen
    34: Record(  # wexmoor_caves_area_2
        flyers_level=True,
        dark=True,
        hazards=[("ice_spawner", 0.5, "high")],
        sky=[("flying_enemy_spawn_flying_fish_right", 0.3),
             ("flying_enemy_spawn_flying_fish_left", 0.8),
             ("flying_enemy_spawn_glowmote_right", 0.55)],
        sky_flyers=1,
        enemies=[("obj_spiders_l", 0.7)],
        pickups=[("obj_collectable_firestone", 2, 0.5)]),
    35: Record(  # wexmoor_caves_area_3
        dark=True,
        # the ice cave falls away on both sides of its door, high under the room's top
        floor_points=[(64, 160), (512, 176)],
        hazards=[("ice_spawner", 0.3, "high")],
        sky=[("flying_enemy_spawn_glowmote_left", 0.7),
             ("flying_enemy_spawn_flying_snake_right", 0.1),
             ("flying_enemy_spawn_flying_snake_left", 0.9)],
        sky_flyers=1,
        enemies=[("obj_spiders_r", 0.3), ("obj_frostbrute_l", 0.7)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    36: Record(  # wexmoor_caves_area_4
        dark=True,
        unlock_exit="obj_tt_wexmoor_wunlock_to_map",
        villagers=[("obj_npc_ilvane", 0.5, False)],
        sky=[("flying_enemy_spawn_wingfiend_right", 0.25),
             ("flying_enemy_spawn_wingfiend_left", 0.75),
             ("flying_enemy_spawn_gargoyles_right", 0.5)],
        sky_flyers=1,
        enemies=[("obj_frostbrute_l", 0.1)],
        pickups=[("obj_collectable_firestone", 1, 0.3)]),
    # ---- Fortress Dolvane
    37: Record(  # fortress_dolvane_area_1
        cellar=(0.25, [("obj_rubie_10", 2), ("obj_rubie_5", 3)]),
        enemies=[("obj_stoneguard_r", 0.25), ("obj_bonewight_l", 0.5), ("obj_ironhulk_r", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.5)]),
    38: Record(  # fortress_dolvane_area_2
        codes=[("pickup_rubie_10", "obj_stoneguard_r"), ("pickup_rubie_10", "obj_stoneguard_l"),
               ("pickup_rubie_10", "obj_bonewight_r"), ("pickup_rubie_10", "obj_stoneguard_l"),
               ("pickup_rubie_10", "obj_bonewight_l")]),
    39: Record(  # fortress_dolvane_area_3
        skull_wall="obj_skullwall_fdolv",
        codes=[("pickup_key_fdolv_area_3", "obj_stoneguard_l")]),
    40: Record(  # fortress_dolvane_area_4
        hazards=[("debris_spawner", 0.5, "high")],
        enemies=[("obj_bonewight_r", 0.3)],
        pickups=[("obj_rubie_10", 1, 0.6)]),
    41: Record(  # fortress_dolvane_area_5
        spring=0.5,
        enemies=[("obj_stoneguard_l", 0.25), ("obj_ironhulk_r", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.4)]),
    42: Record(  # fortress_dolvane_area_6
        # the first boss comes from the trap's scene at its point above: the room places the
        # trap and the arena stands at the boss's point
        boss="obj_dashvel_ardwyn_trap",
        arena_flyers=[("flying_enemy_spawn_gryfel_small_right", 56, 112)],
        # between the trap and the boss's point: a hero who stands where he struck the trap
        # shoots into it
        arena_curbs=[112],
        hazards=[("debris_spawner", 0.23, "high")],
        sky_flyers=1),
    # ---- Quibbard Bazaar
    43: Record(  # quibbard_bazaar_area_1
        villagers=[("obj_npc_yarsim", 0.5, True, "gone_if_qbzr_area_5_key")],
        enemies=[("obj_hurlok_r", 0.1), ("obj_axescale_l", 0.9)],
        pickups=[("obj_rubie_5", 2, 0.5)]),
    44: Record(  # quibbard_bazaar_area_2
        enemies=[("obj_axescale_walk_throw_r", 0.25), ("obj_hurlok_walk_throw_l", 0.55),
                 ("obj_hurlok_l", 0.8)],
        pickups=[("obj_rubie_10", 1, 0.4)]),
    45: Record(  # quibbard_bazaar_area_3
        spring=0.5,
        enemies=[("obj_hurlok_throw_stat_r", 0.3), ("obj_axescale_walk_throw_l", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.6)]),
    46: Record(  # quibbard_bazaar_area_4
        boss="obj_quibbard_1",
        arena_flyers=[("obj_gryfel_small_l", 80, 144)],
        codes=[("spawn_count_2", "flying_enemy_spawn_gryfel_small_left")]),
    47: Record(  # quibbard_bazaar_area_5
        unlock_exit="obj_tt_quibbard_wunlock_to_map",
        villagers=[("obj_npc_fentiro", 0.5, True)],
        enemies=[("obj_axescale_l", 0.05), ("obj_hurlok_walk_throw_r", 0.9)],
        pickups=[("obj_rubie_10", 1, 0.3)]),
    48: Record(  # quibbard_bazaar_area_6
        enemies=[("obj_axescale_r", 0.3), ("obj_hurlok_throw_stat_l", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.5)]),
    # ---- Brassgar
    49: Record(  # brassgar_area_1
        skull_wall="obj_skullwall_brassgar",
        villagers=[("obj_npc_yarsim", 0.5, True, "gone_if_winged_helmet")],
        codes=[("pickup_rubie_1", "obj_bots_r"), ("pickup_rubie_1", "obj_bots_l"),
               ("pickup_rubie_1", "obj_bots_r"), ("pickup_rubie_1", "obj_bots_l")],
        pickups=[("obj_rubie_5", 2, 0.6)]),
    50: Record(  # brassgar_area_2
        hazards=[("rock_down_spawner", 0.5, "high")],
        # under the falling rocks, one wisp and three of the works' walkers (the other wisps fly
        # in the boss's hall)
        sky=[("flying_enemy_spawn_shadewisp_yellow_right", 0.3)],
        sky_flyers=1,
        enemies=[("obj_bots_r", 0.2), ("obj_ironhulk_r", 0.45), ("obj_bots_l", 0.75)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    51: Record(  # brassgar_area_3
        spring=0.5,
        enemies=[("obj_bots_l", 0.3)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    52: Record(  # brassgar_area_4
        boss="obj_brassgar_1",
        arena_flyers=[("obj_shadewisp_yellow_l", -80, 112),
                      ("flying_enemy_spawn_shadewisp_yellow_left", -36, 112)],
        sky_flyers=1,
        # its boss's hall keeps the two its fight has always had
        enemies=[("obj_bots_r", 0.3), ("obj_ironhulk_l", 0.7)]),
    # ---- Wrenscar
    53: Record(  # wrenscar_area_1
        keys=["obj_key_wscar_area_1"],
        hazards=[("rolling_rock_spawner", 0.3, "high")],
        codes=[("pickup_rubie_1", "obj_ants_r"), ("pickup_rubie_1", "obj_ants_l"),
               ("pickup_rubie_1", "obj_ants_r"), ("pickup_rubie_1", "obj_ants_r")],
        pickups=[("obj_rubie_5", 2, 0.6)]),
    54: Record(  # wrenscar_area_2
        flyers_level=True,
        hazards=[("rolling_rock_spawner_left", 0.7, "high")],
        villagers=[("obj_npc_dovrins_daughter", 0.5, False)],
        sky=[("flying_enemy_spawn_shadewisp_green_right", 0.3),
             ("flying_enemy_spawn_shadewisp_green_left", 0.7)],
        enemies=[("obj_ants_r", 0.3), ("obj_spiders_l", 0.7)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    55: Record(  # wrenscar_area_3
        unlock_exit="obj_tt_wrensk_wunlock_to_map",
        # before the exit that the helmet's flight reaches
        barrier=True,
        villagers=[("obj_npc_dovrin", 0.5, False), ("obj_dovrin_chains", 0.5, False)],
        enemies=[("obj_boars_r", 0.3), ("obj_ants_l", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.4)]),
    # ---- Quolmar
    56: Record(  # quolmar_area_1
        skull_wall="obj_skullwall_quolmar",
        sky=[("flying_enemy_spawn_red_stingwing_right", 0.3),
             ("flying_enemy_spawn_red_stingwing_left", 0.7)],
        sky_flyers=1,
        enemies=[("obj_webdrop_r", 0.3), ("obj_worms_l", 0.7)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    57: Record(  # quolmar_area_2
        crossing=True,
        codes=[("pickup_key_quolmar_area_2", "obj_webdrop_l"), ("pickup_rubie_5", "obj_worms_r"),
               ("pickup_rubie_5", "obj_worms_l"), ("pickup_rubie_5", "obj_worms_r")]),
    58: Record(  # quolmar_area_3
        flyers_level=True,
        villagers=[("obj_npc_sorvik", 0.5, False)],
        enemies=[("obj_worms_r", 0.3), ("obj_webdrop_l", 0.7)],
        pickups=[("obj_rubie_5", 2, 0.4)]),
    59: Record(  # quolmar_area_4
        spring=0.5,
        villagers=[("obj_npc_yarsim", 0.5, True, "gone_if_book_of_velmora")],
        # its four walkers and the cragsaur are crowd enough: the purple stingwings fly in the
        # shrine, over the second quolmar
        placed=[("obj_cragsaurs_l", 0.7)],
        enemies=[("obj_webdrop_r", 0.2), ("obj_oozelings_r", 0.4), ("obj_worms_l", 0.6),
                 ("obj_webdrop_l", 0.85)],
        pickups=[("obj_rubie_10", 1, 0.3)]),
    60: Record(  # quolmar_area_5
        boss="obj_quolmar_1",
        arena_flyers=[("obj_stingwing_red_l", 68, 144), ("obj_stingwing_red_l", 160, 112),
                      ("flying_enemy_spawn_red_stingwing_left", 112, 144)],
        sky_flyers=1),
    61: Record(  # quolmar_area_6
        spring=0.5,
        enemies=[("obj_worms_r", 0.1), ("obj_webdrop_r", 0.9)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    62: Record(  # quolmar_area_7
        flyers_level=True,
        boss="obj_quolmar_2",
        # the red one at the near end comes at a hero on the floor from behind
        arena_flyers=[("obj_stingwing_red_l", 100, 96), ("obj_stingwing_red_r", 8, 64),
                      ("flying_enemy_spawn_purple_Stingwing_left", 120, 144),
                      ("flying_enemy_spawn_purple_Stingwing_right", -114, 144)],
        sky_flyers=1),
    # ---- Ostrel
    63: Record(  # ostrel_area_1
        villagers=[("obj_npc_yarsim", 0.5, True, "gone_if_crystal_of_vision")],
        enemies=[("obj_tuskard_r", 0.3), ("obj_frostbrute_l", 0.7)],
        pickups=[("obj_collectable_firestone", 2, 0.4), ("obj_rubie_5", 1, 0.7)]),
    64: Record(  # ostrel_area_2
        placed=[("obj_gripshade", 0.5)],
        # the pass's armoured flyers, both in its high room: in the third as well they kept a
        # hero whose sword glances off them from its key
        sky=[("flying_enemy_spawn_cinderwyrm_left", 0.8),
             ("flying_enemy_spawn_cinderwyrm_right", 0.2)],
        enemies=[("obj_frostbrute_r", 0.3), ("obj_tuskard_walk_throw_l", 0.7)],
        pickups=[("obj_collectable_firestone", 2, 0.5)]),
    65: Record(  # ostrel_area_3
        spring=0.5,
        placed=[("obj_cragsaurs_r", 0.4)],
        enemies=[("obj_frostbrute_r", 0.25), ("obj_bots_special_ostrel_area_3", 0.9)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    66: Record(  # ostrel_area_4
        boss="obj_quibbard_2",
        arena_flyers=[("flying_enemy_spawn_cinderwyrm_left", 56, 144)],
        # icicles over the arena's floor, where the hero fights the rematch
        hazards=[("ice_spawner", 0.72, "high")],
        sky_flyers=1,
        # at the arena's near end: the rematch is fought on its floor, not from the slope
        arena_curbs=[16]),
    67: Record(  # ostrel_area_5
        boss="obj_ostrel_1",
        # over the high floor, where the hero stands still to send the fires back
        hazards=[("fire_down_ostrel_spawner", 0.44, "high")]),
    # ---- Lonmere
    68: Record(  # lonmere_area_1
        # at the far left end of the field, behind the two waves the way there calls up
        spring=0.03,
        # a thrower between the first two waves, so the field costs more than the earlier roads
        enemies=[("obj_tuskard_walk_throw_r", 0.4)],
        pickups=[("obj_rubie_10", 1, 0.3), ("obj_rubie_5", 2, 0.7)]),
    69: Record(  # lonmere_area_2
        villagers=[("obj_npc_yarsim", 0.5, True, "gone_if_lantern_of_vision")],
        enemies=[("obj_fenfolk_r", 0.15), ("obj_tuskard_walk_throw_r", 0.3),
                 ("obj_fenfolk_l", 0.7)],
        pickups=[("obj_rubie_10", 1, 0.5)]),
    # ---- Morvak's Lair
    70: Record(  # morvaks_lair_area_1
        # those that face the lava walked into it before the hero came
        bank_turns=True,
        hazards=[("debris_spawner", 0.5, "high")],
        enemies=[("obj_fire_axescale_r", 0.27), ("obj_bonewight_r", 0.5),
                 ("obj_fire_axescale_l", 0.75)],
        pickups=[("obj_collectable_snowball", 3, 0.18)]),
    71: Record(  # morvaks_lair_area_2
        bank_turns=True,
        spring=0.2,
        enemies=[("obj_bonewight_l", 0.14), ("obj_fire_axescale_l", 0.33),
                 ("obj_fire_axescale_throw_stat_r", 0.5), ("obj_bonewight_r", 0.68),
                 ("obj_fire_axescale_r", 0.88)],
        pickups=[("obj_collectable_snowball", 2, 0.9), ("obj_collectable_snowball", 2, 0.7),
                 ("obj_rubie_10", 1, 0.33)]),
    # the bronze giant's hall
    72: Record(  # morvaks_lair_area_3
        boss="obj_brassgar_2",
        arena_flyers=[("obj_gargoyles_l", 48, 112), ("obj_gargoyles_l", 160, 112),
                      ("flying_enemy_spawn_gargoyles_left", 92, 112)],
        sky_flyers=1),
    73: Record(  # morvaks_lair_area_4
        skull_wall="obj_skullwall_morvak",
        placed=[("obj_fire_bonewight_stat_r", 0.05), ("obj_fire_bonewight_r", 0.65)],
        pickups=[("obj_collectable_snowball", 2, 0.4)]),
    # the deep rooms of the lair before Morvak's hall are dark
    74: Record(  # morvaks_lair_area_5
        dark=True,
        # for a hero hurt on the dark climb
        spring=0.5,
        placed=[("obj_gripshade", 0.45), ("obj_cragsaurs_l", 0.75)],
        # its wisps; the gargoyles keep to the bronze giant's hall
        sky=[("flying_enemy_spawn_cryptwisps_right", 0.25),
             ("flying_enemy_spawn_cryptwisps_left", 0.5)],
        pickups=[("obj_rubie_10", 1, 0.3)]),
    75: Record(  # morvaks_lair_area_6
        dark=True,
        boss="obj_morvak",
        spring=0.15,
        # on the key door's ledge above his hall, where the hero comes in before he goes
        # down to the fight
        spring_floor=96),
    # the ending's room, beyond the last boss's key door, is one screen like the credits room it
    # leaves for, so the ending, made at the view's corner, stays where the credits room's view
    # stands: the princess, and the gong on her
    76: Record(  # morvaks_lair_area_7
        one_screen=True,
        villagers=[("obj_npc_ardwyn", 0.6, False), ("obj_ardwyn_gong", 0.6, False)]),
}
