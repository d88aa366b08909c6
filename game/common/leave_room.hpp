// Leaving the room: a hero whose box lies wholly outside the room is not killed; the game fades
// back to the world map on the region's place with full health and three continues. The hero's
// Outside Room event calls this, with the hero as the running instance.
#pragma once

namespace game {

void scr_oob_fix();

} // namespace game
