// The player over several frames: advancing, Next, sleeping, the end, labels, and the
// presentation's timing (portraits, fades, balloons).
#include <string>

#include "scenario_fixture.h"

namespace {

// A button's counter is the number of frames it has been down, so 1 is a fresh press. Button 1
// passes a wait at 1 but not at 2, while button 3 still passes waits at 40.
TEST_F(ScenarioTest, APressOrAHeldSkipButtonPassesAPageWait) {
    Load("One@\nTwo@\nThree@\n");
    Step();
    input_.SetButton(0, 2);  // held since last frame: no press
    Step();
    EXPECT_EQ(scenario_->pageText, "One<br>");
    input_.SetButton(0, 0);
    Press();
    EXPECT_EQ(scenario_->pageText, "One<br>Two<br>");
    input_.SetButton(2, 40);  // button 3 held: every wait passes
    Step();
    EXPECT_EQ(scenario_->pageText, "One<br>Two<br>Three<br>");
    // Button 3 is still at 40, so the wait after Three passes as well and the step finds no
    // command left.
    EXPECT_EQ(Step(), kScenarioEnded);
}

// After a line ending in a backslash the next advance starts a new page, so pageText becomes
// Second alone; an at sign would have kept First and added a break. Lines of both pages stay in
// textLines during the fade, the old one at the front.
TEST_F(ScenarioTest, ANewPageFadesTheOldOneOutAndClearsTheSpeakers) {
    Load("Character:kel,0,0,0,000000\nFace:kel,x\nFirst\\\nSecond\\\n");
    Step();
    EXPECT_EQ(scenario_->characters.at("kel").speaking, 1);
    Press();
    EXPECT_EQ(scenario_->pageText, "Second");
    ASSERT_EQ(scenario_->textLines.size(), 2u);
    EXPECT_EQ(scenario_->textLines.front().step, -20);
    EXPECT_EQ(scenario_->textLines.back().step, 20);
    // The speaker of the new page is the one named last.
    EXPECT_EQ(scenario_->characters.at("kel").speaking, 1);
}

// Step 1 shows One and starts the count of 3, steps 2 and 3 hold, and step 4 turns the page. Page
// Two then stays until waiting is cleared from outside, however often button 1 is pressed.
TEST_F(ScenarioTest, NextAdvancesByItselfOnceAndThenPressesNoLongerCount) {
    Load("Next:3\nOne\\\nTwo\\\nThree\\\n");
    Step();
    EXPECT_EQ(scenario_->pageText, "One");
    Steps(2);
    EXPECT_EQ(scenario_->pageText, "One");
    Step();
    EXPECT_EQ(scenario_->pageText, "Two");
    // The old page fades at the slow step of Next mode.
    EXPECT_EQ(scenario_->textLines.front().step, -4);
    for (int i = 0; i < 100; ++i) Press();
    EXPECT_EQ(scenario_->pageText, "Two");
    // The owner ends the wait.
    scenario_->waiting = 0;
    Step();
    EXPECT_EQ(scenario_->pageText, "Three");
}

// The step that reads Sleep:3 is not one of its frames: step 1 reads it, steps 2 to 4 hold, and
// step 5 shows the text.
TEST_F(ScenarioTest, SleepHoldsForItsFrames) {
    Load("Sleep:3\nAfter@\n");
    Step();
    Steps(3);
    EXPECT_EQ(scenario_->pageText, "");
    Step();
    EXPECT_EQ(scenario_->pageText, "After<br>");
}

TEST_F(ScenarioTest, EndAnswers255UntilThePortraitsHaveSlidOutThenResets) {
    Load("Character:kel,0,0,0,000000\nFace:kel,x\nSleep:40\nEnd:\n");
    // One step reads the commands up to the Sleep and 40 sit it out, long enough for the portrait
    // to arrive at slideCounter 0; step 42 reads End.
    Steps(41);
    EXPECT_EQ(scenario_->characters.at("kel").slideCounter, 0);
    EXPECT_EQ(Step(), kScenarioExiting);
    // Starts at 1 for the kScenarioExiting answer already taken above.
    int exiting = 1;
    std::uint8_t result = kScenarioExiting;
    while (result == kScenarioExiting && exiting < 100) {
        result = Step();
        if (result == kScenarioExiting) ++exiting;
    }
    EXPECT_EQ(result, kScenarioEnded);
    EXPECT_EQ(exiting, 30);
    EXPECT_EQ(scenario_->ended, 0);
    EXPECT_EQ(scenario_->characters.count("kel"), 1u);
}

TEST_F(ScenarioTest, GotoLabelFindsOnlyExactNames) {
    Load("First@\nLabel:common0\nSecond@\nLabel: common1\nThird@\n");
    EXPECT_TRUE(scenario_->GotoLabel("common0"));
    Step();
    EXPECT_EQ(scenario_->pageText, "Second<br>");
    // A label's name is all the text after the colon, leading blank included, so only the lookup
    // with the blank finds it.
    EXPECT_FALSE(scenario_->GotoLabel("common1"));
    EXPECT_TRUE(scenario_->GotoLabel(" common1"));
    // The failed search leaves the cursor past Third, so the Press below ends the scenario instead
    // of showing that page.
    EXPECT_FALSE(scenario_->GotoLabel("missing"));
    // At the end of the script: the next advance finds nothing more.
    EXPECT_EQ(Press(), kScenarioEnded);
}

TEST_F(ScenarioTest, RunUntilWaitStopsAtStartAndContinuesAfterIt) {
    Load("Character:kel,0,0,0,000000\nBgm:data/bgm/a.ogg\nLabel:Start\nHello@\n");
    // Runs the Character and Bgm lines in one call and stops at Label:Start, so the music has
    // started but Hello is left for the first Step.
    scenario_->RunUntilWait();
    EXPECT_EQ(host_.music.size(), 1u);
    EXPECT_EQ(scenario_->pageText, "");
    Step();
    EXPECT_EQ(scenario_->pageText, "Hello<br>");
}

// Left to itself the loop would step a script that never stops for ever.
TEST_F(ScenarioTest, RunUntilWaitEndsWhenTheScriptEndsBeforeAnyStop) {
    Load("Character:kel,0,0,0,000000\nBgm:data/bgm/a.ogg\n");
    scenario_->RunUntilWait();
    EXPECT_EQ(Step(), kScenarioEnded);
}

TEST_F(ScenarioTest, TheFirstCharacterOfANameStaysButTheTextColourFollowsTheSecond) {
    Load("Character:kel,100,0,0,ff0000\nCharacter:kel,300,0,1,00ff00\n");
    Step();
    const ScenarioCharacter& kel = scenario_->characters.at("kel");
    EXPECT_EQ(kel.x, 100);
    EXPECT_EQ(kel.red, 255);
    EXPECT_EQ(scenario_->textStyle.green_bottom, 255);
    EXPECT_EQ(scenario_->textStyle.red_bottom, 0);
}

// slideCounter runs from 0, in place, to 30, fully out. An empty picture name clears shown, but
// visible stays 1 until the 30 sliding frames are over, so the portrait is still there while it
// leaves.
TEST_F(ScenarioTest, PortraitsSlideOutWhenHiddenAndBackWhenShown) {
    Load(
        "Character:kel,0,0,0,000000\nFace:kel,x\nSleep:40\nFace:kel,\nSleep:40\nFace:kel,y\n"
        "Sleep:40\n");
    Step();
    const ScenarioCharacter& kel = scenario_->characters.at("kel");
    Steps(30);
    EXPECT_EQ(kel.visible, 1);
    EXPECT_EQ(kel.slideCounter, 0);
    while (kel.shown) Step();
    int sliding = 0;
    while (kel.visible && sliding < 100) {
        Step();
        ++sliding;
    }
    EXPECT_EQ(sliding, 30);
    EXPECT_EQ(kel.slideCounter, 30);
    while (!kel.shown) Step();
    Steps(30);
    EXPECT_EQ(kel.slideCounter, 0);
    EXPECT_EQ(kel.visible, 1);
}

// The page wait holds the script but not the portraits, which move on with each step. Face named b
// last, so b is the speaker and a steps back.
TEST_F(ScenarioTest, SilentCharactersStepBackAndSpeakersForward) {
    Load("Character:a,0,0,0,000000\nCharacter:b,0,0,1,000000\nFace:a,x\nFace:b,x\nHi\\\n");
    Steps(15);
    EXPECT_EQ(scenario_->characters.at("a").highlightOffset, 20);
    EXPECT_EQ(scenario_->characters.at("b").highlightOffset, 0);
}

TEST_F(ScenarioTest, AReplacedBackgroundCrossfadesOver51Frames) {
    Load("Background:data/a.bmp\nSleep:60\nBackground:data/b.bmp\nSleep:100\n");
    Steps(2 + 60);
    ASSERT_EQ(scenario_->backgrounds.size(), 2u);
    EXPECT_EQ(scenario_->backgrounds.front().alpha, 255);
    EXPECT_EQ(scenario_->backgrounds.front().step, -5);
    // 255 / 5 = 51 steps bring the old picture to alpha 0. It is dropped one step later, which
    // makes the new picture the front.
    Steps(51);
    EXPECT_EQ(scenario_->backgrounds.size(), 2u);
    EXPECT_EQ(scenario_->backgrounds.front().alpha, 0);
    Step();
    ASSERT_EQ(scenario_->backgrounds.size(), 1u);
    EXPECT_EQ(scenario_->backgrounds.front().alpha, 255);
}

TEST_F(ScenarioTest, TheSameSpeakersNextBalloonResizesAndANewSpeakerPopsIn) {
    Load(
        "Character:a,0,0,5,000000\nCharacter:b,0,0,6,000000\nBalloon:a,1,0,0\nOne\\\n"
        "Two\\\nBalloon:b,2,0,0\nThree\\\n");
    Step();
    const BalloonWindow& window = scenario_->balloonWindow;
    EXPECT_EQ(window.balloons.back().popInDelay, BalloonWindow::kPopInFrames);
    Press();
    // The same speaker's next page does not stack a second balloon, and it starts a resize in
    // place of a pop-in.
    ASSERT_EQ(window.balloons.size(), 1u);
    EXPECT_EQ(window.balloons.back().popInDelay, 0);
    EXPECT_EQ(window.balloons.back().resizeFrames, BalloonWindow::kResizeFrames);
    Press();
    EXPECT_EQ(window.balloons.back().popInDelay, BalloonWindow::kPopInFrames);
    EXPECT_EQ(window.balloons.back().tailStyle, 2);
    // The text fades in once the balloon has popped in.
    Steps(10);
    EXPECT_EQ(window.balloons.back().textAlpha, 0);
    Step();
    EXPECT_EQ(window.balloons.back().textAlpha, 30);
}

TEST_F(ScenarioTest, ResetKeepsTheWindowColourAndFontForTheNextScript) {
    Load("WindowColor:255,1,2,3\nFont:Face,30,4,2\n");
    Step();
    Load("Hello@\n");
    Step();
    EXPECT_EQ(scenario_->windowColour, 0xFF010203u);
    EXPECT_STREQ(scenario_->textStyle.face, "Face");
}

TEST_F(ScenarioTest, TheResultScreenHoldsTheScriptUntilDismissedAndClosed) {
    Load("Result:\nAfter@\n");
    Step();
    Press();  // while the rows come in: ignored
    // More than the 31 frames of fade and 76 of rows that the screen takes to come in, so it must
    // be waiting by now.
    Steps(120);
    ASSERT_EQ(scenario_->resultScreen.phase, 2);
    EXPECT_EQ(scenario_->pageText, "");
    Press();
    EXPECT_EQ(scenario_->resultScreen.phase, 3);
    int frames = 0;
    while (scenario_->resultScreen.active && frames < 200) {
        Step();
        ++frames;
    }
    // The step that closes the screen does not run the script on; the text comes with the step
    // after it.
    EXPECT_EQ(scenario_->pageText, "");
    Step();
    EXPECT_EQ(scenario_->pageText, "After<br>");
}

}  // namespace
