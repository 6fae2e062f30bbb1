/*
 * Checks how script text becomes typed commands. A script is first given factories by name and id;
 * parsing or loading then builds one command for each line that matches, and NextCommand walks
 * them with a cursor until it returns null. Registration has to come first, because a line without
 * a factory is dropped. One fixture parses single lines and checks their fields, the other loads
 * files from a temporary folder, and the plain tests cover line splitting, registration and
 * rewinding.
 */
#include "script/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/io/scrambler.h"
#include "script/script_commands.h"
#include "support/temp_dir.h"

namespace {

// Command ids of a dialogue-like set of commands.
enum : int32_t {
    kLabel = 0,
    kText = 1,
    kCharacter = 2,
    kFace = 3,
    kSleep = 4,
    kWindowColor = 5,
    kBalloon = 6,
    kFlag = 7,
    kKana = 8,
};

using TextCommand = TCommand1<std::string>;
using SleepCommand = TCommand1<int32_t>;
using FaceCommand = TCommand2<std::string, std::string>;
using ColorCommand = TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>;
using BalloonCommand = TCommand4<std::string, int32_t, float, float>;
using FlagCommand = TCommand3<std::string, int32_t, bool>;

// Two-byte names whose second bytes are a backslash (0x5C) and an at sign (0x40): "ソァ".
const char kKanaName[] = "\x83\x5C\x83\x40";

// The empty name registers the default command, which takes the lines that name no other. Label
// shares its class with the default, and the two-byte name shares Face's, so a test has to compare
// ids as well as classes to tell them apart.
void RegisterDialogueCommands(CScript* script) {
    script->RegisterCommand<TextCommand>(kText, "");
    script->RegisterCommand<TextCommand>(kLabel, "Label");
    script->RegisterCommand<CComCharacter>(kCharacter, "Character");
    script->RegisterCommand<FaceCommand>(kFace, "Face");
    script->RegisterCommand<SleepCommand>(kSleep, "Sleep");
    script->RegisterCommand<ColorCommand>(kWindowColor, "WindowColor");
    script->RegisterCommand<BalloonCommand>(kBalloon, "Balloon");
    script->RegisterCommand<FlagCommand>(kFlag, "Flag");
    script->RegisterCommand<FaceCommand>(kKana, kKanaName);
}

// Parses one line and returns its command (null when it was dropped).
class ScriptLine : public ::testing::Test {
  protected:
    void SetUp() override { RegisterDialogueCommands(&script_); }

    CCommandBase* Parse(const std::string& line) {
        // A parse replaces the commands of the one before and puts the cursor at the start, so the
        // script can be reused line after line and NextCommand returns this line's command.
        script_.ParseText(line);
        EXPECT_LE(script_.GetCommandCount(), 1u) << line;
        return script_.NextCommand();
    }
    template <typename T>
    const T& ParseAs(const std::string& line, int32_t id) {
        // Returns the line's command as T after checking its id; -1 stands for a missing command,
        // as no registered id is negative. The tests read the result before they parse the next
        // line, since that parse replaces the commands.
        CCommandBase* command = Parse(line);
        EXPECT_NE(command, nullptr) << line;
        EXPECT_EQ(command ? command->id : -1, id) << line;
        const T* typed = dynamic_cast<const T*>(command);
        // A missing command lands here too, because dynamic_cast of null gives null. The static
        // default object gives the caller a valid reference, so the test fails without reading
        // through null.
        if (!typed) {
            ADD_FAILURE() << "wrong class for " << line;
            static const T empty{};
            return empty;
        }
        return *typed;
    }

