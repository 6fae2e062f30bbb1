/*
 * Steps through the text one whole character at a time from its start, because a byte seen alone
 * does not tell whether it begins a character.
 */
#include "frontend/playerdata/shift_jis_cut.h"

#include <algorithm>

#include "engine/text/shift_jis_lead_byte.h"

void CutShiftJisText(std::string* text, size_t limit) {
    if (limit == 0) return;
    size_t at = 0;
    while (at < text->size()) {
        // A lead byte at the very end stands alone.
        const size_t length = IsShiftJisLeadByte(static_cast<uint8_t>((*text)[at])) ? 2 : 1;
        at = std::min(at + length, text->size());
        if (at >= limit) {
            text->resize(at);
            return;
        }
    }
}
