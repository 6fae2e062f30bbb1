#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Conversions between UTF-8 and the game's Shift-JIS (code page 932, with the NEC and IBM
// extensions). Both return false, leaving the output empty, on text they cannot convert.
bool Utf8ToShiftJis(std::string_view utf8, std::string* sjis);
bool ShiftJisToUtf8(std::string_view sjis, std::string* utf8);

// The Unicode code point of one Shift-JIS character code (a single byte, or lead x 256 +
// trail); 0 when the code names no character.
uint32_t ShiftJisCodeToUnicode(uint32_t code);

}  // namespace platform