    CScript script_;
};

TEST_F(ScriptLine, NamesTheCommandBeforeTheColonOrFirstBlank) {
    struct Case {
        std::string line;
        int32_t id;
        std::string first;  // the first string argument, or the default command's text
    };
    // The name is the text before the first colon, cut at its first blank: "Face x y:a" gives
    // Face, and the rest up to the colon is ignored. When the name is unknown, the default command
    // gets the whole line, colon included, but still splits it at commas, so "Hello, world" keeps
    // only "Hello".
    const Case cases[] = {
        {"Face:a,b", kFace, "a"},
        {"Face :a,b", kFace, "a"},
        {"Face x:a,b", kFace, "a"},
        {"Face: A,smile", kFace, " A"},
        {"Label x: Start", kLabel, " Start"},
        {"Hello: world", kText, "Hello: world"},
        {"Hello, world", kText, "Hello"},
        {",,,Hello", kText, "Hello"},
        {"no colon at all", kText, "no colon at all"},
        {" Face:a", kText, " Face:a"},  // a leading blank gives an empty name
        {"face:a", kText, "face:a"},    // names are case-sensitive
        {"Face x y:a", kFace, "a"},     // the name ends at the first blank
        {"Label:x:y", kLabel, "x:y"},   // only the first colon splits
        {"Label:", kLabel, ""},         // no argument text at all
        {"Label:,,,", kLabel, ""},      // commas only: no field
        {"Label:a,,b", kLabel, "a"},
    };
    for (const Case& c : cases) {
        CCommandBase* command = Parse(c.line);
        ASSERT_NE(command, nullptr) << c.line;
        EXPECT_EQ(command->id, c.id) << c.line;
        // Stays empty if the command is of neither class, so a wrong class shows up in the
        // comparison for each case that expects text.
        std::string first;
        if (auto* text = dynamic_cast<TextCommand*>(command)) first = text->arg0;
        if (auto* face = dynamic_cast<FaceCommand*>(command)) first = face->arg0;
        EXPECT_EQ(first, c.first) << c.line;
    }
}

TEST_F(ScriptLine, CommaRunsAreOneSeparatorAndMissingFieldsKeepDefaults) {
    // Leading commas are skipped and a run counts as one, so a field cannot be left empty to reach
    // the one after it: "a,,b" sets the first two arguments.
    const auto& face = ParseAs<FaceCommand>("Face:,,a,,,b,,c", kFace);
    EXPECT_EQ(face.arg0, "a");
    EXPECT_EQ(face.arg1, "b");  // "c" is beyond the last argument

    const auto& one = ParseAs<FaceCommand>("Face:only", kFace);
    EXPECT_EQ(one.arg0, "only");
    EXPECT_EQ(one.arg1, "");

    const auto& flag = ParseAs<FlagCommand>("Flag:name", kFlag);
    EXPECT_EQ(flag.arg0, "name");
    EXPECT_EQ(flag.arg1, 0);
    EXPECT_FALSE(flag.arg2);

    // Blanks are kept on both sides of a string argument; only commas end a field.
    const auto& blanks = ParseAs<FaceCommand>("Face:  two blanks , after ", kFace);
    EXPECT_EQ(blanks.arg0, "  two blanks ");
    EXPECT_EQ(blanks.arg1, " after ");
}

TEST_F(ScriptLine, NumbersAreLenient) {
    struct Case {
        std::string field;
        int32_t integer;
        uint8_t byte;
        bool truth;
        float real;
    };
    // The integer stops at the first character that is not a digit, so "-2.5e1" is -2 as an
    // integer but -25 as a float. The byte is the low 8 bits of the integer: -1 gives 255, 256
    // gives 0 and -7 gives 249. The bool is true when the integer is not 0, so ".5" is false.
    // Integers out of range stop at INT_MAX or INT_MIN, and an exponent without digits is ignored.
    const Case cases[] = {
        {"30", 30, 30, true, 30.0f},
        {" 30", 30, 30, true, 30.0f},
        {"12abc", 12, 12, true, 12.0f},
        {"abc", 0, 0, false, 0.0f},
        {"-1", -1, 255, true, -1.0f},
        {"+5", 5, 5, true, 5.0f},
        {"256", 256, 0, true, 256.0f},
        {"\t-7x", -7, 249, true, -7.0f},
        {"99999999999", INT_MAX, 255, true, 99999999999.0f},
        {"-99999999999", INT_MIN, 0, true, -99999999999.0f},
        {"1.75", 1, 1, true, 1.75f},
        {".5", 0, 0, false, 0.5f},
        {"-2.5e1", -2, 254, true, -25.0f},
        {"3.e", 3, 3, true, 3.0f},
        {"2e+", 2, 2, true, 2.0f},
        {"0x10", 0, 0, false, 0.0f},  // decimal only
        {"- 3", 0, 0, false, 0.0f},
        {"nan", 0, 0, false, 0.0f},
        {"inf", 0, 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        // The field is given twice because the second argument reads it as an integer and the
        // third as a bool. The byte and the float need commands of their own below.
        const auto& flag = ParseAs<FlagCommand>("Flag:x," + c.field + "," + c.field, kFlag);
        EXPECT_EQ(flag.arg1, c.integer) << c.field;
        EXPECT_EQ(flag.arg2, c.truth) << c.field;
        const auto& bytes = ParseAs<ColorCommand>("WindowColor:" + c.field, kWindowColor);
        EXPECT_EQ(bytes.arg0, c.byte) << c.field;
        const auto& balloon = ParseAs<BalloonCommand>("Balloon:x,0," + c.field, kBalloon);
        EXPECT_FLOAT_EQ(balloon.arg2, c.real) << c.field;
    }
    // Unlike a string argument, a number may follow a blank without being changed by it.
    EXPECT_EQ(ParseAs<SleepCommand>("Sleep: 30", kSleep).arg0, 30);
    EXPECT_EQ(ParseAs<SleepCommand>("Sleep:30", kSleep).arg0, 30);
    EXPECT_EQ(ParseAs<ColorCommand>("WindowColor: 256,0,0,0", kWindowColor).arg0, 0);
}

// Both ways out of range are covered: 1e999 and 1e-999 do not fit a double either, while -1e39 and
// -4e-50 do fit one and leave the range only when narrowed to float.
TEST_F(ScriptLine, FloatsBeyondTheRangeBecomeInfinityOrZero) {
    const auto& huge = ParseAs<BalloonCommand>("Balloon:x,0,1e999,-1e39", kBalloon);
    EXPECT_TRUE(std::isinf(huge.arg2) && huge.arg2 > 0);
    EXPECT_TRUE(std::isinf(huge.arg3) && huge.arg3 < 0);
    const auto& tiny = ParseAs<BalloonCommand>("Balloon:x,0,1e-999,-4e-50", kBalloon);
    EXPECT_EQ(tiny.arg2, 0.0f);
    EXPECT_EQ(tiny.arg3, 0.0f);
}

TEST_F(ScriptLine, CharacterColourReadsHexDigitsAndJunkAsZero) {
    struct Case {
        std::string colour;
        uint8_t red, green, blue;
    };
    // Each of the first six characters is one digit by its position, and one that is not a hex
    // digit counts as 0 without shifting the rest. So " FFFFF" reads as 0F, FF, FF, which is 15,
    // 255, 255, and "zz80Ag" as 00, 80, A0, which is 0, 128, 160. Anything after the sixth
    // character is ignored.
    const Case cases[] = {
        {"FF8000", 255, 128, 0},
        {"ff8", 255, 128, 0},  // missing digits count as 0
        {"a0B0c0", 160, 176, 192},
        {"zz80Ag", 0, 128, 160},  // z and g are not digits
        {"123456789", 0x12, 0x34, 0x56},
        {" FFFFF", 15, 255, 255},  // a blank is not a digit
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string line = "Character:Reimi,100,-20,259," + c.colour;
        const auto& character = ParseAs<CComCharacter>(line, kCharacter);
        EXPECT_EQ(character.name, "Reimi") << line;
        EXPECT_EQ(character.x, 100) << line;
        EXPECT_EQ(character.y, -20) << line;
        // The slot is kept in one byte, so 259 becomes 259 - 256 = 3.
        EXPECT_EQ(character.fighterSlot, 3) << line;
        EXPECT_EQ(character.red, c.red) << line;
        EXPECT_EQ(character.green, c.green) << line;
        EXPECT_EQ(character.blue, c.blue) << line;
    }
    const auto& absent = ParseAs<CComCharacter>("Character:Reimi", kCharacter);
    // The three are unsigned, so the sum is 0 only if each of them is.
    EXPECT_EQ(absent.red + absent.green + absent.blue, 0);
}

// A hex escape in a C++ literal takes in every hex digit that follows, so those here are followed
// by a colon, a comma, an x, another escape or the closing quote. A letter from a to f right after
// one would change the byte.
TEST_F(ScriptLine, TwoByteCharactersPassWholeAndSeparatorsAlwaysSplit) {
    // Names and arguments whose second bytes are 0x5C and 0x40 pass through whole.
    const auto& kana = ParseAs<FaceCommand>(std::string(kKanaName) + ":\x95\x5C,\x81\x40x", kKana);
    EXPECT_EQ(kana.arg0, "\x95\x5C");
    EXPECT_EQ(kana.arg1, "\x81\x40x");
    // The two-byte character after the blank is not part of the name, which has already ended
    // there.
    const auto& named = ParseAs<FaceCommand>(std::string(kKanaName) + " \x8E\xA6:a", kKana);
    EXPECT_EQ(named.arg0, "a");

    // Every ASCII comma and the first colon separate, even right after a lead byte: a stray
    // lead byte never swallows a separator and merges two fields.
    const auto& comma = ParseAs<FaceCommand>("Face:\x83,b,c", kFace);
    EXPECT_EQ(comma.arg0, "\x83");
    EXPECT_EQ(comma.arg1, "b");
    const auto& colon = ParseAs<FaceCommand>("Face x\x83:a,b", kFace);
    EXPECT_EQ(colon.arg0, "a");
    EXPECT_EQ(colon.arg1, "b");
    // A lead byte at the very end keeps its byte and reads nothing beyond.
    const auto& last = ParseAs<FaceCommand>("Face:a,b\x83", kFace);
    EXPECT_EQ(last.arg1, "b\x83");
}

// CR, LF and CR LF each end a line, and empty lines yield no command. A # starts a comment only as
// the very first character, so the indented one becomes text with its blanks kept.
TEST(Script, SplitsLinesAndSkipsComments) {
    CScript script;
    RegisterDialogueCommands(&script);
    script.ParseText(
        "# a comment\r\n\r\nSleep:1\rSleep:2\n\n\nSleep:3\r\n  # not a comment\n#Sleep:9\nSleep:4");
    std::vector<std::string> seen;
    while (CCommandBase* command = script.NextCommand()) {
        if (auto* sleep = dynamic_cast<SleepCommand*>(command)) {
            seen.push_back("sleep " + std::to_string(sleep->arg0));
        } else if (auto* text = dynamic_cast<TextCommand*>(command)) {
            seen.push_back("text " + text->arg0);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"sleep 1", "sleep 2", "sleep 3",
                                              "text   # not a comment", "sleep 4"}));
    EXPECT_EQ(script.NextCommand(), nullptr);  // stays at the end

    script.ParseText("# only\r\n\n# comments\n");
    EXPECT_EQ(script.GetCommandCount(), 0u);
    EXPECT_EQ(script.NextCommand(), nullptr);

    // The length is given because a string built from the bare literal would stop at the zero
    // byte. It is 8 + 1 + 8 characters plus the literal's own terminator, 18 in all, so Sleep:2 is
    // in the string and it is the parser that stops before it.
    script.ParseText(std::string("Sleep:1\n\0Sleep:2\n", 18));  // the text ends at a zero byte
    EXPECT_EQ(script.GetCommandCount(), 1u);
}

// The two rules are opposite: a second registration of Wait is ignored, so its id stays 10, while
// a second default replaces the first, so plain text gets id 21.
TEST(Script, RegistrationKeepsTheFirstNameAndTheLastDefault) {
    CScript script;
    script.RegisterCommand<SleepCommand>(10, "Wait");
    script.RegisterCommand<TextCommand>(11, "Wait");
    script.RegisterCommand<TextCommand>(20, "");
    script.RegisterCommand<TextCommand>(21, "");
    script.ParseText("Wait:5\nplain\n");
    CCommandBase* wait = script.NextCommand();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->id, 10);
    EXPECT_EQ(dynamic_cast<SleepCommand*>(wait)->arg0, 5);
    CCommandBase* text = script.NextCommand();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->id, 21);

    // Without a default factory, lines that name nothing are dropped.
    CScript strict;
    strict.RegisterCommand<SleepCommand>(10, "Wait");
    strict.ParseText("Wait:1\nplain\nOther:2\nWait:3\n");
    // Only the two Wait lines count; "plain" and "Other:2" leave no gap or placeholder behind.
    EXPECT_EQ(strict.GetCommandCount(), 2u);

    // Clear takes the factories too: a later parse yields nothing.
    strict.Clear();
    strict.ParseText("Wait:1\n");
    EXPECT_EQ(strict.GetCommandCount(), 0u);
}

