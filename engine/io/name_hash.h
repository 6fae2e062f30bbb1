#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// CRC-32 of a name with bit 0x20 of every byte cleared, so ASCII case does not matter.
// Archive lookup and file-name keys use it. A null name or length 0 gives 0.
uint32_t NameHash(const void* bytes, size_t length);
uint32_t NameHashString(std::string_view name);
