/*
 * Walks the text byte by byte, copying valid Shift-JIS pairs whole and replacing unsafe single
 * bytes one for one, so the result has the length of the input.
 */
#include "frontend/playerdata/safe_file_name.h"

#include <cstdint>

#include "engine/text/shift_jis_lead_byte.h"

namespace {

// The second byte of a two-byte character; "/" and control bytes never are one.
bool IsShiftJisTrailByte(uint8_t byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

}  // namespace

std::string MakeSafeFileName(std::string_view text) {
    std::string name;
    name.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<uint8_t>(text[at]);
        // A lead byte without a valid second byte falls through to the single-byte test: 0x83
        // before "/" is kept and the "/" becomes "_".
        if (IsShiftJisLeadByte(byte) && at + 1 < text.size() &&
            IsShiftJisTrailByte(static_cast<uint8_t>(text[at + 1]))) {
            name += text.substr(at, 2);
            ++at;
            continue;
        }
        const bool unsafe =
            byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\' || byte == ':';
        name += unsafe ? '_' : static_cast<char>(byte);
    }
    if (!name.empty() && name.find_first_not_of('.') == std::string::npos) {
        name.assign(name.size(), '_');
    }
    return name;
}
