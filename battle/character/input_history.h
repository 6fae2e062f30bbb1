#pragma once

#include <cstdint>
#include <deque>

// One frame of a fighter's input: the stick in absolute directions (left is towards smaller
// x) and the buttons pressed in that frame.
using InputHistoryEntry = std::uint16_t;
constexpr InputHistoryEntry kHistoryLeft = 0x1;
constexpr InputHistoryEntry kHistoryRight = 0x2;
constexpr InputHistoryEntry kHistoryUp = 0x4;
constexpr InputHistoryEntry kHistoryDown = 0x8;
constexpr InputHistoryEntry kHistoryStickMask = 0xF;
constexpr InputHistoryEntry kHistoryButton1 = 0x10;  // button n: 0x10 << (n - 1), n 1 to 6
constexpr InputHistoryEntry kHistoryButtons1To4 = 0xF0;

constexpr int kButtonCount = 6;
// Indices of the buttons in `heldCounts` (buttons 1 to 6): three attacks, the dash and
// flight button, the hand rotation and the card.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;
constexpr int kButtonD = 3;
constexpr int kButtonRotate = 4;
constexpr int kButtonCard = 5;
// The last 90 entries, oldest first; one is appended and the oldest dropped each frame.
constexpr int kInputHistoryLength = 90;
using InputHistory = std::deque<InputHistoryEntry>;

// Movement commands recognised this frame.
using MovementFlags = std::uint32_t;
constexpr MovementFlags kMoveDashRight = 0x1;         // "NRNR"
constexpr MovementFlags kMoveDashLeft = 0x2;          // "NLNL"
constexpr MovementFlags kMoveHighJumpUp = 0x4;        // "N08"
constexpr MovementFlags kMoveHighJumpBack = 0x8;      // "N07"
constexpr MovementFlags kMoveHighJumpForward = 0x10;  // "N09"
constexpr MovementFlags kMoveDoubleD = 0x20;          // "DD"

// Special-move commands recognised this frame: four bits per motion, bit (button - 1) for
// the button (1 to 4) that completed it. A CPU or story fighter may write a story action id
// (700 to 799) here instead.
using CommandFlags = std::uint32_t;
enum class Motion : int {
    k236 = 0,
    k214 = 1,
    k623 = 2,
    k421 = 3,
    k412 = 4,
    k4136 = 5,
    k6314 = 6,
    k2N2 = 7,
};
// The flag of a motion completed with a button (1 to 4).
constexpr CommandFlags CommandFlag(Motion motion, int button) {
    return CommandFlags{1} << (4 * static_cast<int>(motion) + button - 1);
}
// Any button of a motion.
constexpr CommandFlags CommandGroup(Motion motion) {
    return CommandFlags{0xF} << (4 * static_cast<int>(motion));
}

// The entry of one frame: the stick bits, and for each of the six buttons whose hold count
// is exactly 1 its pressed bit.
InputHistoryEntry MakeHistoryEntry(std::int32_t stickX, std::int32_t stickY,
                                   const std::int32_t (&heldCounts)[kButtonCount]);
// The entry a flushed history repeats: the stick bits and buttons 1 to 4 held at all.
InputHistoryEntry MakeHeldEntry(std::int32_t stickX, std::int32_t stickY,
                                const std::int32_t (&heldCounts)[kButtonCount]);

// Looks for the command string (digits as on a keypad seen by a fighter with this facing,
// "N" neutral, "L"/"R" absolute left/right, "0" any down, "A"-"D" buttons 1-4, "X" any of
// them) in the last `window` entries. 0 when it is not there; otherwise 1, or for a string
// ending in "X" the lowest button pressed in the completing entry.
int MatchCommand(const InputHistory& history, const char* command, int length, int window,
                 std::int8_t facing);

// Every movement and special-move command of the history.
void RecognizeCommands(const InputHistory& history, std::int8_t facing, MovementFlags* movement,
                       CommandFlags* commands);
