#pragma once

#include <cstdint>
#include <string>

// Whether the game has a scene for `id`: a run waiting for one it has not would never go on.
bool IsGameScene(int64_t id);

// The ids the game has a scene for, runs joined: "0-3, 5, 6, 8-16, 20".
std::string GameSceneIds();
