#pragma once

#include <cstdint>
#include <memory>

#include "battle/stage/background_base.h"

// Builds the background of a stage id; an id without an entry builds the plain background
// of stage 0. Runs on the background manager's loader thread as well as the game thread.
std::unique_ptr<BackgroundBase> MakeStageBackground(std::int32_t stage);

// Whether the id names one of the game's stages (one with an entry above): tools refuse any
// other id rather than play it as stage 0.
bool IsStageId(std::int32_t stage);
