/*
 * Packs raw stick and button state into one-frame entries, then finds commands by walking the
 * newest entries from oldest to newest. Entries store absolute directions while most command
 * digits depend on the facing, so MatchCommand translates the string on every call.
 * RecognizeCommands tries every table row through MatchCommand and turns each hit into a flag bit.
 * Nothing is remembered between calls, so a command is found again each frame while its entries
 * stay inside the window.
 */
#include "battle/character/input_history.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Holds left and right together, which MakeHistoryEntry cannot produce from one stickX, so it
// never collides with a real direction.
constexpr std::uint8_t kAnyDown = 0xB;
constexpr std::uint8_t kAnyButton = 0xF0;
// No branch of MatchCommand accepts this code, so a string with an unknown character never gets
// past it.
constexpr std::uint8_t kNoCode = 0xFF;

// The code of one command character; the keypad digits depend on the facing.
std::uint8_t CommandCode(char c, bool facingRight) {
    switch (c) {
        case '1':
            // Down and back: back is left (0x8 + 0x1) for a fighter facing right, and right (0x8 +
            // 0x2) otherwise.
            return facingRight ? 0x9 : 0xA;
        case '2':
            return 0x8;
        case '3':
            return facingRight ? 0xA : 0x9;
        case '4':
            return facingRight ? 0x1 : 0x2;
        case '5':
            return 0x0;
        case '6':
            return facingRight ? 0x2 : 0x1;
        case '7':
            return facingRight ? 0x5 : 0x6;
        case '8':
            return 0x4;
        case '9':
            return facingRight ? 0x6 : 0x5;
        case '0':
            return kAnyDown;
        case 'N':
            return 0x0;
        case 'L':
            return 0x1;
        case 'R':
            return 0x2;
        case 'A':
            return 0x10;
        case 'B':
            return 0x20;
        case 'C':
            return 0x40;
        case 'D':
            return 0x80;
        case 'X':
            return kAnyButton;
        default:
            return kNoCode;
    }
}

bool IsButtonCode(std::uint8_t code) {
    return code >= 0x10 && code != kNoCode;
}

// 1 for button 1 (0x10) up to 4 for button 4 (0x80); the lowest wins.
int LowestButton(std::uint8_t entry) {
    for (int button = 1; button <= 4; ++button) {
        // Entry 0x60 holds buttons 2 and 3 and gives 2.
        if (entry & (0x10 << (button - 1))) return button;
    }
    return 0;
}

// Tests the entry against a button code: 0 when it does not complete it, else the result.
int ButtonResult(std::uint8_t entry, std::uint8_t code) {
    if (code == kAnyButton) return LowestButton(entry);
    // A named button must be pressed alone among buttons 1 to 4: entry 0x30 does not complete "A".
    // The result is 1 whichever button was named; only "X" tells which.
    return (entry & kAnyButton) == code ? 1 : 0;
}

struct CommandSpec {
    const char* text;
    int window;
};

// The row index becomes the flag's bit number in RecognizeCommands, so rows must keep the order of
// the kMove constants: "N08" at index 2 gives 0x4.
constexpr std::array<CommandSpec, 6> kMovementCommands{{
    {"NRNR", 15},  // kMoveDashRight
    {"NLNL", 15},  // kMoveDashLeft
    {"N08", 20},   // kMoveHighJumpUp
    {"N07", 20},   // kMoveHighJumpBack
    {"N09", 20},   // kMoveHighJumpForward
    {"DD", 15},    // kMoveDoubleD
}};

// In the order of Motion.
constexpr std::array<CommandSpec, 8> kMotionCommands{{
    {"236X", 15},
    {"214X", 15},
    {"623X", 15},
    {"421X", 15},
    {"412X", 15},
    {"4136X", 20},
    {"6314X", 20},
    {"2N2X", 15},
}};

}  // namespace

InputHistoryEntry MakeHistoryEntry(std::int32_t stickX, std::int32_t stickY,
                                   const std::int32_t (&heldCounts)[kButtonCount]) {
    InputHistoryEntry entry = 0;
    if (stickX < 0) entry |= kHistoryLeft;
    if (stickX > 0) entry |= kHistoryRight;
    if (stickY < 0) entry |= kHistoryUp;
    if (stickY > 0) entry |= kHistoryDown;
    for (int i = 0; i < kButtonCount; ++i) {
        // Only the frame with a count of 1 sets the bit, so a button kept down is a single press
        // in the history.
        if (heldCounts[i] == 1) entry |= static_cast<InputHistoryEntry>(kHistoryButton1 << i);
    }
    return entry;
}

