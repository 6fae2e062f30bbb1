/*
 * Edits one line of double-byte text by byte offset, finding character boundaries by walking
 * forward from the start. Text that grows, or a limit that shrinks, goes through CutLength, so the
 * line ends on a whole character within max_length_. The cursor is then kept inside what remains.
 */
#include "engine/input/ime_line.h"

#include <algorithm>

namespace {

// The first byte of a double-byte character.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFE);
}

}  // namespace

int ImeLine::CharacterLength(const std::string& text, int offset) {
    const int size = static_cast<int>(text.size());
    // The 0 at the end of the line is what stops MoveRight and makes DeleteAtCursor return false.
    if (offset >= size) return 0;
    const bool lead = IsLeadByte(static_cast<unsigned char>(text[offset]));
    return lead && offset + 1 < size ? 2 : 1;
}

int ImeLine::CutLength(const std::string& text, int max_bytes) {
    // Walk whole characters from the start: a trail byte can look like a lead byte, so
    // the boundary cannot be found by looking backwards.
    const int size = static_cast<int>(text.size());
    int offset = 0;
    while (offset < size) {
        const bool lead = IsLeadByte(static_cast<unsigned char>(text[offset]));
        const int length = lead ? 2 : 1;
        // With max_bytes 4 and characters of 1, 2 and 2 bytes, offset goes 0, 1, 3 and stops, as 3
        // + 2 passes 4.
        if (offset + length > max_bytes || offset + length > size) break;
        offset += length;
    }
    return offset;
}

void ImeLine::SetMaxLength(int max_length) {
    max_length_ = std::clamp(max_length, 0, kCapacity);
    text_.resize(CutLength(text_, max_length_));
    cursor_ = std::min(cursor_, static_cast<int>(text_.size()));
}

void ImeLine::Clear() {
    text_.clear();
    cursor_ = 0;
}

void ImeLine::SetText(const std::string& text) {
    text_ = text.substr(0, CutLength(text, max_length_));
    cursor_ = 0;
}

void ImeLine::MoveLeft() {
    int offset = 0;
    int previous = 0;
    // previous trails offset by one character, so cursor 3 after characters of 1 and 2 bytes
    // becomes 1.
    while (offset < cursor_) {
        previous = offset;
        offset += CharacterLength(text_, offset);
    }
    cursor_ = previous;
}

void ImeLine::MoveRight() {
    cursor_ = std::min(cursor_ + CharacterLength(text_, cursor_), max_length_);
}

bool ImeLine::DeleteAtCursor() {
    const int length = CharacterLength(text_, cursor_);
    if (length == 0) return false;
    text_.erase(cursor_, length);
    return true;
}

void ImeLine::Insert(const std::string& bytes) {
    text_.insert(cursor_, bytes);
    text_.resize(CutLength(text_, max_length_));
    const int advanced = cursor_ + static_cast<int>(bytes.size());
    if (advanced <= max_length_) cursor_ = std::min(advanced, static_cast<int>(text_.size()));
}
