// The three save slots: the saved part of the running game moved between the globals and the
// sections "game one", "game two" and "game three" of the settings file. Each call opens and
// closes the file itself; none may run while another access to the file is open.
#pragma once

namespace game {

struct Globals;

// Sets the saved part of g to a new game's: the rows' values, every flag false, no item chosen.
void new_game(Globals& g);

// Write the running game into slot one, two or three and record the slot in "last_sslot".
void gameone_save();
void gametwo_save();
void gamethree_save();

// Read slot one, two or three back into the globals; a missing key (or slot) gives the new
// game's value. Flags come back as the texts "1"/"0". Nothing is written, "last_sslot" included.
void gameone_load();
void gametwo_load();
void gamethree_load();

// The same by slot number (1, 2 or 3), for callers that hold one; another number does nothing.
void save_slot(int slot);
void load_slot(int slot);

} // namespace game