InputHistoryEntry MakeHeldEntry(std::int32_t stickX, std::int32_t stickY,
                                const std::int32_t (&heldCounts)[kButtonCount]) {
    // Zero counts make MakeHistoryEntry return the stick bits alone; the held buttons are added
    // below by a looser test.
    const std::int32_t none[kButtonCount] = {};
    InputHistoryEntry entry = MakeHistoryEntry(stickX, stickY, none);
    for (int i = 0; i < 4; ++i) {
        if (heldCounts[i] != 0) entry |= static_cast<InputHistoryEntry>(kHistoryButton1 << i);
    }
    return entry;
}

// Each entry advances the command by at most one step, apart from a final button pressed with the
// last direction. Entries that do not fit are skipped, so directions may be held or passed
// through. Facing right, "236X" becomes 0x8, 0xA, 0x2, 0xF0; the entries 0x8, 0xA, 0x2, 0x22
// complete it with button 2, and so do 0x8, 0xA, 0x22.
int MatchCommand(const InputHistory& history, const char* command, int length, int window,
                 std::int8_t facing) {
    constexpr int kMaxLength = 16;
    if (!command || length <= 0 || length > kMaxLength || window <= 0) return 0;
    std::uint8_t codes[kMaxLength];
    for (int i = 0; i < length; ++i) codes[i] = CommandCode(command[i], facing > 0);

    // A history shorter than the window is searched whole, which keeps the start iterator in
    // range.
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(window), history.size());
    int p = 0;
    for (auto it = history.end() - static_cast<std::ptrdiff_t>(count); it != history.end(); ++it) {
        // Drops the bits of buttons 5 and 6, so pressing those neither completes nor restarts a
        // command.
        const std::uint8_t e = static_cast<std::uint8_t>(*it & 0xFF);
        const std::uint8_t c = codes[p];
        // Must come before the test for codes below 0x10, since 0xB would otherwise be compared as
        // an exact direction.
        if (c == kAnyDown) {
            if (e & kHistoryDown) {
                if (++p == length) return 1;
            }
        } else if (c < 0x10) {
            // The whole stick must match: a down-right entry does not count as "2", and "N" needs
            // all four bits clear.
            if ((e & kHistoryStickMask) == c) {
                if (++p == length) return 1;
                // A last button pressed together with the last direction completes it here.
                if (p == length - 1 && IsButtonCode(codes[p])) {
                    if (int result = ButtonResult(e, codes[p])) return result;
                }
            } else if (e & kAnyButton) {
                // The same entry is not tried again as the first step: while "236X" waits for its
                // 6, down with a button (0x18) restarts it, and that down does not count as the 2.
                p = 0;  // a press where a direction was expected starts over
            }
        } else if (c == kAnyButton) {
            if (e & kAnyButton) {
                if (++p == length) return LowestButton(e);
            }
        } else if (c != kNoCode && (e & kAnyButton) == c) {
            if (++p == length) return 1;
        }
    }
    return 0;
}

void RecognizeCommands(const InputHistory& history, std::int8_t facing, MovementFlags* movement,
                       CommandFlags* commands) {
    *movement = 0;
    *commands = 0;
    // Rows are tested independently, so one history can set several flags.
    for (std::size_t i = 0; i < kMovementCommands.size(); ++i) {
        const CommandSpec& command = kMovementCommands[i];
        const int length = static_cast<int>(std::strlen(command.text));
        if (MatchCommand(history, command.text, length, command.window, facing)) {
            *movement |= MovementFlags{1} << i;
        }
    }
    for (std::size_t i = 0; i < kMotionCommands.size(); ++i) {
        const CommandSpec& command = kMotionCommands[i];
        const int length = static_cast<int>(std::strlen(command.text));
        const int button = MatchCommand(history, command.text, length, command.window, facing);
        // Button 3 on "623X" sets bit 4 * 2 + 3 - 1 = 10. Motions overlap: 6, 2, 3, then 6 with a
        // button completes both "623X" and "236X", and both flags are left for the caller to rank.
        if (button > 0) *commands |= CommandFlag(static_cast<Motion>(i), button);
    }
}
