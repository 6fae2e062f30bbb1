#pragma once

#include <cstdint>

class CInputManager;

// The list cursor of every menu and selection screen: turns the hold counter of one input
// axis into single steps with key repeat (the first frame, then frame 36 and every 6th
// frame after), wraps round the ends of the list and keeps a window of visible rows round
// the selection. Owners that want another starting entry write index after Init.
class MenuCursor {
  public:
    // Bind the horizontal (negative left) or the vertical (negative up) hold counter of the
    // manager, none for null; index and top 0.
    void InitHorizontal(const CInputManager* input, int entries, int rows);
    void InitVertical(const CInputManager* input, int entries, int rows);
    // The same with any hold counter (null: none).
    void InitCounter(const int32_t* counter, int count, int visibleRows);

    // One step from the counter; true when the index moved.
    bool Step();
    // One window at a time; lists shorter than a window ignore them.
    void PageUp();
    void PageDown();

    int count = 0;
    int visibleRows = 0;  // 0 for cursors without a window
    const int32_t* counter = nullptr;
    int index = 0;
    int top = 0;

  private:
    // Keeps index inside the window: top <= index < top + visibleRows.
    void Scroll();
};

// Two cursors stepped together, one per axis (the character grid).
class MenuCursorPair {
  public:
    // Steps the second, then the first: bit 0 when the first moved, bit 1 the second.
    int Step();

    MenuCursor first;
    MenuCursor second;
};
