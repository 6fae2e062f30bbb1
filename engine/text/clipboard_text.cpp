/*
 * Converts clipboard text to Shift-JIS and cuts it to fit a caller's buffer without splitting a
 * character.
 */
#include "engine/text/clipboard_text.h"

#include <cstring>

#include "engine/text/shift_jis_lead_byte.h"
#include "platform/clipboard.h"
#include "platform/shift_jis.h"

std::string TruncateShiftJis(const std::string& text, size_t max_bytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t step = IsShiftJisLeadByte(static_cast<uint8_t>(text[end])) ? 2 : 1;
        // With a limit of 2, a one-byte character followed by a two-byte one keeps just the first
        // byte.
        if (end + step > max_bytes || end + step > text.size()) break;
        end += step;
    }
    return text.substr(0, end);
}

void PasteClipboardText(char* out, size_t size) {
    if (!out || size == 0) return;
    std::string utf8;
    std::string sjis;
    // A failed read or conversion still leaves a terminated, empty result.
    if (!platform::GetClipboardText(&utf8) || !platform::Utf8ToShiftJis(utf8, &sjis)) sjis.clear();
    const std::string kept = TruncateShiftJis(sjis, size - 1);
    std::memcpy(out, kept.data(), kept.size());
    out[kept.size()] = '\0';
}
