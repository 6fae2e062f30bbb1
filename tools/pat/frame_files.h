#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes the folder the frames are written to when it is missing; on failure prints one line
// naming it and returns false.
bool MakeOutputFolder(const std::string& folder);

// "ID_PART_FRAME.png", the name of one rendered frame.
std::string FramePngName(std::int32_t id, int part, std::size_t frame);
