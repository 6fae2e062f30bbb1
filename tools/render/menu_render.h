#pragma once

#include <string>
#include <vector>

// velmora-render menu MENU OUT.png [--stage S] [--frames N]: a battle menu open over stage S
// (0 by default), as the game shows it N frames (1 to 20, by default 20: fully slid in)
// after it was opened, drawn with the built archives beside the tool. MENU is pause (a versus
// battle), pauseStory, pausePractice (one story stage), practice, config, continue or end.
// `words` follow the command's name; returns the tool's exit code.
int RenderMenu(const std::vector<std::string>& words);
