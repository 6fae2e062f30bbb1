#pragma once

#include <cstdint>
#include <string_view>

// The leading integer of a text: white space skipped, an optional sign, then the digits up to
// the first other character (0 when there are none). With base 0 a "0x" prefix selects
// hexadecimal; otherwise the digits are decimal. Values beyond the int32 range clamp to it.
int32_t ParseClampedInt(std::string_view text, int base = 10);
