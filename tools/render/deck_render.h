#pragma once

#include <string>
#include <vector>

// velmora-render deck FOLDER OUT_DIR: the deck editor drawn on the built archives beside the
// tool with each card of a list selected, as OUT_DIR/<card id>.png: a playable fighter's
// skill and spell lists, or the common list for "common". Every card is owned, so the list
// rows show their names. Any other folder (the story boss's too: no profile keeps decks for
// him) is refused. OUT_DIR is made once the editor is ready to draw. `words` follow the
// command's name; returns the tool's exit code.
int RenderDeck(const std::vector<std::string>& words);
