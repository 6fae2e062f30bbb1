#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"
#include "frontend/scenes/scene_menus.h"

// One entry of the title's main menu: a game mode to start and the scene that follows, or
// a menu to open, or the end of the game.
struct TitleEntry {
    int32_t gameMode;    // -1: no battle
    int32_t replayMode;  // with the game mode
    SceneId next;        // the scene after StartBattle; -1 ends the game
    SceneMenu menu;
};
constexpr int kTitleEntryCount = 12;
constexpr int kTitleQuitEntry = 11;
const TitleEntry& GetTitleEntry(int entry);
// Where the cursor starts: on the replays after a replay playback, else on the entry of
// the game mode last played.
int TitleCursorStart(int32_t gameMode, int32_t replayMode);
