#pragma once

#include <string>

class IFade;
class IFrameObserver;
class ISceneManager;

// What a test may hand the entry function in place of the game's own parts.
struct EntryOptions {
    ISceneManager* scene_manager = nullptr;    // null: the game's own; owned from here on
    IFade* fade = nullptr;                     // owned from here on
    std::string instance_lock_folder;          // empty: the program's folder
    IFrameObserver* frame_observer = nullptr;  // not owned
};

// The game: guards against a second copy, opens the window, mounts the archives and runs
// the application until the game ends. Returns the process's exit code: 1 when another
// copy runs, there is no display, the window cannot be opened, the start-up fails or a
// fatal error ends the game; else 0.
int VelmoraMain(EntryOptions options = {});
