"""How the ground enemies that a room places keep apart from the hero's arrivals and each
other (each room's enemies stand in its record, records.py)."""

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
