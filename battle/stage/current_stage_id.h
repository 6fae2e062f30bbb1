#pragma once

#include <cstdint>

// The stage id last passed to CBackgroundManager::SetStage; the sky, the weather programs,
// the story battle and fighter code read it.
std::uint8_t GetCurrentStageId();
void SetCurrentStageId(std::uint8_t stage);
