#pragma once

class IReplayServices;

// The game system's side of the replay recorder: its keyboard tracker and network state
// for the function keys, and the replay files for code below the front end.
IReplayServices* GetSystemReplayServices();
