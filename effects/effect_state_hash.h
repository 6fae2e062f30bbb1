#pragma once

#include <cstdint>

#include "effects/battle_effects.h"

// A hash of everything the battle effects carry from frame to frame (every live effect in
// list order, the weather globals and the position of the shared generator). Two runs of a
// battle from the same inputs and seed give the same hash on every frame.
std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects);
