#pragma once

#include <cstdint>

// The version stamp written into the settings, progress and replay files: 210, or
// 210 + 0x10000 while the predecessor game's archives are absent (limited data mode).
constexpr uint32_t kDataVersionFull = 210;
constexpr uint32_t kDataVersionLimited = 210 + 0x10000;

uint32_t DataVersionStamp();
