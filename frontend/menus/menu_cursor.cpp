/*
 * Turns a held direction into movement through a list. The Init calls only store a pointer to the
 * hold counter, so its owner must outlive the cursor, and Step reads it anew each time. Step and
 * both page moves change the index first, then Scroll pulls the window round it.
 */
#include "frontend/menus/menu_cursor.h"

#include "engine/input/input_manager.h"

namespace {

// Hold counts past this repeat every kRepeatPeriod frames: the first repeat at 36.
constexpr int32_t kRepeatDelay = 30;
constexpr int32_t kRepeatPeriod = 6;

// True at 1, 36, 42, 48 and so on. Step passes the negated count for the other direction, so -36
// repeats backwards.
bool Repeats(int32_t held) {
    return held == 1 || (held > kRepeatDelay && held % kRepeatPeriod == 0);
}

}  // namespace

void MenuCursor::InitHorizontal(const CInputManager* input, int entries, int rows) {
    InitCounter(input ? input->GetHorizontalCounter() : nullptr, entries, rows);
}

void MenuCursor::InitVertical(const CInputManager* input, int entries, int rows) {
    InitCounter(input ? input->GetVerticalCounter() : nullptr, entries, rows);
}

void MenuCursor::InitCounter(const int32_t* bound, int entries, int rows) {
    counter = bound;
    count = entries;
    visibleRows = rows;
    index = 0;
    top = 0;
}

bool MenuCursor::Step() {
    if (!counter) return false;
    const int32_t held = *counter;
    int direction = 0;
    if (Repeats(held)) {
        direction = 1;
    } else if (Repeats(-held)) {
        direction = -1;
    } else {
        return false;
    }
    // An empty list has nowhere to go (and nothing to divide by).
    if (count <= 0) return false;
    // Adding count first keeps the dividend from going negative: with 5 entries, back from 0 gives
    // (5 + 0 - 1) % 5 = 4.
    index = direction > 0 ? (index + 1) % count : (count + index - 1) % count;
    Scroll();
    return true;
}

void MenuCursor::PageDown() {
    const int v = visibleRows;
    const int n = count;
    if (!counter || v <= 0 || n < v) return;
    index += v;
    top += v;
    // With 20 entries and 16 rows, index 10 and top 0 become 26 and 16, so the index stops at 19.
    // From 19 and 4 the top reaches 20, and the index wraps to 15.
    if (index >= n) {
        if (top < n) {
            index = n - 1;
        } else {
            index -= top;
            top = 0;
        }
    }
    if (top >= n) top -= n;
    Scroll();
}

void MenuCursor::PageUp() {
    const int v = visibleRows;
    const int n = count;
    if (!counter || v <= 0 || n < v) return;
    index -= v;
    if (index >= 0) {
        top -= v;
    } else if (top == 0) {
        index += n;
        top = n - v;
    } else {
        index = 0;
        top = 0;
    }
    if (top < 0) top += n;
    Scroll();
}

// With 0 visible rows the two lines together leave top equal to index.
void MenuCursor::Scroll() {
    if (index >= top + visibleRows) top = index - visibleRows + 1;
    if (index < top) top = index;
}

int MenuCursorPair::Step() {
    const int second_moved = second.Step() ? 2 : 0;
    const int first_moved = first.Step() ? 1 : 0;
    return first_moved | second_moved;
}
