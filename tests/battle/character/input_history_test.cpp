/*
 * Expands short input scripts into frame histories and checks which command and movement flags
 * come out of them. Each table row runs one script and facing through RecognizeCommands and
 * compares both flag words whole, so an extra flag fails as surely as a missing one. Separate
 * tests probe MatchCommand's button, window and empty-input rules and the building of single
 * entries.
 */
#include "battle/character/input_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A history of neutral frames followed by the frames a script gives: tokens of a keypad
// digit in absolute directions (4 left, 6 right, 2 down, 8 up) and the letters A-F of the
// buttons pressed in that frame, with "*n" to repeat a token n times.
InputHistory Typed(const std::string& script) {
    InputHistory history(kInputHistoryLength, 0);
    std::istringstream tokens(script);
    std::string token;
    while (tokens >> token) {
        int repeat = 1;
        // "5*16" gives a repeat of 16 and is cut to "5" before its characters are read, so the
        // count's digits are not taken for directions.
        if (auto star = token.find('*'); star != std::string::npos) {
            repeat = std::stoi(token.substr(star + 1));
            token.resize(star);
        }
        InputHistoryEntry entry = 0;
        for (char c : token) {
            switch (c) {
                case '1':
                    entry |= kHistoryDown | kHistoryLeft;
                    break;
                case '2':
                    entry |= kHistoryDown;
                    break;
                case '3':
                    entry |= kHistoryDown | kHistoryRight;
                    break;
                case '4':
                    entry |= kHistoryLeft;
                    break;
                case '6':
                    entry |= kHistoryRight;
                    break;
                case '7':
                    entry |= kHistoryUp | kHistoryLeft;
                    break;
                case '8':
                    entry |= kHistoryUp;
                    break;
                case '9':
                    entry |= kHistoryUp | kHistoryRight;
                    break;
                case '5':
                    break;
                default:
                    // The distance from A is the shift: A sets the first button's bit, F the one
                    // five places up.
                    if (c >= 'A' && c <= 'F') entry |= kHistoryButton1 << (c - 'A');
                    break;
            }
        }
        for (int i = 0; i < repeat; ++i) {
            // One entry leaves the front for each one added, so the length stays fixed and the
            // script's last token is the newest frame.
            history.push_back(entry);
            history.pop_front();
        }
    }
    return history;
}

struct CommandCase {
    const char* name;
    const char* script;
    std::int8_t facing;
    CommandFlags commands;
    MovementFlags movement;
};

class RecognizeCommandsTest : public testing::TestWithParam<CommandCase> {};

TEST_P(RecognizeCommandsTest, GivesTheExpectedFlags) {
    const CommandCase& c = GetParam();
    // Every bit starts set to prove that both words are overwritten: one left alone would not
    // equal the 0 a row expects.
    MovementFlags movement = 0xFFFFFFFF;
    CommandFlags commands = 0xFFFFFFFF;
    RecognizeCommands(Typed(c.script), c.facing, &movement, &commands);
    EXPECT_EQ(commands, c.commands) << c.script;
    EXPECT_EQ(movement, c.movement) << c.script;
}

constexpr CommandFlags k236B = CommandFlag(Motion::k236, 2);

