"""The enemy and hazard kinds as the game runs them, read from the game's own tables so that the
generators keep no list of their own: the object table (game/objects.cpp) says which objects are
ground kinds, flyers or flyer spawners, and a ground kind's family; a ground kind's row
(game/enemies/*.cpp) gives its start speed, its projectile and its behaviour, and the behaviours
(game/common/enemy_kinds.hpp) say which of them stand; the hazard tables (game/hazards/) what each
hazard spawner releases and how fast it falls or slides.

A kind with no start speed stands where it is placed; of those, a standing behaviour keeps its
place and facing for good, while the standing squidlet and the gripshade run the turn marker's
rule in their own Step, so a marker under one would set it walking.
"""

import functools
import glob
import os
import re
from dataclasses import dataclass

from . import paths

# The families of the kinds off which the sword glances (the fire kinds that only the snowball
# kills, the ice kinds that only the firestone does).
SWORD_PROOF_FAMILIES = ("par_fire_enemy", "par_ice_enemy")


@dataclass(frozen=True)
class GroundKind:
    name: str
    family: str       # its parent class
    hspd: float       # its start speed: 0 for the kinds that stand
    throwable: str    # the projectile it throws, "" for none
    stands: bool      # a standing behaviour: never walks, whatever meets it

    @property
    def walks(self):
        return self.hspd != 0

    @property
    def throws_as_it_walks(self):
        return self.walks and bool(self.throwable)

    @property
    def sword_proof(self):
        return self.family in SWORD_PROOF_FAMILIES


ROW_FIELD = re.compile(r'\.(\w+) = ("[^"]*"|[^,}]+)')


def fields(row):
    """The designated initialisers of one table row: {field: its text, strings unquoted}."""
    return {k: v.strip().strip('"') for k, v in ROW_FIELD.findall(row)}


def read(relative):
    with open(paths.path(relative), encoding="utf-8") as f:
        return f.read()


@functools.cache
def factories():
    """Every object of the game's object table: name -> the class its factory makes."""
    out = {}
    for line in read(paths.OBJECT_TABLE).splitlines():
        m = re.search(r'\.name = "(\w+)".*\.factory = make<(.+)>\}', line)
        if m:
            out[m.group(1)] = m.group(2)
    if not out:
        raise ValueError(f"{paths.OBJECT_TABLE}: no object rows found")
    return out


@functools.cache
def behaviours_that_stand():
    text = read(paths.GROUND_BEHAVIOURS)
    found = {name: fields(body) for name, body in
             re.findall(r"GroundBehaviour (\w+)\{([^}]*)\}", text)}
    if not found:
        raise ValueError(f"{paths.GROUND_BEHAVIOURS}: no GroundBehaviour found")
    return {name for name, f in found.items() if f.get("stands") == "true"}


@functools.cache
def ground_kinds():
    """name -> GroundKind, for every ground kind of the object table."""
    families = {name: m.group(1) for name, cls in factories().items()
                if (m := re.fullmatch(r"GroundKind<(\w+)>", cls))}
    standing = behaviours_that_stand()
    out = {}
    for source in sorted(glob.glob(os.path.join(paths.path(paths.ENEMY_SOURCES), "*.cpp"))):
        with open(source, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if ".behaviour = &" not in line or line.lstrip().startswith("//"):
                    continue
                row = fields(line)
                name = row.get("name")
                if not name:
                    raise ValueError(f"{source}:{number}: a kind's row without its name")
                if name not in families:
                    raise ValueError(f"{source}: {name} is no ground kind of {paths.OBJECT_TABLE}")
                if name in out:
                    raise ValueError(f"{source}: a second row for {name}")
                out[name] = GroundKind(name, families[name], float(row.get("hspd", 0)),
                                       row.get("throwable", ""),
                                       row["behaviour"].lstrip("&") in standing)
    missing = sorted(set(families) - set(out))
    if missing:
        raise ValueError(f"{paths.ENEMY_SOURCES}: no row for {', '.join(missing)}")
    return out


def lookup(table, name, what):
    try:
        return table[name]
    except KeyError:
        raise KeyError(f"{name} is no {what} of the game's tables") from None


def ground_kind(obj):
    return lookup(ground_kinds(), obj, "ground kind")


@functools.cache
def flying_objects():
    """The flying kinds and the spawners that release them."""
    return frozenset(name for name, cls in factories().items()
                     if cls in ("FlyingKind", "FlyerSpawner"))


def flies(obj):
    return obj in flying_objects()


def releases(obj):
    """A flyer spawner, which releases its kind, rather than a flyer."""
    return factories().get(obj) == "FlyerSpawner"


@functools.cache
def turn_gap():
    """How far past the hero's box a flyer level with him flies before it turns back."""
    m = re.search(r"turn_gap = (\d+)", read(paths.FLIGHT))
    if not m:
        raise ValueError(f"{paths.FLIGHT}: no turn_gap")
    return int(m.group(1))


@functools.cache
def hazard_speeds():
    """hazard spawner -> (hspeed, vspeed) of the first hazard it releases; (0, 0) for the
    fires that leap out of the ground, which no fixed speed moves."""
    speeds = {}
    for line in read(paths.HAZARDS).splitlines():
        row = fields(line)
        if row.get("number", "").endswith("::number"):
            speeds[row["number"][:-len("::number")]] = (float(row.get("hspeed", 0)),
                                                        float(row.get("vspeed", 0)))
    out = {}
    for line in read(paths.HAZARD_SPAWNERS).splitlines():
        row = fields(line)
        if "hazard_a" in row:
            spawner, hazard = row["number"][:-len("::number")], row["hazard_a"][:-len("::number")]
            if hazard not in speeds:
                raise ValueError(f"{paths.HAZARDS}: no row for {hazard}, which {spawner} releases")
            out[spawner] = speeds[hazard]
    if not out:
        raise ValueError(f"{paths.HAZARD_SPAWNERS}: no spawner rows found")
    return out


def hazard_speed(spawner):
    return lookup(hazard_speeds(), spawner, "hazard spawner")
