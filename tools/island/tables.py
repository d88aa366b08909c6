"""The island's fixed facts: rooms, doors, faces, exits, keys, waves and creation codes.

Every number here is one the game's code relies on (object names, arrival points, map
points, positions where the code creates things); the room builder places terrain and
instances around them, and what each room's design adds stands in its record (records.py);
the data checker verifies the result.
"""

# Rooms by number. Regions list their areas in order; the first area of each region carries
# the creation code that records the region's map point.
REGION_ROOMS = [
    # key, room name prefix, first room number, number of areas
    ("presklin", "presklin", 6, 6),
    ("emberwick", "emberwick", 12, 4),
    ("dashvel", "dashvel", 16, 4),
    ("ashmere", "ashmere", 20, 2),
    ("caldry", "caldry_lighthouse", 22, 4),
    ("quillmere", "quillmere_falls", 26, 7),
    ("wexmoor", "wexmoor_caves", 33, 4),
    ("fdolv", "fortress_dolvane", 37, 6),
    ("quibbard", "quibbard_bazaar", 43, 6),
    ("brassgar", "brassgar", 49, 4),
    ("wrenscar", "wrenscar", 53, 3),
    ("quolmar", "quolmar", 56, 7),
    ("ostrel", "ostrel", 63, 5),
    ("lonmere", "lonmere", 68, 2),
    ("morvak", "morvaks_lair", 70, 7),
]

ROOM_NAMES = {4: "main_menu", 5: "credits", 79: "unlock_message"}
ROOM_REGION = {}
for _key, _prefix, _first, _count in REGION_ROOMS:
    for _i in range(_count):
        ROOM_NAMES[_first + _i] = f"{_prefix}_area_{_i + 1}"
        ROOM_REGION[_first + _i] = _key
ROOM_NUMBERS = {name: number for number, name in ROOM_NAMES.items()}

# Region entry values: the first area (which stores the region's map point, MAP_POINTS[r][0],
# in last_area_x/y) and in_world.
REGION_ENTRY = {
    "emberwick": (12, 1),
    "ashmere": (20, 2),
    "fdolv": (37, 3),
    "morvak": (70, 4),
    "quolmar": (56, 5),
    "dashvel": (16, 6),
    "quibbard": (43, 7),
    "lonmere": (68, 8),
    "ostrel": (63, 9),
    "brassgar": (49, 10),
    "presklin": (6, 11),
    "wexmoor": (33, 12),
    "wrenscar": (53, 13),
    "quillmere": (26, 14),
    "caldry": (22, 15),
}

# Rooms where the wide (430-pixel) view may be used; every other area room is 384 wide.
WIDE_ROOMS = {4, 6, 12, 15, 16, 18, 20, 22, 24, 26, 27, 33, 36, 37, 43, 44, 46, 50, 51, 53,
              57, 59, 60, 68, 70, 71, 72}

