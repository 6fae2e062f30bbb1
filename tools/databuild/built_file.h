#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One file the data-set builder made: its name as the game asks for it and its bytes.
struct BuiltFile {
    std::string name;
    std::vector<uint8_t> bytes;
};
