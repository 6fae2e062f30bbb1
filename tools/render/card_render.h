#pragma once

#include <string>
#include <vector>

// velmora-render cards FOLDER OUT.png: the card list of a character folder (or "common")
// from the built archives beside the tool: every card's picture at half size with its row
// of the name texture, in rows of four clear of the card banners of both sides (the left
// one as it settles at frame 30, the right one risen at frame 80 with a system card); a
// list longer than the screen holds makes the picture taller than 480 rows. Any other folder
// is refused. `words` follow the command's name; returns the tool's exit code.
int RenderCards(const std::vector<std::string>& words);