# Doors: object, room placed in, destination room, arrival point there, facing, kind.
# kind: "plain", "key:FLAG", "obstacle:BOULDER", "boss:OBJECT" or "auto" (raft autodoors,
# which the game creates while the rooms run).
DOORS = [
    ('obj_door_to_area_3_from_presklin', 'presklin_area_1', 'presklin_area_3', 289, 167, -1, 'plain'),
    ('obj_door_to_area_4_from_presklin', 'presklin_area_1', 'presklin_area_4', 98, 183, 1, 'plain'),
    ('obj_door_to_area_2_from_area_5', 'presklin_area_5', 'presklin_area_2', 299, 165, -1, 'plain'),
    ('obj_door_to_area_5_from_area_2', 'presklin_area_2', 'presklin_area_5', 310, 642, -1, 'key:presklin_area_5_key'),
    ('obj_door_to_area_6_from_area_5', 'presklin_area_5', 'presklin_area_6', 195, 79, 1, 'plain'),
    ('obj_door_to_area_5_from_area_6', 'presklin_area_6', 'presklin_area_5', 156, 83, 1, 'plain'),
    ('obj_door_to_house_from_presklin', 'presklin_area_1', 'presklin_area_2', 94, 72, 1, 'plain'),
    ('obj_door_to_presklin_from_area_3', 'presklin_area_3', 'presklin_area_1', 530, 187, 1, 'plain'),
    ('obj_door_to_presklin_from_area_4', 'presklin_area_4', 'presklin_area_1', 136, 91, 1, 'plain'),
    ('obj_door_to_presklin_from_house', 'presklin_area_2', 'presklin_area_1', 1004, 108, 1, 'plain'),
    ('obj_door_to_shop_from_dashvel', 'dashvel_area_1', 'dashvel_area_2', 80, 136, 1, 'plain'),
    ('obj_door_to_dashvel_from_shop', 'dashvel_area_2', 'dashvel_area_1', 132, 116, 1, 'plain'),
    ('obj_door_dashvel_area_1_to_area_3', 'dashvel_area_1', 'dashvel_area_3', 123, 59, 1, 'obstacle:obj_boulder_dashvel'),
    ('obj_door_dashvel_area_3_to_area_1', 'dashvel_area_3', 'dashvel_area_1', 959, 63, -1, 'plain'),
    ('obj_door_dashvel_area_3_to_area_4', 'dashvel_area_3', 'dashvel_area_4', 78, 562, 1, 'plain'),
    ('obj_door_dashvel_area_4_to_area_3', 'dashvel_area_4', 'dashvel_area_3', 1072, 115, -1, 'plain'),
    ('obj_door_ewick_area_1_to_area_2', 'emberwick_area_1', 'emberwick_area_2', 135, 169, 1, 'key:emberwick_area_2_key'),
    ('obj_door_ewick_area_2_to_area_1', 'emberwick_area_2', 'emberwick_area_1', 792, 66, -1, 'plain'),
    ('obj_door_ewick_area_1_to_area_3', 'emberwick_area_1', 'emberwick_area_3', 297, 175, 1, 'plain'),
    ('obj_door_ewick_area_3_to_area_1', 'emberwick_area_3', 'emberwick_area_1', 100, 59, 1, 'plain'),
    ('obj_door_ewick_area_1_to_area_4', 'emberwick_area_1', 'emberwick_area_4', 85, 179, 1, 'key:emberwick_area_4_key'),
    ('obj_door_ewick_area_4_to_area_1', 'emberwick_area_4', 'emberwick_area_1', 547, 125, 1, 'plain'),
    ('obj_door_ashmel_area_1_to_area_2', 'ashmere_area_1', 'ashmere_area_2', 80, 83, 1, 'plain'),
    ('obj_door_ashmel_area_2_to_area_1', 'ashmere_area_2', 'ashmere_area_1', 1070, 51, -1, 'plain'),
    ('obj_door_clhouse_area_1_to_area_2', 'caldry_lighthouse_area_1', 'caldry_lighthouse_area_2', 296, 127, -1, 'key:caldry_lighthouse_area_2_key'),
    ('obj_door_clhouse_area_2_to_area_1', 'caldry_lighthouse_area_2', 'caldry_lighthouse_area_1', 1068, 147, -1, 'plain'),
    ('obj_door_clhouse_area_2_to_area_3', 'caldry_lighthouse_area_2', 'caldry_lighthouse_area_3', 56, 75, 1, 'plain'),
    ('obj_door_clhouse_area_3_to_area_2', 'caldry_lighthouse_area_3', 'caldry_lighthouse_area_2', 95, 418, 1, 'plain'),
    ('obj_door_clhouse_area_3_to_area_4', 'caldry_lighthouse_area_3', 'caldry_lighthouse_area_4', 179, 655, -1, 'plain'),
    ('obj_door_clhouse_area_4_to_area_3', 'caldry_lighthouse_area_4', 'caldry_lighthouse_area_3', 1079, 79, -1, 'plain'),
    ('obj_door_qfishfalls_area_2_to_area_3', 'quillmere_falls_area_2', 'quillmere_falls_area_3', 50, 662, 1, 'obstacle:obj_boulder_quillmere'),
    ('obj_door_qfishfalls_area_3_to_area_2', 'quillmere_falls_area_3', 'quillmere_falls_area_2', 1018, 46, -1, 'plain'),
    ('obj_door_qfishfalls_area_3_to_area_4', 'quillmere_falls_area_3', 'quillmere_falls_area_4', 66, 144, 1, 'plain'),
    ('obj_door_qfishfalls_area_4_to_area_3', 'quillmere_falls_area_4', 'quillmere_falls_area_3', 254, 60, -1, 'plain'),
    ('obj_door_qfishfalls_area_4_to_area_5', 'quillmere_falls_area_4', 'quillmere_falls_area_5', 332, 656, -1, 'plain'),
    ('obj_door_qfishfalls_area_5_to_area_4', 'quillmere_falls_area_5', 'quillmere_falls_area_4', 319, 53, -1, 'plain'),
    ('obj_door_qfishfalls_area_5_to_area_6', 'quillmere_falls_area_5', 'quillmere_falls_area_6', 51, 59, 1, 'plain'),
    ('obj_door_qfishfalls_area_6_to_area_5', 'quillmere_falls_area_6', 'quillmere_falls_area_5', 279, 308, -1, 'plain'),
    ('obj_door_qfishfalls_area_5_to_area_7', 'quillmere_falls_area_5', 'quillmere_falls_area_7', 264, 176, -1, 'key:quillmere_falls_area_7_key'),
    ('obj_door_qfishfalls_area_7_to_area_5', 'quillmere_falls_area_7', 'quillmere_falls_area_5', 118, 87, 1, 'plain'),
    ('obj_autodoor_area_1_to_area_2', 'quillmere_falls_area_1', 'quillmere_falls_area_2', 69, 128, 1, 'auto'),
    ('obj_autodoor_area_2_to_area_1', 'quillmere_falls_area_2', 'quillmere_falls_area_1', 614, 123, -1, 'auto'),
    ('obj_door_wexmoor_caves_area_1_to_area_2', 'wexmoor_caves_area_1', 'wexmoor_caves_area_2', 84, 188, 1, 'plain'),
    ('obj_door_wexmoor_caves_area_2_to_area_1', 'wexmoor_caves_area_2', 'wexmoor_caves_area_1', 621, 136, -1, 'plain'),
    ('obj_door_wexmoor_caves_area_1_to_area_3', 'wexmoor_caves_area_1', 'wexmoor_caves_area_3', 256, 48, 1, 'plain'),
    ('obj_door_wexmoor_caves_area_3_to_area_1', 'wexmoor_caves_area_3', 'wexmoor_caves_area_1', 464, 171, -1, 'plain'),
    ('obj_door_wexmoor_caves_area_1_to_area_4', 'wexmoor_caves_area_1', 'wexmoor_caves_area_4', 298, 63, -1, 'obstacle:obj_boulder_wexmoor'),
    ('obj_door_wexmoor_caves_area_4_to_area_1', 'wexmoor_caves_area_4', 'wexmoor_caves_area_1', 155, 79, 1, 'plain'),
    ('obj_door_fdolv_area_1_to_area_2', 'fortress_dolvane_area_1', 'fortress_dolvane_area_2', 186, 653, 1, 'plain'),
    ('obj_door_fdolv_area_2_to_area_1', 'fortress_dolvane_area_2', 'fortress_dolvane_area_1', 1027, 55, -1, 'plain'),
    ('obj_door_fdolv_area_2_to_area_3', 'fortress_dolvane_area_2', 'fortress_dolvane_area_3', 113, 173, 1, 'plain'),
    ('obj_door_fdolv_area_3_to_area_2', 'fortress_dolvane_area_3', 'fortress_dolvane_area_2', 113, 145, 1, 'plain'),
    ('obj_door_fdolv_area_3_to_area_4', 'fortress_dolvane_area_3', 'fortress_dolvane_area_4', 270, 175, -1, 'key:fortress_dolvane_area_4_key'),
    ('obj_door_fdolv_area_4_to_area_3', 'fortress_dolvane_area_4', 'fortress_dolvane_area_3', 320, 98, -1, 'plain'),
    ('obj_door_fdolv_area_2_to_area_5', 'fortress_dolvane_area_2', 'fortress_dolvane_area_5', 259, 163, 1, 'plain'),
    ('obj_door_fdolv_area_5_to_area_6', 'fortress_dolvane_area_5', 'fortress_dolvane_area_6', 89, 177, 1, 'plain'),
    ('obj_door_fdolv_area_6_to_area_5', 'fortress_dolvane_area_6', 'fortress_dolvane_area_5', 88, 106, 1, 'boss:obj_dashvel_1'),
    ('obj_door_fdolv_area_5_to_area_2', 'fortress_dolvane_area_5', 'fortress_dolvane_area_2', 253, 145, 1, 'plain'),
    ('obj_door_lmere_area_1_to_area_2', 'lonmere_area_1', 'lonmere_area_2', 89, 191, 1, 'plain'),
    ('obj_door_lmere_area_2_to_area_1', 'lonmere_area_2', 'lonmere_area_1', 998, 163, -1, 'plain'),
    ('obj_door_qbzr_area_1_to_area_2', 'quibbard_bazaar_area_1', 'quibbard_bazaar_area_2', 137, 54, 1, 'plain'),
    ('obj_door_qbzr_area_1_to_area_6', 'quibbard_bazaar_area_1', 'quibbard_bazaar_area_6', 122, 423, 1, 'plain'),
    ('obj_door_qbzr_area_2_to_area_1', 'quibbard_bazaar_area_2', 'quibbard_bazaar_area_1', 453, 98, 1, 'plain'),
    ('obj_door_qbzr_area_2_to_area_3', 'quibbard_bazaar_area_2', 'quibbard_bazaar_area_3', 160, 179, 1, 'plain'),
    ('obj_door_qbzr_area_3_to_area_2', 'quibbard_bazaar_area_3', 'quibbard_bazaar_area_2', 590, 54, -1, 'plain'),
    ('obj_door_qbzr_area_3_to_area_4', 'quibbard_bazaar_area_3', 'quibbard_bazaar_area_4', 194, 101, 1, 'plain'),
    ('obj_door_qbzr_area_3_to_area_6', 'quibbard_bazaar_area_3', 'quibbard_bazaar_area_6', 284, 64, 1, 'plain'),
    ('obj_door_qbzr_area_4_to_area_3', 'quibbard_bazaar_area_4', 'quibbard_bazaar_area_3', 189, 317, 1, 'plain'),
    ('obj_door_qbzr_area_4_to_area_5', 'quibbard_bazaar_area_4', 'quibbard_bazaar_area_5', 188, 186, 1, 'key:quibbard_bazaar_area_5_key'),
    ('obj_door_qbzr_area_5_to_area_4', 'quibbard_bazaar_area_5', 'quibbard_bazaar_area_4', 702, 70, -1, 'plain'),
    ('obj_door_qbzr_area_5_to_area_6', 'quibbard_bazaar_area_5', 'quibbard_bazaar_area_6', 61, 63, 1, 'plain'),
    ('obj_door_qbzr_area_6_to_area_1', 'quibbard_bazaar_area_6', 'quibbard_bazaar_area_1', 630, 76, 1, 'plain'),
    ('obj_door_qbzr_area_6_to_area_3', 'quibbard_bazaar_area_6', 'quibbard_bazaar_area_3', 188, 650, 1, 'plain'),
    ('obj_door_qbzr_area_6_to_area_5', 'quibbard_bazaar_area_6', 'quibbard_bazaar_area_5', 188, 186, 1, 'key:quibbard_bazaar_area_5_key'),
    ('obj_door_brassgar_area_1_to_area_2', 'brassgar_area_1', 'brassgar_area_2', 61, 87, 1, 'obstacle:obj_boulder_brassgar'),
    ('obj_door_brassgar_area_2_to_area_1', 'brassgar_area_2', 'brassgar_area_1', 214, 176, 1, 'plain'),
    ('obj_door_brassgar_area_2_to_area_3', 'brassgar_area_2', 'brassgar_area_3', 364, 188, 1, 'plain'),
    ('obj_door_brassgar_area_3_to_area_2', 'brassgar_area_3', 'brassgar_area_2', 1047, 74, 1, 'plain'),
    ('obj_door_brassgar_area_3_to_area_4', 'brassgar_area_3', 'brassgar_area_4', 186, 248, 1, 'plain'),
    ('obj_door_brassgar_area_4_to_area_3', 'brassgar_area_4', 'brassgar_area_3', 157, 42, 1, 'plain'),
    ('obj_door_wscar_area_1_to_area_2', 'wrenscar_area_1', 'wrenscar_area_2', 89, 89, 1, 'key:wrenscar_area_2_key'),
    ('obj_door_wscar_area_2_to_area_1', 'wrenscar_area_2', 'wrenscar_area_1', 306, 133, 1, 'plain'),
    ('obj_door_wscar_area_2_to_area_3', 'wrenscar_area_2', 'wrenscar_area_3', 91, 63, 1, 'plain'),
    ('obj_door_wscar_area_3_to_area_2', 'wrenscar_area_3', 'wrenscar_area_2', 243, 163, -1, 'plain'),
    ('obj_door_quolmar_area_1_to_area_2', 'quolmar_area_1', 'quolmar_area_2', 97, 54, 1, 'plain'),
    ('obj_door_quolmar_area_2_to_area_1', 'quolmar_area_2', 'quolmar_area_1', 265, 407, -1, 'plain'),
    ('obj_door_quolmar_area_2_to_area_3', 'quolmar_area_2', 'quolmar_area_3', 317, 183, -1, 'key:quolmar_area_3_key'),
    ('obj_door_quolmar_area_2_to_area_4', 'quolmar_area_2', 'quolmar_area_4', 210, 77, 1, 'plain'),
    ('obj_door_quolmar_area_3_to_area_2', 'quolmar_area_3', 'quolmar_area_2', 1083, 49, 1, 'key:quolmar_area_3_key'),
    ('obj_door_quolmar_area_3_to_area_4', 'quolmar_area_3', 'quolmar_area_4', 82, 170, 1, 'plain'),
    ('obj_door_quolmar_area_4_to_area_2', 'quolmar_area_4', 'quolmar_area_2', 986, 59, 1, 'plain'),
    ('obj_door_quolmar_area_4_to_area_3', 'quolmar_area_4', 'quolmar_area_3', 63, 58, 1, 'plain'),
    ('obj_door_quolmar_area_4_to_area_5', 'quolmar_area_4', 'quolmar_area_5', 92, 59, 1, 'plain'),
    ('obj_door_quolmar_area_5_to_area_4', 'quolmar_area_5', 'quolmar_area_4', 987, 70, 1, 'plain'),
    ('obj_door_quolmar_area_5_to_area_6', 'quolmar_area_5', 'quolmar_area_6', 84, 656, 1, 'obstacle:obj_boulder_quolmar'),
    ('obj_door_quolmar_area_6_to_area_5', 'quolmar_area_6', 'quolmar_area_5', 616, 129, -1, 'plain'),
    ('obj_door_quolmar_area_6_to_area_7', 'quolmar_area_6', 'quolmar_area_7', 191, 194, 1, 'plain'),
    ('obj_door_quolmar_area_7_to_area_6', 'quolmar_area_7', 'quolmar_area_6', 293, 83, -1, 'plain'),
    ('obj_door_ostrel_area_1_to_area_2', 'ostrel_area_1', 'ostrel_area_2', 176, 392, 1, 'plain'),
    ('obj_door_ostrel_area_2_to_area_1', 'ostrel_area_2', 'ostrel_area_1', 90, 57, 1, 'plain'),
    ('obj_door_ostrel_area_2_to_area_3', 'ostrel_area_2', 'ostrel_area_3', 89, 430, 1, 'plain'),
    ('obj_door_ostrel_area_3_to_area_2', 'ostrel_area_3', 'ostrel_area_2', 302, 64, 1, 'plain'),
    ('obj_door_ostrel_area_3_to_area_4', 'ostrel_area_3', 'ostrel_area_4', 177, 416, 1, 'key:ostrel_area_4_key'),
    ('obj_door_ostrel_area_4_to_area_3', 'ostrel_area_4', 'ostrel_area_3', 189, 69, 1, 'plain'),
    ('obj_door_ostrel_area_4_to_area_5', 'ostrel_area_4', 'ostrel_area_5', 185, 131, 1, 'plain'),
    ('obj_door_ostrel_area_5_to_area_4', 'ostrel_area_5', 'ostrel_area_4', 182, 309, 1, 'plain'),
    ('obj_door_morvak_area_1_to_area_2', 'morvaks_lair_area_1', 'morvaks_lair_area_2', 1071, 56, -1, 'plain'),
    ('obj_door_morvak_area_2_to_area_1', 'morvaks_lair_area_2', 'morvaks_lair_area_1', 1014, 57, -1, 'plain'),
    ('obj_door_morvak_area_2_to_area_3', 'morvaks_lair_area_2', 'morvaks_lair_area_3', 76, 162, 1, 'plain'),
    ('obj_door_morvak_area_3_to_area_2', 'morvaks_lair_area_3', 'morvaks_lair_area_2', 146, 64, 1, 'plain'),
    ('obj_door_morvak_area_3_to_area_4', 'morvaks_lair_area_3', 'morvaks_lair_area_4', 269, 412, -1, 'plain'),
    ('obj_door_morvak_area_4_to_area_3', 'morvaks_lair_area_4', 'morvaks_lair_area_3', 686, 68, -1, 'plain'),
    ('obj_door_morvak_area_4_to_area_5', 'morvaks_lair_area_4', 'morvaks_lair_area_5', 190, 406, 1, 'plain'),
    ('obj_door_morvak_area_5_to_area_4', 'morvaks_lair_area_5', 'morvaks_lair_area_4', 102, 73, 1, 'plain'),
    ('obj_door_morvak_area_5_to_area_6', 'morvaks_lair_area_5', 'morvaks_lair_area_6', 189, 49, 1, 'plain'),
    ('obj_door_morvak_area_6_to_area_5', 'morvaks_lair_area_6', 'morvaks_lair_area_5', 187, 61, 1, 'plain'),
    ('obj_door_morvak_area_6_to_area_7', 'morvaks_lair_area_6', 'morvaks_lair_area_7', 86, 188, 1, 'key:morvaks_lair_area_7_key'),
    ('obj_door_morvak_area_7_to_area_6', 'morvaks_lair_area_7', 'morvaks_lair_area_6', 60, 78, 1, 'plain'),
]

