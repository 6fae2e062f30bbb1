#pragma once

#include <string>

// velmora-render deck FOLDER OUT_DIR: the deck editor drawn on the built archives beside the
// tool with each card of a list selected, as OUT_DIR/<card id>.png: a playable fighter's
// skill and spell lists, or the common list for "common". Every card is owned, so the list
// rows show their names. Any other folder (the story boss's too: no profile keeps decks for
// him) is refused with one line and exit code 2.
// Returns the exit code.
int RenderDeck(const std::string& folder, const std::string& out_dir);
