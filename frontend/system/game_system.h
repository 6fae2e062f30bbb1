#pragma once

#include <cstdint>

#include "battle/match_settings.h"
#include "engine/scene/iscene.h"

// The game modes a battle runs in.
enum GameMode : int32_t {
    kGameModeStory = 0,
    kGameModeArcade = 1,
    kGameModeVersusComputer = 2,
    kGameModeVersusPlayer = 3,
    kGameModeNetworkHost = 4,
    kGameModeNetworkClient = 5,
    kGameModeSpectator = 6,
    kGameModeStoryStage = 7,
    kGameModePractice = 8,
};

// Whether the battle is recorded: 0 not, 1 recorded to a replay, 2 replay playback or
// spectating (progress does not change).
enum ReplayMode : int32_t {
    kReplayOff = 0,
    kReplayRecording = 1,
    kReplayPlayback = 2,
};

// The scene a menu asks for and the game mode that goes with it.
struct SceneRequest {
    SceneId scene = 22;
    int32_t mode = 0;
};
constexpr SceneId kNoSceneRequest = 22;

// The game-system state: one global instance, owned by the game thread. The loader
// thread reads the game mode and the match settings while a job runs; the scenes do not
// change them meanwhile.
int32_t GetGameMode();
int32_t GetReplayMode();
void SetReplayMode(int32_t mode);
// Only StartBattle sets the game mode; tests use this too.
void SetGameMode(int32_t mode);

SceneRequest* GetSceneRequest();
// Back to "none" (22).
void ClearSceneRequest();

MatchSettings* GetMatchSettings();