# World-map faces: object, region, entry room, arrival, facing, sprites (default, fr, de, nl).
FACES = [
    ("obj_face_presklin", "presklin", 6, 998, 171, -1, (441, 490, 525, 132)),
    ("obj_face_dashvel", "dashvel", 16, 132, 116, 1, (442, 507, 513, 266)),
    ("obj_face_emberwick", "emberwick", 12, 1022, 131, 1, (443, 481, 173, 358)),
    ("obj_face_ashmere", "ashmere", 20, 90, 63, 1, (445, 386, 100, 482)),
    ("obj_face_fortress_dolvane", "fdolv", 37, 105, 50, 1, (446, 536, 484, 499)),
    ("obj_face_morvaks_lair", "morvak", 70, 63, 131, 1, (447, 515, 475, 512)),
    ("obj_face_quolmar", "quolmar", 56, 268, 81, 1, (448, 479, 492, 110)),
    ("obj_face_quibbard_bazaar", "quibbard", 43, 112, 80, 1, (449, 517, 506, 373)),
    ("obj_face_lonmere", "lonmere", 68, 668, 81, 1, (450, 478, 534, 498)),
    ("obj_face_ostrel", "ostrel", 63, 126, 626, 1, (451, 528, 521, 504)),
    ("obj_face_brassgar", "brassgar", 49, 107, 618, 1, (453, 410, 256, 510)),
    ("obj_face_wexmoor_caves", "wexmoor", 33, 973, 66, 1, (454, 527, 531, 483)),
    ("obj_face_wrenscar", "wrenscar", 53, 186, 181, 1, (455, 530, 532, 537)),
    ("obj_face_quillmere_falls", "quillmere", 26, 137, 67, 1, (456, 487, 523, 508)),
    ("obj_face_caldry_lighthouse", "caldry", 22, 201, 175, 1, (457, 83, 370, 520)),
]
ALWAYS_OPEN_FACES = ("obj_face_presklin", "obj_face_dashvel", "obj_face_emberwick")

