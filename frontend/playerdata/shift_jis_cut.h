#pragma once

#include <cstddef>
#include <string>

// Cuts Shift-JIS text right after the first character that ends at or beyond limit bytes,
// so whole characters stay: at most limit bytes, or limit + 1 when a two-byte character
// starts at byte limit - 1. A limit of 0 leaves the text whole.
void CutShiftJisText(std::string* text, size_t limit);