TEST(Script, RewindStartsAgainFromTheFirstCommand) {
    CScript script;
    RegisterDialogueCommands(&script);
    script.ParseText("Sleep:1\nSleep:2\n");
    script.NextCommand();
    script.NextCommand();
    // The cursor has to be at the end here, so that the command read after Rewind can only come
    // from going back.
    EXPECT_EQ(script.NextCommand(), nullptr);
    script.Rewind();
    CCommandBase* first = script.NextCommand();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<SleepCommand*>(first)->arg0, 1);
}

class ScriptFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The package manager and the packed-data switch are shared by the whole program, so each
        // test starts from a known state, and TearDown switches packed data off again for the
        // tests that follow.
        ResetPackageManager();
        SetPackedDataEnabled(false);
        RegisterDialogueCommands(&script_);
    }
    void TearDown() override { SetPackedDataEnabled(false); }

    TempDir folder_;
    // Built from folder_, so it must be declared after it: members are initialised in order of
    // declaration and destroyed in reverse.
    ScopedCurrentDir current_{folder_.Path()};
    CScript script_;
};

TEST_F(ScriptFile, LoadsAndRewinds) {
    folder_.Write("data/scenario/a.txt", std::string("Sleep:7\r\nHello\r\n"));
    ASSERT_TRUE(script_.Load("data/scenario/a.txt"));
    EXPECT_EQ(script_.GetCommandCount(), 2u);
    CCommandBase* first = script_.NextCommand();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, kSleep);
}

