#pragma once

#include <string>
#include <vector>

// velmora-render scenario FILE OUT_DIR [--frames N] [--advance-every N]: the scenario script
// FILE (read from the disk) played over a battle of Tavren against Tavren, stopped after its
// intro, with the built archives beside the tool mounted. As after a versus match, the
// characters "win" (slot 0) and "lose" (slot 1) stand ready, so a win quote plays as it
// starts. Advance (button 1) is pressed every N frames (30 by default); the frame shown
// just before each press is written to OUT_DIR/<name of FILE>_<frame, six digits>.png. The
// run ends with the script or after the given frames (600 by default). OUT_DIR is made once
// the battle stands ready. `words` follow the command's name; returns the tool's exit code.
int RenderScenario(const std::vector<std::string>& words);
