#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/databuild/built_file.h"

// The portraits the dialogue scripts show beside a speaker's lines: the faces "normal",
// "smile", "angry" and "down" as "data/character/<folder>/stand/<face>.bmp", a bust of
// 240 x 360 hung from its bottom centre, in the fighter's hair and coat colours (RGB).
void AddScenarioPortraits(const std::string& folder, uint32_t hair, uint32_t coat,
                          std::vector<BuiltFile>* out);
