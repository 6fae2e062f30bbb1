#pragma once

#include <cstdint>
#include <string_view>

// The stage a scenario script's opening sets: the argument of its first Stage command
// before its first End, or -1 when the opening sets none or the script cannot be read. It
// reads the file and nothing else (no scenario player, no stage), so a loader job can look
// ahead with it while a scene plays.
std::int32_t ReadOpeningStage(std::string_view path);
// The same for a script held in memory.
std::int32_t FindOpeningStage(std::string_view text);