# Map points the cursor is created at: each region's stored point first, then, where it differs,
# the point its exits return to (Presklin's exits use 192,60; a new game and Presklin's entry room
# 192,100).
MAP_POINTS = {
    "presklin": [(192, 100), (192, 60)],
    "dashvel": [(329, 377)],
    "emberwick": [(512, 370)],
    "caldry": [(112, 374)],
    "ashmere": [(303, 102)],
    "quillmere": [(597, 297)],
    "wexmoor": [(337, 47)],
    "fdolv": [(235, 152)],
    "quibbard": [(467, 111)],
    "brassgar": [(580, 165)],
    "wrenscar": [(456, 240)],
    "quolmar": [(163, 265)],
    "ostrel": [(124, 137)],
    "lonmere": [(309, 294)],
    "morvak": [(325, 216)],
}

# Region names drawn on the face pictures: default (English), French, German, Dutch.
REGION_LABELS = {
    "presklin": ("Presklin", "Presklin", "Presklin", "Presklin"),
    "dashvel": ("Dashvel", "Dashvel", "Dashvel", "Dashvel"),
    "emberwick": ("Emberwick", "Emberwick", "Emberwick", "Emberwick"),
    "ashmere": ("Ashmere", "Ashmere", "Ashmere", "Ashmere"),
    "caldry": ("Caldry Lighthouse", "Phare de Caldry", "Leuchtturm Caldry", "Vuurtoren Caldry"),
    "quillmere": ("Quillmere Falls", "Chutes de Quillmere", "Quillmere-Fälle", "Quillmere-watervallen"),
    "wexmoor": ("Wexmoor Caves", "Grottes de Wexmoor", "Wexmoor-Höhlen", "Grotten van Wexmoor"),
    "fdolv": ("Fortress Dolvane", "Forteresse Dolvane", "Festung Dolvane", "Fort Dolvane"),
    "quibbard": ("Quibbard Bazaar", "Bazar de Quibbard", "Basar Quibbard", "Bazaar van Quibbard"),
    "brassgar": ("Brassgar", "Brassgar", "Brassgar", "Brassgar"),
    "wrenscar": ("Wrenscar", "Wrenscar", "Wrenscar", "Wrenscar"),
    "quolmar": ("Quolmar", "Quolmar", "Quolmar", "Quolmar"),
    "ostrel": ("Ostrel", "Ostrel", "Ostrel", "Ostrel"),
    "lonmere": ("Lonmere", "Lonmere", "Lonmere", "Lonmere"),
    "morvak": ("Morvak's Lair", "Antre de Morvak", "Morvaks Hort", "Hol van Morvak"),
}

