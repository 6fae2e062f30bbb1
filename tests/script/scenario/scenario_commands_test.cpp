// Each command's effect on the player after one step.
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "scenario_fixture.h"

namespace {

// One row of the table: a script, the answer expected from its first step, and a check of the
// state that step leaves behind. Commands that do not end the step run on within it, so a row can
// set up characters or colours first and test the last command.
struct CommandCase {
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string script;
    std::uint8_t step;  // what the first step answers
    std::function<void(const CScenarioData&)> check;
};

// GoogleTest finds this overload through the argument's type and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

std::string TwoByte(char lead, char trail) {
    // The braces make a string of these two characters; with parentheses the first would be taken
    // as a repeat count.
    return std::string{lead, trail};
}

const CommandCase kCommandCases[] = {
    {"PageWithAtWaitsAndKeepsThePageOpen", "Hello@\nNever read@\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // The @ is not kept as text but ends the line with a break. The step stops there, so the
         // second line stays unread.
         EXPECT_EQ(s.pageText, "Hello<br>");
         EXPECT_EQ(s.waiting, 1);
         EXPECT_EQ(s.windowShown, 1);
         EXPECT_EQ(s.newPagePending, 0);
         EXPECT_EQ(s.textLines.size(), 1u);
     }},
    {"TwoLinesMakeOnePage", "First line\nSecond line@\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // A line without a mark adds its text and a break and lets the step run on, so both lines
         // share the single entry in textLines.
         EXPECT_EQ(s.pageText, "First line<br>Second line<br>");
         EXPECT_EQ(s.textLines.size(), 1u);
     }},
    {"PageWithBackslashEndsThePage", "Hello\\\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // Unlike @, the backslash adds no break, and it leaves a new page pending for the text
         // that follows.
         EXPECT_EQ(s.pageText, "Hello");
         EXPECT_EQ(s.waiting, 1);
         EXPECT_EQ(s.newPagePending, 1);
     }},
    // ソ (0x83 0x5C) and ャ (0x83 0x40) end in the bytes of the marks but are no marks.
    {"TwoByteCharactersEndingInMarkBytesAreText",
     "A" + TwoByte('\x83', '\x5C') + "\nB" + TwoByte('\x83', '\x40') + "\n", kScenarioEnded,
     [](const CScenarioData& s) {
         // 0x5C is the backslash and 0x40 is @, so a lead byte has to be taken together with its
         // trail byte. With no mark found, nothing waits and the script runs to its end.
         EXPECT_EQ(s.pageText, "A\x83\x5C<br>B\x83\x40<br>");
         EXPECT_EQ(s.waiting, 0);
     }},
    {"TextUpToTheFirstComma", "Hello, world@\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.pageText, "Hello<br>"); }},
    {"StartLabelEndsTheFrame", "Label:Start\nHello@\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // The step ends at the label itself, before the text line is read, although the script is
         // still running.
         EXPECT_EQ(s.pageText, "");
         EXPECT_EQ(s.waiting, 0);
     }},
    {"LabelWithABlankIsNoStart", "Label: Start\nHello@\n", kScenarioRunning,
     [](const CScenarioData& s) { EXPECT_EQ(s.pageText, "Hello<br>"); }},
    {"SleepCounts", "Sleep:30\n", kScenarioRunning,
     [](const CScenarioData& s) { EXPECT_EQ(s.sleepCounter, 30); }},
    {"NextTurnsOnNextMode", "Next:60\n", kScenarioEnded,
     [](const CScenarioData& s) {
         EXPECT_EQ(s.nextMode, 1);
         EXPECT_EQ(s.nextCounter, 60);
     }},
    {"ColourCarriesIntoThePage", "Color:ff0000\nRed@\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // The tag is written in front of the line's text and also kept in colourTag after the
         // page has been shown.
         EXPECT_EQ(s.pageText, "<color ff0000>Red<br>");
         EXPECT_EQ(s.colourTag, "<color ff0000>");
     }},
    {"ColourEndClosesTheTag", "Color:ff0000\nColor:End\nPlain@\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // Each Color line writes its tag into the page at once, so an opened and closed pair
         // stands before the text even with nothing between.
         EXPECT_EQ(s.pageText, "<color ff0000></color>Plain<br>");
         EXPECT_EQ(s.colourTag, "");
     }},
    {"WindowColour", "WindowColor:128,10,20,30\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.windowColour, 0x800A141Eu); }},
    {"WindowColourWithAlphaZeroDrawsNoWindow", "WindowColor:256,10,20,30\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.windowColour, 0u); }},
    {"WindowPosition", "WindowPos:100,-20\n", kScenarioEnded,
     [](const CScenarioData& s) {
         EXPECT_EQ(s.windowX, 100.0f);
         EXPECT_EQ(s.windowY, -20.0f);
     }},
    {"CharacterOnTheRightIsMirrored", "Character:kel,100,-40,1,ff8000\n", kScenarioEnded,
     [](const CScenarioData& s) {
         // With 1 as the fourth value the place is measured from the right edge, 640 - 100 = 540,
         // and the figure faces left. The height is an offset from the bottom, 480 - 40 = 440. The
         // colour ff8000 splits into 255, 128 and 0 for the lower text colour.
         const ScenarioCharacter& kel = s.characters.at("kel");
         EXPECT_EQ(kel.x, 540);
         EXPECT_EQ(kel.y, 440);
         EXPECT_EQ(kel.facing, -1);
         EXPECT_EQ(kel.sprite.scale_x, -1.0f);
         EXPECT_EQ(kel.folderName, "kel");
         EXPECT_EQ(kel.slideCounter, 30);
         EXPECT_EQ(s.textStyle.red_bottom, 255);
         EXPECT_EQ(s.textStyle.green_bottom, 128);
         EXPECT_EQ(s.textStyle.blue_bottom, 0);
     }},
    {"CharacterOnTheLeftKeepsItsPlace", "Character:kel,100,0,0,000000\n", kScenarioEnded,
     [](const CScenarioData& s) {
         EXPECT_EQ(s.characters.at("kel").x, 100);
         EXPECT_EQ(s.characters.at("kel").facing, 1);
     }},
    {"FaceMakesTheSpeaker", "Character:kel,0,0,1,102030\nCharacter:ann,0,0,0,ffffff\nFace:kel,x\n",
     kScenarioEnded,
     [](const CScenarioData& s) {
         // The text takes the colour given with kel, 102030, although ann's ffffff was set later:
         // the speaker decides, not the last Character line.
         EXPECT_EQ(s.characters.at("kel").shown, 1);
         EXPECT_EQ(s.speakerName, "kel");
         EXPECT_EQ(s.speakerFighterSlot, 1);
         EXPECT_EQ(s.textStyle.red_bottom, 0x10);
         EXPECT_EQ(s.textStyle.blue_bottom, 0x30);
     }},
    {"FaceOfNobodyDoesNothing", "Face:nobody,x\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.speakerName, ""); }},
    {"HideHidesEveryoneAndClosesTheWindow",
     "Character:kel,0,0,0,000000\nFace:kel,x\nHello\nHide:1\n", kScenarioEnded,
     [](const CScenarioData& s) {
         EXPECT_EQ(s.characters.at("kel").shown, 0);
         EXPECT_EQ(s.windowShown, 0);
     }},
    {"HideZeroShowsEveryone", "Character:kel,0,0,0,000000\nHide:0\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.characters.at("kel").shown, 1); }},
    {"FontSetsTheStyle", "Font:Gothic,30,4,2\n", kScenarioEnded,
     [](const CScenarioData& s) {
         // After the face come the height, the top offset and the line spacing; the left offset
         // has no value in the command and is 0 here.
         EXPECT_STREQ(s.textStyle.face, "Gothic");
         EXPECT_EQ(s.textStyle.height, 30);
         EXPECT_EQ(s.textStyle.start_y, 4);
         EXPECT_EQ(s.textStyle.line_spacing, 2);
         EXPECT_EQ(s.textStyle.start_x, 0);
     }},
    {"BalloonTakesTheSpeakerAndPagesGoIntoIt",
     "Character:kel,0,0,1,000000\nBalloon:kel,1,10,20\nHi@\n", kScenarioRunning,
     [](const CScenarioData& s) {
         // While a balloon style is set the page goes into the balloon window, so the ordinary
         // window stays closed and textLines stays empty.
         EXPECT_EQ(s.balloonStyle, 1);
         EXPECT_EQ(s.balloonXOffset, 10.0f);
         EXPECT_EQ(s.balloonYOffset, 20.0f);
         EXPECT_EQ(s.speakerFighterSlot, 1);
         EXPECT_EQ(s.balloonWindow.balloons.size(), 1u);
         EXPECT_EQ(s.windowShown, 0);
         EXPECT_TRUE(s.textLines.empty());
     }},
    {"BalloonOfNobodyReturnsToTheWindow", "Balloon:nobody,1,0,0\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.balloonStyle, 0); }},
    {"BackgroundFadesIn", "Background:data/none.bmp\n", kScenarioEnded,
     [](const CScenarioData& s) {
         // Stops this check when the list is empty, since front() on an empty vector is undefined.
         ASSERT_EQ(s.backgrounds.size(), 1u);
         EXPECT_EQ(s.backgrounds.front().step, 5);
     }},
    {"BlackCgFadesAtItsStepAndSetsTheTextStep", "CG:BLACK,0,0,0\n", kScenarioEnded,
     [](const CScenarioData& s) {
         // A frame count of 0 gives the step 5 instead of a division by zero, and the text's fade
         // takes the same step.
         ASSERT_EQ(s.cgs.size(), 1u);
         EXPECT_EQ(s.cgs.front().step, 5);
         EXPECT_EQ(s.textFadeInStep, 5);
     }},
    {"CgOf255FramesFadesAtStep1", "CG:data/none.bmp,0,0,255\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.cgs.back().step, 1); }},
    {"CgOf300FramesFadesAtStep1", "CG:data/none.bmp,0,0,300\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.cgs.back().step, 1); }},
    // 255 in a signed byte would turn the fade round: the quickest fade takes two frames.
    {"CgOfOneFrameFadesInAtTheLargestStep", "CG:data/none.bmp,0,0,1\n", kScenarioEnded,
     [](const CScenarioData& s) { EXPECT_EQ(s.cgs.back().step, 127); }},
    {"EmptyCgOnlyFadesTheOthersOut", "CG:BLACK,0,0,0\nCG:,0,0,51\n", kScenarioEnded,
     [](const CScenarioData& s) {
         // The nameless picture still gets an entry, with texture 0. A fade over 51 frames comes
         // to 255 / 51 = 5 a frame, and the minus sign makes the older picture fade out.
         ASSERT_EQ(s.cgs.size(), 2u);
         EXPECT_EQ(s.cgs.front().step, -5);
         EXPECT_EQ(s.cgs.back().texture, 0u);
     }},
    {"ResultOpensTheScreen", "Result:\n", kScenarioRunning,
     [](const CScenarioData& s) { EXPECT_EQ(s.resultScreen.active, 1); }},
    {"StaffRollRequestsTheRoll", "StaffRoll:\n", kScenarioRunning,
     [](const CScenarioData& s) {
         EXPECT_EQ(s.staffRollRequest, 1u);
         EXPECT_EQ(s.nextMode, 1);
     }},
    {"EndHidesAndExits", "Character:kel,0,0,0,000000\nFace:kel,x\nEnd:\nNever read@\n",
     kScenarioExiting,
     [](const CScenarioData& s) {
         // The exit is immediate: the line after End adds nothing to the page.
         EXPECT_EQ(s.ended, 1);
         EXPECT_EQ(s.characters.at("kel").shown, 0);
         EXPECT_EQ(s.pageText, "");
     }},
};

class ScenarioCommandTest : public ScenarioTest,
                            public ::testing::WithParamInterface<CommandCase> {};

// The answer is checked with EXPECT, so the row's own check still runs and reports the state when
// the answer is wrong.
TEST_P(ScenarioCommandTest, OneStep) {
    Load(GetParam().script);
    EXPECT_EQ(Step(), GetParam().step);
    GetParam().check(*scenario_);
}

INSTANTIATE_TEST_SUITE_P(Commands, ScenarioCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScenarioTest, MusicAndSoundCommandsReachTheFrontEnd) {
    // Everything up to StaffRoll runs in one step. The calls land in two recorders, host_ and
    // services_, so the order is checked within each list but not between them.
    Load(
        "Bgm:data/bgm/a.ogg\nPlayBgm:data/bgm/b.ogg\nStopBgm:\nFadeBgm:500,40\n"
        "CrossFadeBgm:data/bgm/c.ogg,2000,1\nPlaySE:nobody,41\nStaffRoll:\n");
    Step();
    EXPECT_EQ(host_.music,
              (std::vector<std::string>{"data/bgm/a.ogg", "data/bgm/b.ogg", "stop 5000 1000"}));
    EXPECT_EQ(services_.music,
              (std::vector<std::string>{"pause", "fade 500 40", "cross data/bgm/c.ogg 2000 1"}));
    // The sound is played even though no character is called nobody.
    EXPECT_EQ(host_.sounds, std::vector<int>{41});
}

// A face name longer than the style holds is cut, never in the middle of a character.
TEST_F(ScenarioTest, FontFaceOverTheStylesRoomIsCut) {
    // Of 300 letters 255 are kept.
    Load("Font:" + std::string(300, 'a') + ",24,8,8\n");
    Step();
    EXPECT_EQ(std::strlen(scenario_->textStyle.face), 255u);

    // 254 letters and one two-byte character make 256 bytes. A cut at 255 would leave the lead
    // byte 0x82 alone, so the whole character goes and 254 remain.
    Load("Font:" + std::string(254, 'a') + "\x82\xA0,24,8,8\n");
    Step();
    EXPECT_EQ(std::string(scenario_->textStyle.face), std::string(254, 'a'));
}

}  // namespace
