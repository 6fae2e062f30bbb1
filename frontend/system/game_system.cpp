/*
 * Keeps the game-wide state behind accessors. The two modes are atomic and can be read from the
 * loader thread; the request and the match settings are handed out as plain pointers without a
 * lock.
 */
#include "frontend/system/game_system.h"

#include <atomic>

namespace {

std::atomic<int32_t> gameMode{kGameModeStory};
std::atomic<int32_t> replayMode{kReplayOff};
SceneRequest sceneRequest;
MatchSettings matchSettings;

}  // namespace

int32_t GetGameMode() {
    return gameMode;
}

int32_t GetReplayMode() {
    return replayMode;
}

void SetReplayMode(int32_t mode) {
    replayMode = mode;
}

void SetGameMode(int32_t mode) {
    gameMode = mode;
}

SceneRequest* GetSceneRequest() {
    return &sceneRequest;
}

void ClearSceneRequest() {
    sceneRequest = SceneRequest{};
}

MatchSettings* GetMatchSettings() {
    return &matchSettings;
}