// The window rows sit on either side of a limit. "2 5*12 3 6B" spans 1 + 12 + 1 + 1 = 15 frames
// and counts, while a 16th loses the 2; the half circle passes at 20 frames and fails at 21. Case
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Motions, RecognizeCommandsTest,
    testing::Values(
        CommandCase{"QuarterCircleWithPressOnLastDirection", "2 3 6B", 1, k236B, 0},
        CommandCase{"PressAfterTheMotion", "2 3 6 5*3 A", 1, CommandFlag(Motion::k236, 1), 0},
        CommandCase{"PressOnTheWrongFrameGivesNothing", "2 3A 6 5*3", 1, 0, 0},
        CommandCase{"FacingLeftForwardIsTheStageLeft", "2 1 4B", -1, k236B, 0},
        CommandCase{"SameInputFacingRightIsBackward", "2 1 4B", 1, CommandFlag(Motion::k214, 2), 0},
        CommandCase{"DragonPunch", "6 2 3C", 1, CommandFlag(Motion::k623, 3), 0},
        CommandCase{"DownNeutralDown", "2 5 2A", 1, CommandFlag(Motion::k2N2, 1), 0},
        CommandCase{"HalfCircleInTwentyFrames", "4 1 5*16 3 6D", 1, CommandFlag(Motion::k4136, 4),
                    0},
        CommandCase{"HalfCircleOverTwentyFrames", "4 1 5*17 3 6D", 1, 0, 0},
        CommandCase{"LowestButtonOfAChord", "2 3 6AC", 1, CommandFlag(Motion::k236, 1), 0},
        CommandCase{"ButtonsFiveAndSixDoNotComplete", "2 3 6EF 5", 1, 0, 0},
        CommandCase{"WithinFifteenFrames", "2 5*12 3 6B", 1, k236B, 0},
        CommandCase{"FirstDirectionOutOfTheWindow", "2 5*13 3 6B", 1, 0, 0},
        CommandCase{"StrayPressStartsOver", "2 5A 3 6B", 1, 0, 0},
        CommandCase{"NeutralFramesBetweenDirections", "2 5 3 5 6B", 1, k236B, 0},
        CommandCase{"DiagonalIsNotCardinal", "1 3 6A", 1, 0, 0},
        CommandCase{"DashRight", "5 6 5 6", 1, 0, kMoveDashRight},
        CommandCase{"DashRightWhateverTheFacing", "5 6 5 6", -1, 0, kMoveDashRight},
        CommandCase{"DashLeft", "5 4 5 4", 1, 0, kMoveDashLeft},
        CommandCase{"HoldingRightIsNoDash", "5 6*6", 1, 0, 0},
        CommandCase{"HighJumpForward", "5 2 9", 1, 0, kMoveHighJumpForward},
        CommandCase{"HighJumpFromAnyDown", "5 1 8", 1, 0, kMoveHighJumpUp},
        CommandCase{"HighJumpBackFacingLeft", "5 3 9", -1, 0, kMoveHighJumpBack},
        CommandCase{"ButtonFourTwice", "D 5 D", 1, 0, kMoveDoubleD}),
    [](const testing::TestParamInfo<CommandCase>& testCase) { return testCase.param.name; });

TEST(MatchCommand, SingleButtonMustBeTheOnePressed) {
    EXPECT_EQ(MatchCommand(Typed("2 6A"), "26A", 3, 15, 1), 1);
    EXPECT_EQ(MatchCommand(Typed("2 6B"), "26A", 3, 15, 1), 0);
    // The B on the 6 does not complete the command, but the A two frames later still does.
    EXPECT_EQ(MatchCommand(Typed("2 6B 5 A"), "26A", 3, 15, 1), 1);
}

TEST(MatchCommand, WindowsLargerThanTheHistoryAndEmptyCommandsAreSafe) {
    InputHistory shortHistory{kHistoryDown, kHistoryRight | kHistoryButton1};
    // With only two entries held, a window of 90 or 1000 must stop at the oldest one.
    EXPECT_EQ(MatchCommand(shortHistory, "26X", 3, 90, 1), 1);
    EXPECT_EQ(MatchCommand(shortHistory, "26X", 3, 1000, 1), 1);
    EXPECT_EQ(MatchCommand(shortHistory, "", 0, 15, 1), 0);
    EXPECT_EQ(MatchCommand(InputHistory{}, "26X", 3, 15, 1), 0);
}

TEST(MakeHistoryEntry, PressedOnlyOnTheFirstFrame) {
    const std::int32_t held[kButtonCount] = {1, 2, 0, 1, 0, 1};
    // Only an axis's sign matters here, and positive vertical is down. Counts of 1 at indexes 0, 3
    // and 5 give 0x10 shifted by 0, 3 and 5; the 2 at index 1 gives nothing.
    EXPECT_EQ(MakeHistoryEntry(-3, 5, held), kHistoryLeft | kHistoryDown | 0x10 | 0x80 | 0x200);
    // A count of 2 now gives its bit too (0x20 for index 1), while index 5 adds no 0x200 despite
    // its count of 1.
    EXPECT_EQ(MakeHeldEntry(4, -1, held), kHistoryRight | kHistoryUp | 0x10 | 0x20 | 0x80);
}

}  // namespace
