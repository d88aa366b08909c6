"""The colours and the terrain style of each region.

A region's rooms get its background colour, its terrain style and the colours in which the
sprite maker draws its enemies, villagers, exits and face; the tile set that draws its rooms
(a house, the shop or the lighthouse inside has a look of its own, named in its record) is
in island/tiles.py.
"""

from .builder import Style
from .tiles import LOOKS

# colours as 0xRRGGBB
REGIONS = {
    # key: background, accent (sprite art), terrain style
    "presklin": dict(bg=0x8CC8EC, accent=0x4C9A3C, style=Style(ramps=True, bumps=True)),
    "dashvel": dict(bg=0xF0D49A, accent=0xC07A2C, style=Style(ramps=True, bumps=True)),
    "emberwick": dict(bg=0x7A3A26, accent=0xF08A30, style=Style(ramps=True, pits=True)),
    "ashmere": dict(bg=0x9CC0CC, accent=0x3A7A8C, style=Style(ramps=True)),
    "caldry": dict(bg=0x1E2A4C, accent=0xF0E070, style=Style(bumps=True)),
    "quillmere": dict(bg=0x3E9490, accent=0x70D0F0, style=Style(pits=True, ramps=True)),
    "wexmoor": dict(bg=0x23262E, accent=0x8AA0C0,
                    style=Style(ceiling=True, ramps=True, ramp_char="\\", bumps=True)),
    "fdolv": dict(bg=0x50545E, accent=0xA0A4B0, style=Style(ceiling=True, bumps=True)),
    "quibbard": dict(bg=0xB46484, accent=0xF0C040, style=Style(bumps=True, ramps=True)),
    "brassgar": dict(bg=0x8C6A2C, accent=0xE0B050,
                     style=Style(ceiling=True, ramps=True, ramp_char="\\")),
    "wrenscar": dict(bg=0xA0AEB8, accent=0x5A6A78, style=Style(pits=True, bumps=True)),
    "quolmar": dict(bg=0x3C5A2E, accent=0x90C050, style=Style(ramps=True, pits=True)),
    "ostrel": dict(bg=0xCCDCEC, accent=0x6A8CC0, style=Style(ramps=True, bumps=True)),
    "lonmere": dict(bg=0x284634, accent=0x60A070, style=Style(ramps=True, bumps=True)),
    "morvak": dict(bg=0x3C0E16, accent=0xE04020,
                   style=Style(ceiling=True, pits=True, ramps=True, ramp_char="\\")),
}

def style_for(room_number, region, indoors=False):
    """The region's style, seeded by the room; a room indoors has a ceiling and no pits."""
    base = REGIONS[region]["style"]
    st = Style(**base.__dict__)
    st.seed = room_number
    if indoors:
        st.ceiling = True
        st.pits = False
    return st


def background_for(look, region):
    """The room's clear colour: its look's own (the base of its back wall) or the region's."""
    return LOOKS[look].back_colour or REGIONS[region]["bg"]
