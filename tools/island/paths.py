"""Where the island's generators read the game and write their files, relative to the
repository's root: one place to change when a file moves."""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# written by tools/make_rooms.py
ROOMS_DIR = "data/rooms"
GAME_HEADER = "game/common/island_tables.hpp"   # the game's island rows
WAVES_HEADER = "game/enemies/wave_table.hpp"    # the room waves
POINTS_HEADER = "tests/data/island_points.hpp"  # the points the data checker holds the rooms to

# read: the sprite table (written by tools/make_sprites.py) and the game's tables of kinds
SPRITE_TABLE = "data/sprites/sprites.txt"
OBJECT_TABLE = "game/objects.cpp"
ENEMY_SOURCES = "game/enemies"                  # the kinds' rows, one table a family
GROUND_BEHAVIOURS = "game/common/enemy_kinds.hpp"
FLIGHT = "game/common/flight.hpp"              # how a flyer turns about the hero
HAZARDS = "game/hazards/hazards.cpp"            # the hazards' speeds
HAZARD_SPAWNERS = "game/hazards/spawners.cpp"   # the hazards each spawner releases


def path(relative):
    return os.path.join(ROOT, relative)
