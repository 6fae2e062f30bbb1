#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes an opaque RGB PNG of ARGB pixels (top row first); false when the file cannot be
// written.
bool WritePng(const std::string& path, const std::vector<uint32_t>& argb, int width, int height);