# Plain region exits, one per region: object and the room that holds it (the first area, so
# that a region can be left from where it was entered).
PLAIN_EXITS = {
    "presklin": ("obj_tt_presklin_to_map", 6),
    "dashvel": ("obj_tt_dashvel_to_map", 16),
    "emberwick": ("obj_tt_emberwick_to_map", 12),
    "caldry": ("obj_tt_caldry_lighthouse_to_map", 22),
    "ashmere": ("obj_tt_ashmere_to_map", 20),
    "quillmere": ("obj_tt_quillmere_falls_to_map", 26),
    "wexmoor": ("obj_tt_wexmoor_caves_to_map", 33),
    "fdolv": ("obj_tt_fortress_dolvane_to_map", 37),
    "quibbard": ("obj_tt_quibbard_bazaar_to_map", 43),
    "brassgar": ("obj_tt_brassgar_to_map", 49),
    "wrenscar": ("obj_tt_wrenscar_to_map", 53),
    "quolmar": ("obj_tt_quolmar_to_map", 56),
    "ostrel": ("obj_tt_ostrel_to_map", 63),
    "lonmere": ("obj_tt_lonmere_to_map", 68),
    "morvak": ("obj_tt_morvaks_lair_to_map", 70),
}

# Things the game creates at fixed points while a room runs; the room must have floor for
# them (exits must be within reach of the sword, the boss walks on the floor).
CREATED_AT = [
    # room, object, x, y
    (21, "obj_tt_firestone_wunlock_to_map", 273, 572),
    (42, "obj_tt_fdolv_wunlock_to_map", 256, 176),
    (19, "obj_tt_dashvel_wunlock_to_map", 320, 156),
    (52, "obj_tt_brassgar_wunlock_to_map", 302, 427),
    (62, "obj_tt_quolmar_wunlock_to_map", 272, 107),
    (67, "obj_tt_ostrel_wunlock_to_map", 232, 176),
    (12, "obj_key_ewick_area_1_2", 485, 118),
    (42, "obj_dashvel_1", 97, 178),
]
# Of those, the ones that never fall: each must stand on the floor at its very point.
STAND_AT_POINT = ("obj_dashvel_1",)