// Only the .cv0 file is written, yet the script is loaded by its .txt name: with packed data on,
// the loader reads the scrambled file in its place. Without the switch there would be no file to
// find.
TEST_F(ScriptFile, ReadsThePackedVariant) {
    std::string text = "Sleep:42\n";
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // Scrambles the bytes in place, so it has to run before they are written out.
    ScramblePackedText(bytes.data(), static_cast<uint32_t>(bytes.size()));
    folder_.Write("data/scenario/a.cv0", bytes);
    SetPackedDataEnabled(true);
    ASSERT_TRUE(script_.Load("data/scenario/a.txt"));
    CCommandBase* command = script_.NextCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(dynamic_cast<SleepCommand*>(command)->arg0, 42);
}

TEST_F(ScriptFile, FailedLoadKeepsCommandsAndCursorAndSaysSoOnce) {
    folder_.Write("a.txt", std::string("Sleep:1\nSleep:2\nSleep:3\n"));
    ASSERT_TRUE(script_.Load("a.txt"));
    // Moves the cursor past Sleep:1, so that a load which wrongly rewound the script would show up
    // below as 1 instead of 2.
    script_.NextCommand();

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(script_.Load("missing.txt"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // One newline in the captured output means one line of warning.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("missing.txt"), std::string::npos) << said;

    EXPECT_EQ(script_.GetCommandCount(), 3u);
    CCommandBase* next = script_.NextCommand();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(dynamic_cast<SleepCommand*>(next)->arg0, 2);
}

}  // namespace
