#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/battle_effects.h"

// Every effect id that runs a program; a stress run spawns among them.
const std::vector<std::int32_t>& ProgrammedEffectIds();

// A battle-effects manager over a pattern file made in memory: every programmed id plays a
// one-part sequence of one-tick frames (between 8 and 40, some looping), 256 objects built.
std::unique_ptr<CEffectManager<EffectObject>> MakeSoakEffects();

// One frame of random effect traffic: up to three effects of random ids at random places
// (all drawn from the shared generator), then the manager's update pass.
void RunSoakFrame(CEffectManager<EffectObject>& effects);