# Bosses that stand still: no markers, and the arena lies to their left (the hydrake's heads
# leave leftward and its sight runs 184 pixels that way).
STILL_BOSSES = ("obj_fd_cinderwyrm", "obj_hydrake")

# Boulders: the door each one closes (None: it stands in its room without a door).
BOULDERS = {
    "obj_boulder_dashvel": "obj_door_dashvel_area_1_to_area_3",
    "obj_boulder_quillmere": "obj_door_qfishfalls_area_2_to_area_3",
    "obj_boulder_wexmoor": "obj_door_wexmoor_caves_area_1_to_area_4",
    "obj_boulder_brassgar": "obj_door_brassgar_area_1_to_area_2",
    "obj_boulder_quolmar": "obj_door_quolmar_area_5_to_area_6",
    "obj_boulder_ashme": None,
}

# What each skull wall (and the loose boulder) keeps: the pick-ups laid behind it.
SKULL_WALL_HOARD = ["obj_rubie_10", "obj_rubie_10", "obj_rubie_10"]

# A pick-up lies from the room's start for 420 frames and flashes from 240: each that a room
# lays out lies within PICKUP_REACH pixels (walked and climbed, 2 a frame) of a point where the
# hero arrives, and the rows of money and ammunition (records.py) within half of it, to be struck
# before they flash.
PICKUP_REACH = 720

# Raft rooms: the raft and the points where the left and the right spawner make it; the rafts
# ride on water between them.
RAFT_POINTS = {
    20: ("obj_raft", (120, 186), (656, 201)),
    26: ("obj_raft", (415, 207), (596, 152)),
    27: ("obj_raft", (52, 157), (552, 197)),
    70: ("obj_raft", (467, 162), (750, 162)),
    71: ("obj_lava_raft", (860, 158), (984, 158)),
}
# The raft door that the left spawner makes with its raft (autodoor_trigger makes it at the same
# point): room, door, x, y.
RAFT_DOORS = [(26, "obj_autodoor_area_1_to_area_2", 612, 142)]

# Wave spawners: room of each, and the triggers the room places (the others are made by the
# waves themselves or, in Dashvel, by the spawner).
SPAWNERS = {
    "enemy_spawn_presklin_area_1": (6, "a"),
    "enemy_spawn_presklin_area_2": (7, ""),
    "enemy_spawn_presklin_area_3": (8, "ab"),
    "enemy_spawn_presklin_area_4": (9, "a"),
    "enemy_spawn_dashvel_area_1": (16, ""),
    "enemy_spawn_ewk_area_1": (12, "a"),
    "enemy_spawn_quillmere_2": (27, "a"),
    "enemy_spawn_caldry_1": (22, "ab"),
    "enemy_spawn_caldry_2": (23, "abc"),
    "enemy_spawn_caldry_3": (24, "a"),
    "enemy_spawn_qfish_2": (27, "ab"),
    "enemy_spawn_qfish_3": (28, "abc"),
    "enemy_spawn_qfish_5": (30, "ab"),
    "enemy_wcaves_1": (33, "a"),
    "enemy_wcaves_2": (34, "ac"),
    "enemy_wcaves_4": (36, "a"),
    "enemy_spawn_fdolv1": (37, "a"),
    "enemy_spawn_fdolv2": (38, "a"),
    "enemy_spawn_fdolv3": (39, "a"),
    "enemy_spawn_fdolv4": (40, "a"),
    "enemy_spawn_fdolv5": (41, "a"),
    "enemy_spawn_brassgar_3": (51, "a"),
    "enemy_spawn_quolmar_2": (57, "a"),
    "enemy_spawn_quolmar_3": (58, "a"),
    "enemy_spawn_quolmar_5": (60, "a"),
    "enemy_spawn_quolmar_6": (61, "ab"),
    "enemy_spawn_lonmere": (68, "abc"),
    "enemy_spawn_morvak_1": (70, "a"),
}

