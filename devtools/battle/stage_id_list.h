#pragma once

#include <string>

// The game's stage ids in runs, as a tool's refusal of another id names them
// ("0-6, 10-18, 30-38").
std::string StageIdList();
