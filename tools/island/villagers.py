"""The villagers in their rooms, and the turn markers that bound the walkers' ways.

Each stands where its conversations happen: Jorla by the first house of Presklin, Emrit in
presklin_area_6, the fish lady and Ressa with his crab on Emberwick's shore, Iseth and Tessik at
the Caldry lighthouse, Fentiro in the bazaar, the smith's family in Wrenscar and Sorvik in
Quolmar. A villager stands on flat ground, clear of doors, ladders and arrival points; a walker
gets a marker at each end of a stretch of flat ground around it, so that it turns before it meets
a wall, a ladder, a door or a drop.
"""

from .builder import Listed, TILE

NPC_ORIGIN, NPC_SIZE = (16, 16), (32, 32)   # the villagers' 32x32 pictures, box to the bottom row
NPC_BOX = 16                                 # the width of their box
MARKER = 16                                  # the turn marker's size, origin at its top left

# room -> (object, where across the room's width, walks[, the creation code that removes it])
ROOM_VILLAGERS = {
    7: [("obj_npc_jorla", 0.6, False)],
    11: [("obj_npc_emrit", 0.5, False)],
    13: [("obj_npc_fish_lady", 0.35, True)],
    14: [("obj_npc_ressa", 0.4, True), ("obj_npc_ressas_crab", 0.55, False)],
    23: [("obj_npc_iseth", 0.5, False)],
    25: [("obj_npc_tessik", 0.5, True)],
    47: [("obj_npc_fentiro", 0.5, True)],
    54: [("obj_npc_dovrins_daughter", 0.5, False)],
    55: [("obj_npc_dovrin", 0.5, False), ("obj_dovrin_chains", 0.5, False)],
    58: [("obj_npc_sorvik", 0.5, False)],
    # the fairies start level with a hero on the ground, each drifting its own way
    29: [("obj_npc_fairy_a", 0.35, False), ("obj_npc_fairy_b", 0.65, False)],
    32: [("obj_npc_crone", 0.5, False)],
    36: [("obj_npc_ilvane", 0.5, False)],
    # the ending's room, beyond the last boss's key door: the princess, and the gong on her
    76: [("obj_npc_ardwyn", 0.6, False), ("obj_ardwyn_gong", 0.6, False)],
    # Pelgan keeps the shop beyond its counter; his goods lie between the door and it
    17: [("obj_npc_pelgan", 0.8, True)],
    # the wizard's visits, each but the lake shore's over once the story has passed it
    18: [("obj_npc_yarsim", 0.5, True, "gone_if_bell")],
    21: [("obj_npc_yarsim", 0.5, True)],
    43: [("obj_npc_yarsim", 0.5, True, "gone_if_qbzr_area_5_key")],
    49: [("obj_npc_yarsim", 0.5, True, "gone_if_winged_helmet")],
    59: [("obj_npc_yarsim", 0.5, True, "gone_if_book_of_velmora")],
    63: [("obj_npc_yarsim", 0.5, True, "gone_if_crystal_of_vision")],
    69: [("obj_npc_yarsim", 0.5, True, "gone_if_lantern_of_vision")],
}
SHOP_ROOM = 17
SHOP_GOODS = ("obj_shop_lamp_oil", "obj_shop_rope", "obj_shop_bombs")
GOODS_NEAR, GOODS_GAP = 0.3, 32  # the first near this fraction of the width, the rest this apart
GOOD_LIFT = 16  # a good's centre this far above the floor, where the sword strikes
WALK_HALF = 144   # a walker's way reaches at most this far either side of where it stands
WALK_MIN = 48     # ... and at least this far, or it stands still between its markers
START_IN = 32   # its start lies this far inside either end of its way
# placed where another already stands: the chains hang on the smith; the unseen gong lies on the
# princess, so the swing a player aims at her rings it
SHARES_SPOT = {"obj_dovrin_chains": "obj_npc_dovrin", "obj_ardwyn_gong": "obj_npc_ardwyn"}
DOOR_GAP = 40     # its way ends this far from a door or an arrival point


