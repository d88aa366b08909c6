"""The ground enemies that stand in the rooms, region by region.

Each region holds the kinds its name or its look calls for: the tuskards, hurloks and boars
of Presklin's fields, the fire axescales of Emberwick and Morvak's lair, the axescales of
Dashvel's dunes, shellbugs and oozelings by Ashmere's lake, crabs on Caldry's shore, the
falls' hurloks and squidlets, spiders and frostbrutes in Wexmoor's caves, the fortress guard
of Dolvane, the bazaar's hurloks and axescales, Brassgar's bots and ironhulks, Wrenscar's
ants, Quolmar's webdrops and worms, Ostrel's frostbrutes and tuskards with the bots that
carries its third area's key, and Lonmere's fenfolk.

A room gets two to six ground enemies by its width, counting those its waves bring and those
placed with creation codes; each stands on ground near a fraction of the room's width, clear
of the doors and arrival points. Houses, the shop and the boss rooms hold none (but for the two
that Brassgar's hall has always had).
"""

# room -> (kind, where across the room's width)
ROOM_ENEMIES = {
    # presklin
    6: [("obj_boars_l", 0.45), ("obj_hurlok_walk_throw_l", 0.85)],
    8: [("obj_boars_r", 0.75)],
    10: [("obj_hurlok_walk_throw_r", 0.3), ("obj_boars_l", 0.7)],
    11: [("obj_boars_r", 0.3), ("obj_tuskard_l", 0.7)],
    # emberwick
    12: [("obj_fire_axescale_r", 0.3), ("obj_fire_axescale_throw_stat_l", 0.85)],
    # the fisherwoman's street behind its key door: three fire kinds, with snowballs among them
    13: [("obj_fire_axescale_l", 0.65)],
    14: [("obj_eyecrawler_l", 0.2), ("obj_fire_axescale_l", 0.7)],
    15: [("obj_eyecrawler_r", 0.2), ("obj_fire_axescale_r", 0.35),
         ("obj_fire_axescale_throw_stat_l", 0.75)],
    # dashvel
    16: [("obj_axescale_throw_stat_r", 0.12)],
    18: [("obj_axescale_r", 0.2), ("obj_axescale_walk_throw_r", 0.35),
         ("obj_axescale_throw_stat_l", 0.55), ("obj_axescale_walk_throw_l", 0.72),
         ("obj_axescale_l", 0.88)],
    # ashmere
    20: [("obj_shellbug_r", 0.1), ("obj_oozelings_r", 0.5), ("obj_sidesteppers_l", 0.9)],
    # caldry
    22: [("obj_sidesteppers_r", 0.2), ("obj_shellbug_l", 0.4), ("obj_tuskard_walk_throw_r", 0.6),
         ("obj_sidesteppers_l", 0.85)],
    24: [("obj_tuskard_walk_throw_l", 0.5), ("obj_shellbug_l", 0.85)],
    # quillmere
    26: [("obj_oozelings_r", 0.8), ("obj_hurlok_l", 1.0)],
    27: [("obj_squidlet_r", 0.8)],
    28: [("obj_oozelings_r", 0.5)],
    29: [("obj_squidlet_r", 0.3), ("obj_hurlok_walk_throw_l", 0.7)],
    30: [("obj_hurlok_r", 0.1), ("obj_squidlet_l", 0.9)],
    31: [("obj_hurlok_walk_throw_r", 0.3), ("obj_squidlet_l", 0.7)],
    # wexmoor
    33: [("obj_spiders_l", 0.8)],  # with its wave's thrower, clear of the mouth's four arrivals
    34: [("obj_spiders_l", 0.7)],
    35: [("obj_spiders_r", 0.3), ("obj_frostbrute_l", 0.7)],
    36: [("obj_frostbrute_l", 0.1)],
    # fortress dolvane
    37: [("obj_stoneguard_r", 0.25), ("obj_bonewight_l", 0.5), ("obj_ironhulk_r", 0.7)],
    40: [("obj_bonewight_r", 0.3)],
    41: [("obj_ironhulk_r", 0.7)],
    # quibbard
    43: [("obj_hurlok_r", 0.1), ("obj_axescale_l", 0.9)],
    44: [("obj_axescale_r", 0.25), ("obj_hurlok_walk_throw_l", 0.55), ("obj_hurlok_l", 0.8)],
    45: [("obj_hurlok_throw_stat_r", 0.3), ("obj_axescale_walk_throw_l", 0.7)],
    47: [("obj_axescale_l", 0.05), ("obj_hurlok_walk_throw_r", 0.9)],
    48: [("obj_axescale_r", 0.3), ("obj_hurlok_throw_stat_l", 0.7)],
    # brassgar
    50: [("obj_bots_r", 0.2), ("obj_ironhulk_r", 0.38), ("obj_bots_l", 0.55),
         ("obj_ironhulk_l", 0.72), ("obj_bots_r", 0.88)],
    51: [("obj_bots_l", 0.3)],
    # (its boss's hall keeps the two its fight has always had)
    52: [("obj_bots_r", 0.3), ("obj_ironhulk_l", 0.7)],
    # wrenscar
    54: [("obj_ants_r", 0.3), ("obj_spiders_l", 0.7)],
    55: [("obj_boars_r", 0.3), ("obj_ants_l", 0.7)],
    # quolmar
    56: [("obj_webdrop_r", 0.3), ("obj_worms_l", 0.7)],
    58: [("obj_worms_r", 0.3), ("obj_webdrop_l", 0.7)],
    59: [("obj_webdrop_r", 0.2), ("obj_oozelings_r", 0.4), ("obj_worms_l", 0.6),
         ("obj_webdrop_l", 0.85)],
    61: [("obj_worms_r", 0.1), ("obj_webdrop_r", 0.9)],
    # ostrel
    63: [("obj_tuskard_r", 0.3), ("obj_frostbrute_l", 0.7)],
    64: [("obj_frostbrute_r", 0.3), ("obj_tuskard_walk_throw_l", 0.7)],
    65: [("obj_frostbrute_r", 0.25), ("obj_bots_special_ostrel_area_3", 0.9)],
    # lonmere
    69: [("obj_tuskard_walk_throw_r", 0.3), ("obj_fenfolk_l", 0.7)],
    # morvak's lair
    70: [("obj_fire_axescale_r", 0.27), ("obj_bonewight_r", 0.5)],
    71: [("obj_bonewight_l", 0.14), ("obj_fire_axescale_l", 0.33),
         ("obj_fire_axescale_throw_stat_r", 0.50), ("obj_bonewight_r", 0.68),
         ("obj_fire_axescale_r", 0.88)],
    # (area 3 is the bronze giant's hall; areas 4 and 5 have their heavy kinds and the flyers
    # of the dark)
}

# A placed enemy keeps this far from the points where the hero arrives, so that it does not
# meet a hero who has just come in.
ARRIVAL_GAP = 96
# ... and this far from each other and from everything else placed on the ground, where the
# ground allows; never closer than MIN_ENEMY_GAP to another enemy (the checker holds that).
ENEMY_GAP = 80
MIN_ENEMY_GAP = 48
# A walker's patrol turns this far from an arrival point at the closest (farther where its
# ground allows); the checker holds that.
PATROL_ARRIVAL_GAP = ARRIVAL_GAP // 3  # the last of patrols.ARRIVAL_GAPS
