#pragma once

#include <cstddef>
#include <string>

// Copies the clipboard's text, in Shift-JIS, into out: at most size - 1 bytes (never
// half a two-byte character) and a terminating 0; an empty string when the clipboard
// holds no text the game can show. Does nothing when out is null or size is 0.
void PasteClipboardText(char* out, size_t size);

// The truncation rule of PasteClipboardText: the longest prefix of at most max_bytes
// bytes that ends on a character boundary.
std::string TruncateShiftJis(const std::string& text, size_t max_bytes);