# What each wave creates: spawner, wave, object, x, y.
WAVES = [
    ('enemy_spawn_presklin_area_1', 'a', 'enemy_spawn_trigger_b', 366, 186),
    ('enemy_spawn_presklin_area_1', 'b', 'obj_hurlok_l', 526, 190),
    ('enemy_spawn_presklin_area_1', 'b', 'obj_tuskard_r', 582, 188),
    ('enemy_spawn_presklin_area_2', 'End Step', 'obj_hurlok_throw_stat_r', 94, 76),
    ('enemy_spawn_presklin_area_3', 'a', 'obj_tuskard_r', 127, 184),
    ('enemy_spawn_presklin_area_3', 'b', 'enemy_spawn_trigger_c', 284, 140),
    ('enemy_spawn_presklin_area_3', 'c', 'obj_tuskard_throw_stat_r', 92, 186),
    ('enemy_spawn_presklin_area_3', 'c', 'obj_tuskard_r', 127, 184),
    ('enemy_spawn_presklin_area_4', 'a', 'obj_tuskard_throw_stat_l', 280, 170),
    ('enemy_spawn_presklin_area_4', 'a', 'obj_tuskard_l', 240, 168),
    ('enemy_spawn_dashvel_area_1', 'Create', 'enemy_spawn_trigger_a', 576, 58),
    ('enemy_spawn_dashvel_area_1', 'Create', 'enemy_spawn_trigger_b', 420, 156),
    ('enemy_spawn_dashvel_area_1', 'Create', 'enemy_spawn_trigger_c', 792, 168),
    ('enemy_spawn_dashvel_area_1', 'a', 'obj_axescale_r', 276, 86),
    ('enemy_spawn_dashvel_area_1', 'a', 'obj_axescale_l', 672, 58),
    ('enemy_spawn_dashvel_area_1', 'b', 'obj_gryfel_r', 222, 30),
    ('enemy_spawn_dashvel_area_1', 'b', 'obj_gryfel_l', 824, 110),
    ('enemy_spawn_dashvel_area_1', 'c', 'obj_gryfel_r', 634, 74),
    ('enemy_spawn_dashvel_area_1', 're-arm', 'enemy_spawn_trigger_a', 576, 58),
    ('enemy_spawn_dashvel_area_1', 're-arm', 'enemy_spawn_trigger_b', 420, 156),
    ('enemy_spawn_dashvel_area_1', 're-arm', 'enemy_spawn_trigger_c', 792, 168),
    ('enemy_spawn_ewk_area_1', 'a', 'obj_eyecrawler_l', 518, 43),
    ('enemy_spawn_quillmere_2', 'a', 'obj_hurlok_r', 107, 646),
    ('enemy_spawn_caldry_1', 'a', 'obj_gryfel_l', 424, 112),
    ('enemy_spawn_caldry_1', 'b', 'obj_gryfel_l', 928, 104),
    ('enemy_spawn_caldry_2', 'a', 'obj_tuskard_walk_throw_l', 336, 129),
    ('enemy_spawn_caldry_2', 'b', 'flying_enemy_spawn_gryfel_small_left', 332, 277),
    ('enemy_spawn_caldry_2', 'c', 'obj_tuskard_walk_throw_r', 99, 428),
    ('enemy_spawn_caldry_3', 'a', 'flying_enemy_spawn_gryfel_small_left', 672, 20),
    ('enemy_spawn_qfish_2', 'a', 'flying_enemy_spawn_duskbat_left', 640, 32),
    ('enemy_spawn_qfish_2', 'a', 'obj_autodoor_area_2_to_area_1', 48, 128),
    ('enemy_spawn_qfish_2', 'b', 'flying_enemy_spawn_duskbat_left', 1104, 88),
    ('enemy_spawn_qfish_3', 'a', 'obj_hurlok_throw_stat_r', 107, 646),
    ('enemy_spawn_qfish_3', 'b', 'flying_enemy_spawn_quillmere_left', 344, 336),
    ('enemy_spawn_qfish_3', 'c', 'flying_enemy_spawn_quillmere_right', 48, 96),
    ('enemy_spawn_qfish_5', 'a', 'flying_enemy_spawn_quillmere_right', 648, 688),
    ('enemy_spawn_qfish_5', 'a', 'flying_enemy_spawn_quillmere_left', 336, 400),
    ('enemy_spawn_qfish_5', 'b', 'flying_enemy_spawn_vimbles_left', 328, 48),
    ('enemy_spawn_qfish_5', 'b', 'flying_enemy_spawn_vimbles_right', 72, 216),
    ('enemy_wcaves_1', 'a', 'obj_frostbrute_throw_stat_l', 275, 187),
    ('enemy_wcaves_1', 'a', 'flying_enemy_spawn_ghoulkin_right', 72, 32),
    ('enemy_wcaves_2', 'a', 'enemy_spawn_trigger_b', 200, 80),
    ('enemy_wcaves_2', 'b', 'obj_frostbrute_throw_stat_r', 84, 198),
    ('enemy_wcaves_2', 'c', 'flying_enemy_spawn_ghoulkin_right', 72, 192),
    ('enemy_wcaves_4', 'a', 'flying_enemy_spawn_ghoulkin_left', 320, 64),
    ('enemy_wcaves_4', 'b', 'obj_frostbrute_throw_stat_r', 467, 166),
    ('enemy_spawn_fdolv1', 'a', 'obj_ironhulk_l', 1029, 53),
    ('enemy_spawn_fdolv2', 'a', 'flying_enemy_spawn_gryfel_small_left', 320, 72),
    ('enemy_spawn_fdolv3', 'a', 'obj_stoneguard_l', 328, 103),
    ('enemy_spawn_fdolv3', 'a', 'obj_stoneguard_r', 122, 178),
    ('enemy_spawn_fdolv4', 'a', 'flying_enemy_spawn_gryfel_small_right', 24, 24),
    ('enemy_spawn_fdolv4', 'a', 'flying_enemy_spawn_gryfel_small_left', 360, 24),
    ('enemy_spawn_fdolv4', 'a', 'obj_stoneguard_l', 300, 180),
    ('enemy_spawn_fdolv5', 'a', 'obj_squidlet_l', 275, 172),
    ('enemy_spawn_brassgar_3', 'a', 'obj_ironhulk_r', 410, 63),
    ('enemy_spawn_quolmar_2', 'a', 'obj_cragsaurs_r', 105, 62),
    ('enemy_spawn_quolmar_3', 'a', 'obj_stingwing_red_r', 24, 96),
    ('enemy_spawn_quolmar_5', 'a', 'obj_stingwing_purple_l', 696, 56),
    ('enemy_spawn_quolmar_6', 'a', 'flying_enemy_spawn_gryfel_small_left', 328, 216),
    ('enemy_spawn_quolmar_6', 'b', 'flying_enemy_spawn_gryfel_small_right', 64, 88),
    ('enemy_spawn_quolmar_6', 'b', 'flying_enemy_spawn_gryfel_small_right', 88, 56),
    ('enemy_spawn_lonmere', 'a', 'obj_fenfolk_r', 408, 184),
    ('enemy_spawn_lonmere', 'b', 'obj_fenfolk_r', 556, 183),
    ('enemy_spawn_lonmere', 'b', 'flying_enemy_spawn_gryfel_small_left', 1056, 72),
    ('enemy_spawn_lonmere', 'c', 'obj_fenfolk_r', 710, 192),
    ('enemy_spawn_lonmere', 'c', 'obj_tuskard_walk_throw_l', 963, 165),
    ('enemy_spawn_lonmere', 'c', 'obj_tuskard_walk_throw_l', 1012, 165),
    ('enemy_spawn_morvak_1', 'a', 'obj_cryptwisps_l', 512, 112),
    ('enemy_spawn_morvak_1', 'a', 'obj_cryptwisps_l', 712, 120),
    ('enemy_spawn_morvak_1', 'a', 'obj_fenfolk_l', 752, 216),
    ('enemy_spawn_morvak_1', 'a', 'obj_fenfolk_l', 585, 177),
]