def walk_way(room, x, floor, blocked):
    """The columns of flat, free ground on the walker's floor around x: (first, last)."""
    r = floor // TILE

    def free(c):
        return (room.cell(c, r) in "=#" and c not in room.reserved
                and all(room.cell(c, rr) == "." and (c, rr) not in room.ramp_cells
                        for rr in range(r - 3, r))
                and not any(abs(c * TILE + TILE // 2 - bx) < DOOR_GAP for bx in blocked))

    c = x // TILE
    lo = hi = c
    while lo - 1 >= 2 and free(lo - 1) and (c - lo + 1) * TILE <= WALK_HALF:
        lo -= 1
    while hi + 1 <= room.cols - 3 and free(hi + 1) and (hi + 1 - c) * TILE <= WALK_HALF:
        hi += 1
    return lo, hi


def spot_for(room, near_x, avoid, arrivals, walks):
    """Flat ground near near_x for a villager; a walker takes, of the spots across the room, the
    one with the longest way (the nearer of two as long). A crowded room may leave room for the
    villager's own box only."""
    width = room.cols * TILE
    for need in (NPC_SIZE[0], NPC_BOX):
        spot = room.free_spot(near_x, need, avoid)
        if spot:
            break
    if not spot or not walks:
        return spot, None
    best = None
    for near in range(0, width, 2 * TILE):
        s = room.free_spot(near, NPC_SIZE[0], avoid)
        if not s or abs(s[0] - near) > 2 * TILE:
            continue
        lo, hi = walk_way(room, s[0], s[1], arrivals)
        score = (min(hi - lo + 1, 2 * WALK_HALF // TILE), -abs(s[0] - near_x))
        if best is None or score > best[0]:
            best = (score, s, (lo, hi))
    return (best[1], best[2]) if best else (spot, walk_way(room, spot[0], spot[1], arrivals))


def place_goods(rf, room, width, anchors, avoid, notes):
    """The shop's goods in a row on flat ground, clear of the door the hero comes in by."""
    far = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    near = int(width * GOODS_NEAR)
    for obj in SHOP_GOODS:
        spot = room.free_spot(near, TILE, avoid, GOODS_GAP, far=far, far_gap=2 * TILE)
        if not spot:
            notes.append(f"{obj}: no free ground")
            continue
        rf.instances.append(Listed(obj, spot[0], spot[1] - GOOD_LIFT))
        avoid.append(spot[0])
        near = spot[0] + GOODS_GAP


def place_villagers(rf, room, number, anchors, avoid, notes):
    width = room.cols * TILE
    arrivals = [a.x for a in anchors if a.kind in ("door", "arrival")]
    spots = {}
    if number == SHOP_ROOM:
        place_goods(rf, room, width, anchors, avoid, notes)
    for obj, frac, walks, *code in ROOM_VILLAGERS.get(number, []):
        host = SHARES_SPOT.get(obj)
        if host in spots:
            shared = Listed(obj, *spots[host])
            if obj == "obj_dovrin_chains":
                # listed before the smith, so that a strike with the fire diamond breaks them
                # before he would speak
                smith = next(i for i, li in enumerate(rf.instances) if li.obj == host)
                rf.instances.insert(smith, shared)
            else:
                rf.instances.append(shared)
            continue
        spot, way = spot_for(room, int(width * frac), avoid, arrivals, walks)
        if not spot:
            notes.append(f"{obj}: no free ground")
            continue
        x, floor = spot
        if way:
            # it starts off its markers, or it would turn at once and walk into the way's end
            x = max(way[0] * TILE + START_IN, min(x, (way[1] + 1) * TILE - START_IN))
        spots[obj] = (x, floor - (NPC_SIZE[1] - NPC_ORIGIN[1]))
        rf.instances.append(Listed(obj, *spots[obj], {"code": code[0]} if code else {}))
        avoid.append(x)
        if not way:
            continue
        lo, hi = way
        if (hi - lo + 1) * TILE < 2 * WALK_MIN:
            notes.append(f"{obj}: only {(hi - lo + 1) * TILE} pixels of way in room {number}")
        # a marker just inside each end: the walker's box enters it before the end of the way
        rf.instances.append(Listed("obj_turn_marker", lo * TILE, floor - MARKER))
        rf.instances.append(Listed("obj_turn_marker", (hi + 1) * TILE - MARKER, floor - MARKER))
        avoid.extend((lo * TILE, (hi + 1) * TILE))
        room.villager_ways.append((lo * TILE, (hi + 1) * TILE, floor))
