"""Sizes, origins and boxes of the sprites that the room builder has to know about.

The room builder and the sprite maker share these numbers: an arrival point, a door or an
enemy lands where it does because of the box that its sprite gives it. All boxes are in
sprite pixels, inclusive, as in the sprite table.
"""

TILE = 16
SCREEN_W, SCREEN_H = 384, 240
WIDE_W = 430

# The hero: a 32x32 figure with its origin at the centre. Its feet are the bottom row of the
# box, 15 pixels below the origin, so a hero standing on ground whose top is G has y = G - 16.
HERO_SIZE = (32, 32)
HERO_ORIGIN = (16, 16)
HERO_BOX = (10, 2, 21, 31)          # mask 354 and every figure of the hero
HERO_CONTACT_BOX = (10, 2, 21, 31)  # 355, standing contact box
HERO_CROUCH_BOX = (10, 14, 21, 31)  # 356, crouching contact box

# Ground enemies and villagers share the hero's frame so that a point given for them lands
# the same way.
WALKER_SIZE = (32, 32)
WALKER_ORIGIN = (16, 16)
WALKER_BOX = (8, 4, 23, 31)

# Turn markers: 16x16, origin at the top left.
MARKER_SIZE = 16

# Doors: 32 wide, 48 high, origin at the middle of the bottom edge, so a door placed at
# (x, G) stands on ground G and covers the points x-16..x+15, G-48..G-1.
DOOR_SIZE = (32, 48)
DOOR_ORIGIN = (16, 48)

# Region exits (the travel objects back to the map): a 32x32 marker centred on its point.
EXIT_SIZE = (32, 32)
EXIT_ORIGIN = (16, 16)

# Boulders: 48x64 standing on the ground with the door's origin, so that a boulder placed at
# a door's position covers that door; higher than a jump, so one also closes a way.
BOULDER_SIZE = (48, 64)
BOULDER_ORIGIN = (24, 64)

# Keys: 16x16, centred.
KEY_SIZE = (16, 16)
KEY_ORIGIN = (8, 8)

# Trigger markers: 32x32, centred; the hero has to overlap them.
TRIGGER_SIZE = (32, 32)
TRIGGER_ORIGIN = (16, 16)

# Flying enemies and the hydrake's heads: 32x24, centred.
FLYER_SIZE = (32, 24)
FLYER_ORIGIN = (16, 12)
FLYER_BOX = (4, 4, 27, 19)

# Bosses: 48x48, centred, the box down to the bottom row.
BOSS_SIZE = (48, 48)
BOSS_ORIGIN = (24, 24)
BOSS_BOX = (6, 4, 41, 47)
# Dashvel stands with its origin 18 rows below its top: the fortress's trap makes it at a fixed
# point (y 178) and it does not fall, so its feet (row 47) must end on a tile's top there (208).
DASHVEL_ORIGIN = (24, 18)
# The two bosses that stand still are drawn larger: the hydrake's necks and heads, the cinderwyrm
# lying at length. Their frames hold the 48x48 frame's box about the origin, so they stand and
# are struck where that frame put them.
BIG_BOSSES = {"obj_hydrake": ((80, 64), (40, 40)), "obj_fd_cinderwyrm": ((64, 48), (32, 24))}


def boss_frame(obj):
    """The size, origin and box of the sprites of boss object obj."""
    if obj in BIG_BOSSES:
        size, (ox, oy) = BIG_BOSSES[obj]
        dx, dy = ox - BOSS_ORIGIN[0], oy - BOSS_ORIGIN[1]
        l, t, r, b = BOSS_BOX
        return size, (ox, oy), (l + dx, t + dy, r + dx, b + dy)
    dashvel = obj in ("obj_dashvel_1", "obj_dashvel_2")
    return BOSS_SIZE, DASHVEL_ORIGIN if dashvel else BOSS_ORIGIN, BOSS_BOX

# Rafts: 48x16, centred.
RAFT_SIZE = (48, 16)
RAFT_ORIGIN = (24, 8)

# The world-map cursor: 8x8, centred.
CURSOR_SIZE = (8, 8)
CURSOR_ORIGIN = (4, 4)

# The world map room.
MAP_W, MAP_H = 704, 432


def bottom_offset(size_origin_box):
    """Rows from the origin down to the lowest row of the box."""
    (_w, _h), (_ox, oy), (_l, _t, _r, b) = size_origin_box
    return b - oy


def ceil_to(v, step=TILE):
    return -(-v // step) * step


def floor_for(y, bottom):
    """The first tile boundary below a thing whose box bottom is at y + bottom."""
    return ceil_to(y + bottom + 1)


HERO_BOTTOM = HERO_BOX[3] - HERO_ORIGIN[1]      # 15
WALKER_BOTTOM = WALKER_BOX[3] - WALKER_ORIGIN[1]  # 15