# How a wave departs from "released once no trigger of its own letter is left": the trigger it
# waits on and the wave that must have come first (that wave makes its trigger); for a spawner's
# End Step, the kind whose end it waits on.
WAVE_RULES = [
    # spawner, wave, trigger, after, watches
    ("enemy_spawn_presklin_area_1", "b", "b", "a", None),
    ("enemy_spawn_presklin_area_2", "End Step", None, None, "obj_hurlok_throw_stat_l"),
    ("enemy_spawn_presklin_area_3", "c", "c", "b", None),
    ("enemy_wcaves_2", "b", "b", "a", None),
    ("enemy_wcaves_4", "b", "a", None, None),
]

# Wave creations made only while no instance of their object exists.
WAVE_ONLY_IF_NONE = {("enemy_spawn_qfish_2", "obj_autodoor_area_2_to_area_1")}

# ---- What the game's code does at these places (tools/island/export.py writes them into
# game/common/island_tables.hpp, the rows the game runs on) ------------------------------------

# What a door does besides the room change (its place in the door step is the game's).
DOOR_EFFECTS = {
    "obj_door_to_dashvel_from_shop": "shop_reset",
    "obj_door_quolmar_area_6_to_area_7": "quolmar_cs",
    "obj_door_ostrel_area_4_to_area_5": "ostrel_cs",
}

# The texture group each face loads when its region is entered.
FACE_TEXTURE_GROUPS = {
    "obj_face_presklin": "txg_presklin",
    "obj_face_dashvel": "txg_dashvel",
    "obj_face_emberwick": "txg_emberwick",
    "obj_face_ashmere": "txg_ashme_lake",
    "obj_face_fortress_dolvane": "txg_fdolv",
    "obj_face_morvaks_lair": "txg_morvak",
    "obj_face_quolmar": "txg_quolmar",
    "obj_face_quibbard_bazaar": "txg_quibbard",
    "obj_face_lonmere": "txg_lonmr",
    "obj_face_ostrel": "txg_ostrel",
    "obj_face_brassgar": "txg_brassgar",
    "obj_face_wexmoor_caves": "txg_wexmoor",
    "obj_face_wrenscar": "txg_wrensk",
    "obj_face_quillmere_falls": "txg_quillmere",
    "obj_face_caldry_lighthouse": "txg_caldry",
}

# Unlocking exits, chain by chain: object, the region it returns from, the region whose face its
# first strike opens (None: the end of its chain), and the Steps after its creation during which
# it does nothing.
UNLOCK_EXITS = [
    ("obj_tt_presklin_wunlock_to_map", "presklin", "caldry", 0),
    ("obj_tt_caldry_wunlock_to_map", "caldry", "ashmere", 0),
    ("obj_tt_firestone_wunlock_to_map", "ashmere", "wrenscar", 30),
    ("obj_tt_wrensk_wunlock_to_map", "wrenscar", "ostrel", 0),
    ("obj_tt_ostrel_wunlock_to_map", "ostrel", "lonmere", 0),
    ("obj_tt_emberwick_wunlock_to_map", "emberwick", "quillmere", 0),
    ("obj_tt_quillmere_wunlock_to_map", "quillmere", "wexmoor", 0),
    ("obj_tt_wexmoor_wunlock_to_map", "wexmoor", "fdolv", 0),
    ("obj_tt_fdolv_wunlock_to_map", "fdolv", "morvak", 0),
    ("obj_tt_dashvel_wunlock_to_map", "dashvel", "quibbard", 0),
    ("obj_tt_quibbard_wunlock_to_map", "quibbard", "brassgar", 0),
    ("obj_tt_brassgar_wunlock_to_map", "brassgar", "quolmar", 0),
    ("obj_tt_quolmar_wunlock_to_map", "quolmar", None, 0),
]
# The region on whose stored map point a new game puts the cursor.
START_REGION = "presklin"

# Regions whose exits also clear the shop's cutscene flag.
SHOP_REGIONS = ("dashvel",)

# Keys: object, the flag its strike sets for good (the flag of its doors), the name of its
# waiting counter ("" for none), and whether it waits while a death puff is in the room.
KEYS = [
    ("obj_key_presklin_area_5", "presklin_area_5_key", "", False),
    ("obj_key_ewick_area_1_1", "emberwick_area_2_key", "", False),
    ("obj_key_ewick_area_1_2", "emberwick_area_4_key", "spawn_clock", False),
    ("obj_key_clhouse_area_1", "caldry_lighthouse_area_2_key", "", False),
    ("obj_key_qffalls_area_5", "quillmere_falls_area_7_key", "", False),
    ("obj_key_fdolv_area_3", "fortress_dolvane_area_4_key", "", False),
    ("obj_key_qbzr_area_4", "quibbard_bazaar_area_5_key", "", True),
    ("obj_key_wscar_area_1", "wrenscar_area_2_key", "", False),
    ("obj_key_quolmar_area_2", "quolmar_area_3_key", "spawn_timer", False),
    ("obj_key_ostrel_area_3", "ostrel_area_4_key", "", False),
    ("obj_key_morvak_area_6", "morvaks_lair_area_7_key", "", False),
]
