#pragma once

#include "frontend/playerdata/player_file_saves.h"

// The game system's part of every game-loop tick, before the scene: keyboard state,
// keyboard and joystick managers, the menu cluster, the screen overlay, the menu stack.
void UpdateSystem();
// After the scene: the screen overlay, then the menu stack; false when a drawing pass
// could not begin.
bool RenderOverlay();

// While recording: queues the replay file named after the two players (the netplay
// object's names in network play, else the profiles' display names) for the saving thread.
// The ticket reads as failed when not recording or nothing could be queued.
SaveTicket SaveReplayIfRecording();
