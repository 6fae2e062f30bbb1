#pragma once

#include <string>

// The single line of Shift-JIS text that text entry edits, with a byte cursor that
// always stands on a character boundary. The line never holds more than the maximum
// length and never ends in half a double-byte character.
class ImeLine {
  public:
    static constexpr int kCapacity = 1023;

    const std::string& GetText() const { return text_; }
    int GetCursor() const { return cursor_; }
    int GetMaxLength() const { return max_length_; }
    // 0 to kCapacity; a longer line is cut to it.
    void SetMaxLength(int max_length);

    void Clear();
    // Replaces the line (cut to the maximum length) and puts the cursor at the start.
    void SetText(const std::string& text);

    // One character to the left or right; nothing at either end.
    void MoveLeft();
    void MoveRight();
    // Removes the character at the cursor; false at the end of the line.
    bool DeleteAtCursor();
    // Inserts at the cursor. The cursor moves past the text unless that would pass the
    // maximum length, in which case it stays; what passes the maximum length is cut.
    void Insert(const std::string& bytes);

    // Shift-JIS helpers shared with the composition.
    static int CharacterLength(const std::string& text, int offset);
    // The longest prefix of at most max_bytes that ends on a character boundary.
    static int CutLength(const std::string& text, int max_bytes);

  private:
    std::string text_;
    int cursor_ = 0;
    int max_length_ = kCapacity;
};
