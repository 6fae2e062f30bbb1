#pragma once

// The game system's part of every game-loop tick, before the scene: keyboard state,
// keyboard and joystick managers, the menu cluster, the screen overlay, the menu stack.
void UpdateSystem();
// After the scene: the screen overlay, then the menu stack; false when a drawing pass
// could not begin.
bool RenderOverlay();

// While recording: writes the replay file named after the two players (the netplay
// object's names in network play, else the profiles' display names). True only when the
// file was written.
bool SaveReplayIfRecording();
