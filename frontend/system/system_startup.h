#pragma once

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/player_file_saves.h"

// Fills the game-system state once at start-up: tables, keyboard state and input
// managers, the "profile" and "replay" folders, settings and profiles, progress, the
// window mode and the volumes; the menu kit, the cards and the sprite effect are queued as
// start-up steps (startup_steps.h), run after the first frame. When a folder cannot be
// created it says so and ends the game (the fatal error), before any further step.
void InitSystem();
// Whether InitSystem ran to its end (ShutdownSystem saves nothing otherwise).
bool IsSystemInitialised();
// Loader job 1: the number font, the 128 system sounds, then the battle system.
void LoadSystemData();
// Undoes InitSystem and saves progress and settings, after the scenes are gone.
void ShutdownSystem();

// The settings file, then both profiles (each from its file named in the settings, else
// its default file, else defaults saved under the default file).
void LoadProfiles();
// Both profiles again from their own file names, else as LoadProfiles; for a menu's frame,
// defaults are written on the saving thread.
void ReloadProfiles();
// The profiles' file names into the settings, then the settings file queued for the saving
// thread (player_file_saves.h); the ticket tells when it is written and whether it failed.
SaveTicket SaveConfig();
// The settings a first run saves: the defaults, with each seat on the default profile file it
// fell back to (the defaults name files a first run does not have).
ConfigData FirstRunSettings();
