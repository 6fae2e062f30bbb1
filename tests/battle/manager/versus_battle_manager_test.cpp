// The versus manager's match: phases and their lengths, round and match rules, the win
// quote and the card awards, the practice dummy's recorder and the pause buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "battle/hud/info_effect_object.h"
#include "battle/manager/versus_match_fixture.h"
#include "engine/input/input_manager_ex.h"

namespace {

// Plays one match from intro to exit. The phases move on through Update alone, the test stepping
// in only for the two knock-outs. Each count is the number of ticks up to and including the one
// that changes the phase, so a phase that gains or loses a frame fails here.
TEST_F(VersusMatchTest, AWholeMatchRunsThroughEveryPhaseWithItsFrameCounts) {
    StartMatch();
    Character& one = *manager_->fighter1;
    Character& two = *manager_->fighter2;
    EXPECT_EQ(manager_->phase, kPhaseIntro);

    // Intro: the phase changes on the tick whose counter passes 60.
    EXPECT_EQ(TicksUntilPhaseChanges(), 61);
    ASSERT_EQ(manager_->phase, kPhaseRoundCall);
    EXPECT_EQ(one.spirit, 1000);
    // Round call: 90 frames of the round-call banner, then 30 of the fight-start banner
    // until its ready signal, seen by the handler of the same tick.
    EXPECT_EQ(TicksUntilPhaseChanges(), 121);
    ASSERT_EQ(manager_->phase, kPhaseFight);
    EXPECT_EQ(manager_->readyFlag, 1);

    for (int i = 0; i < 30; ++i) manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseFight);
    // KnockOut only empties the health and sets the knocked-out action. The manager notices on its
    // next Update, hence the single tick below.
    KnockOut(two);
    EXPECT_EQ(TicksUntilPhaseChanges(), 1);
    ASSERT_EQ(manager_->phase, kPhaseRoundOver);
    EXPECT_EQ(one.roundWins, 1);
    EXPECT_EQ(manager_->roundNumber, 1);
    EXPECT_EQ(one.roundReady, 1);
    EXPECT_EQ(two.roundReady, 0);

    // Slow motion: until frame 120 the fighters move only on every fourth frame.
    std::vector<int> moved;
    // The loop counts twelve ticks, but what it records is the manager's own phase counter. A
    // change in the loser's partTicks is the sign that the fighters ran on that tick.
    for (std::uint32_t frame = 1; frame <= 12; ++frame) {
        const std::int32_t before = two.partTicks;
        manager_->Update();
        if (two.partTicks != before) moved.push_back(static_cast<int>(manager_->phaseFrameCounter));
    }
    EXPECT_EQ(moved, (std::vector<int>{4, 8, 12}));
    // No exact length is asserted for this phase. The count is only printed if the phase is wrong,
    // where -1 means that it never changed within the helper's limit.
    const int roundOver = TicksUntilPhaseChanges();
    ASSERT_EQ(manager_->phase, kPhaseRoundCall) << roundOver;
    // The loser's flag, 0 when the round ended, is 1 by the time of the round call. Both flags
    // drop back to 0 when the next fight starts.
    EXPECT_EQ(two.roundReady, 1);
    EXPECT_EQ(two.knockOutState, kNotKnockedOut);
    EXPECT_EQ(two.hp, two.maxHp);  // the round call refills health

    EXPECT_EQ(TicksUntilPhaseChanges(), 121);
    ASSERT_EQ(manager_->phase, kPhaseFight);
    EXPECT_EQ(one.roundReady, 0);
    EXPECT_EQ(two.roundReady, 0);
    // The same fighter wins again, so the second win leads to match over instead of another round
    // over.
    KnockOut(two);
    EXPECT_EQ(TicksUntilPhaseChanges(), 1);
    ASSERT_EQ(manager_->phase, kPhaseMatchOver);
    EXPECT_EQ(one.roundWins, 2);
    EXPECT_EQ(two.matchLost, 1);
    EXPECT_EQ(manager_->roundNumber, CBattleManager::kFinalRound);

    // Match over lasts until its counter passes 360.
    EXPECT_EQ(TicksUntilPhaseChanges(), 361);
    ASSERT_EQ(manager_->phase, kPhaseWinQuote);
    // The quote plays 10 frames; the HUD slides out meanwhile.
    EXPECT_EQ(TicksUntilPhaseChanges(), 10);
    // The ten ticks come from the fake quote player: ScenarioStep returns 1 for its first nine
    // calls and 0 on the tenth, which ends the phase.
    ASSERT_EQ(manager_->phase, kPhaseEnd);
    EXPECT_EQ(hud_->slideOut, 10);
    EXPECT_EQ(host_.endMenus, 1);
    // In the end phase Update reports where to go next through its return value, which is 0 while
    // the match goes on.
    EXPECT_EQ(manager_->Update(), kBattleToSelection);
}

}  // namespace

namespace {

// The round and match rules, from the wins before the knock-outs.
TEST_F(VersusMatchTest, KnockOutsDecideRoundsAndDoubleKnockOutsGoToAFinalRound) {
    // A row gives the wins and knock-outs before the check, then the wins, phase, lost flags and
    // round number expected after it.
    struct Row {
        const char* name;
        std::uint8_t wins1, wins2;
        bool down1, down2;
        std::uint8_t winsAfter1, winsAfter2;
        std::int32_t phase;
        std::uint8_t lost1, lost2;
        std::uint8_t round;
    };
    for (const Row& row : {
             // A double knock-out gives both sides a win, so 0-0 becomes 1-1 and 1-0 becomes 2-1,
             // which ends the match. At 1-1 the wins stay as they are, since 2-2 would leave no
             // winner, and a final round follows. The round number is not the sum of the wins: a
             // double at 0-0 goes straight from 0 to 2.
             Row{"NobodyDown", 0, 0, false, false, 0, 0, kPhaseFight, 0, 0, 0},
             Row{"FirstRoundToFighter1", 0, 0, false, true, 1, 0, kPhaseRoundOver, 0, 0, 1},
             Row{"SecondWinEndsTheMatch", 1, 0, false, true, 2, 0, kPhaseMatchOver, 0, 1, 2},
             Row{"Fighter2TakesTheMatch", 1, 1, true, false, 1, 2, kPhaseMatchOver, 1, 0, 2},
             Row{"DoubleAtOneEachIsAFinalRound", 1, 1, true, true, 1, 1, kPhaseRoundOver, 0, 0, 2},
             Row{"DoubleAtNoneIsAFinalRound", 0, 0, true, true, 1, 1, kPhaseRoundOver, 0, 0, 2},
             Row{"DoubleOneToNoneEndsIt", 1, 0, true, true, 2, 1, kPhaseMatchOver, 0, 1, 2},
         }) {
        SCOPED_TRACE(row.name);
        StartMatch();
        Character& one = *manager_->fighter1;
        Character& two = *manager_->fighter2;
        // Jumps over the intro and the round call. The round number and wins are written after
        // this, so nothing done on entering the phase can overwrite them.
        manager_->SetPhase(kPhaseFight);
        manager_->roundNumber = 0;
        one.roundWins = row.wins1;
        two.roundWins = row.wins2;
        // The knock-outs are reported directly, with no tick between them, so that CheckRoundEnd
        // sees both at once in the double rows.
        if (row.down1) manager_->OnKnockOut(&one);
        if (row.down2) manager_->OnKnockOut(&two);
        manager_->CheckRoundEnd();
        EXPECT_EQ(one.roundWins, row.winsAfter1);
        EXPECT_EQ(two.roundWins, row.winsAfter2);
        EXPECT_EQ(manager_->phase, row.phase);
        EXPECT_EQ(one.matchLost, row.lost1);
        EXPECT_EQ(two.matchLost, row.lost2);
        EXPECT_EQ(manager_->roundNumber, row.round);
    }
}

TEST_F(VersusMatchTest, InPracticeNobodyIsKnockedOut) {
    // The mode is set before the match starts, so the start already runs as practice.
    host_.gameMode = 8;
    StartMatch();
    manager_->SetPhase(kPhaseFight);
    // The same damage and action that end a round in one tick elsewhere leave the state at not
    // knocked out here, and the next Update stays in the fight.
    KnockOut(*manager_->fighter2);
    EXPECT_EQ(manager_->fighter2->knockOutState, kNotKnockedOut);
    manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseFight);
}

TEST_F(VersusMatchTest, RoundCallsShowTheirBannerRefillAndTheFirstShowsTheMusic) {
    StartMatch();
    Character& one = *manager_->fighter1;
    // Every value set here differs from what the round call should leave, so a field that it skips
    // shows up below.
    one.spirit = 100;
    one.spiritMax = 400;
    one.spiritDelay = 30;
    one.orbRecovery = 2000;
    one.spellBackgroundTimer = 9;
    one.hp = 1;
    one.redHp = 500;
    std::vector<std::int16_t> banners;
    // Set before the phase is entered, because entering it is what creates the banner. No Update
    // runs in between.
    manager_->roundNumber = 1;
    manager_->SetPhase(kPhaseRoundCall);
    // Collects the action of every effect on the HUD, so the comparison also fails if a second
    // effect appears beside the banner.
    hud_->effects.ForEach([&](EffectObjectBase* e) { banners.push_back(e->action); });
    EXPECT_EQ(banners, (std::vector<std::int16_t>{11}));
    EXPECT_EQ(one.spirit, 1000);
    EXPECT_EQ(one.spiritMax, 1000);
    EXPECT_EQ(one.spiritDelay, 0);
    EXPECT_EQ(one.orbRecovery, 0);
    EXPECT_EQ(one.spellBackgroundTimer, 0);
    EXPECT_EQ(one.hp, one.maxHp);
    EXPECT_EQ(one.redHp, 500);  // left to the combo rules
}

// It leaves on the tick the players' battle enters the win quote, without running that
// tick's frame: every frame it ran is one the players ran the same way.
TEST_F(VersusMatchTest, ReplayPlaybackLeavesAtTheEndOfMatchOver) {
    StartMatch();
    host_.replayMode = 2;
    // Match over is entered without a knock-out, so the loser has to be marked by hand.
    manager_->fighter1->matchLost = 1;
    manager_->SetPhase(kPhaseMatchOver);
    const std::uint32_t framesBefore = GetBattleGlobals().BattleFrameCounter;
    // The helper also stops on a nonzero exit code, and that is what ends it here, as the phase
    // does not change. Of the 361 ticks the last leaves before its frame, so the frame counter
    // gains 360.
    EXPECT_EQ(TicksUntilPhaseChanges(), 361);
    EXPECT_EQ(lastExit_, kBattleToTitle);
    EXPECT_EQ(manager_->phase, kPhaseMatchOver);
    EXPECT_EQ(GetBattleGlobals().BattleFrameCounter, framesBefore + 360);
}

TEST_F(VersusMatchTest, TheWinQuoteLoadsTheWinnersScriptWithBothPortraits) {
    // The folder name goes into both the script path and the portrait calls, so a fixed one keeps
    // the expected strings literal.
    frontEnd_.folders[kTestFighterId] = "dummy";
    host_.winQuote.labels = {"common0", "common1", "common2"};
    StartMatch();
    manager_->fighter1->matchLost = 1;
    manager_->ChooseWinQuote();
    // Fighter 1 lost, so the winner is on side 1 and the loser on side 0. After the side come x, y
    // and the colour: 160, 0 and (160, 160, 255) for both. The order counts too, as the whole log
    // is compared.
    const std::vector<std::string> expected = {"init", "load data/scenario/dummy/win.txt",
                                               "add win dummy 1 160 0 160 160 255",
                                               "add lose dummy 0 160 0 160 160 255"};
    EXPECT_EQ(host_.winQuote.calls, expected);
    // Only the common family has labels: whatever the draws, the quote is one of them.
    EXPECT_EQ(host_.winQuote.labels.count(host_.winQuote.jumpedTo), 1u) << host_.winQuote.jumpedTo;
}

TEST_F(VersusMatchTest, WinQuoteFamiliesWithoutUsableLabelsChooseNothing) {
    struct Row {
        const char* name;
        std::set<std::string> labels;
    };
    // A family is measured by trying its numbers upward from 0 until one is missing. With common0
    // to common127 all present, no gap turns up. The fake notes every jump that succeeds, probes
    // included, so the last probe stays in jumpedTo.
    std::set<std::string> full;
    for (int n = 0; n < 128; ++n) full.insert("common" + std::to_string(n));
    for (const Row& row : {Row{"NoLabels", {}}, Row{"CommonFamilyFull", full},
                           Row{"NumberingDoesNotStartAtZero", {"common1", "dummyU3"}}}) {
        SCOPED_TRACE(row.name);
        // The reset empties the labels as well, so it has to come before they are assigned.
        host_.winQuote = {};
        host_.winQuote.labels = row.labels;
        StartMatch();
        manager_->fighter2->matchLost = 1;
        manager_->ChooseWinQuote();
        // The name is compared as a std::string because two const char pointers would compare
        // addresses, not text.
        EXPECT_EQ(host_.winQuote.jumpedTo, row.name == std::string("CommonFamilyFull")
                                               ? "common127"  // only probed, never chosen
                                               : "");
    }
}

TEST_F(VersusMatchTest, FinishedMatchesAwardCardsByGameMode) {
    struct Row {
        std::int32_t mode;
        std::vector<std::string> awards;
    };
    const std::string id = std::to_string(kTestFighterId);
    for (const Row& row : {
             // Card 3 is fighter 1's, the winner's, and card 5 is fighter 2's, so the number shows
             // whose card each award is for. The mode decides whether a card goes out as a list or
             // a copies award; modes 6 and 8 award the character alone.
             Row{2,
                 {"award character " + id, "award list " + id + " 3", "award copies " + id + " 5"}},
             Row{3,
                 {"award character " + id, "award list " + id + " 3", "award list " + id + " 5"}},
             Row{4,
                 {"award character " + id, "award list " + id + " 3", "award copies " + id + " 5"}},
             Row{5,
                 {"award character " + id, "award copies " + id + " 3", "award list " + id + " 5"}},
             Row{6, {"award character " + id}},
             Row{8, {"award character " + id}},
         }) {
        SCOPED_TRACE(row.mode);
        host_.gameMode = row.mode;
        StartMatch();
        manager_->fighter1->usedCards = {3};
        manager_->fighter2->usedCards = {5};
        manager_->fighter2->matchLost = 1;
        // Starting a match logs awards of its own. Clearing here leaves only those made on
        // entering the win quote.
        frontEnd_.calls.clear();
        manager_->SetPhase(kPhaseWinQuote);
        EXPECT_EQ(frontEnd_.calls, row.awards);
    }
}

TEST_F(VersusMatchTest, EveryMatchStartsByQueueingTwoToFourRandomCards) {
    // The number of cards is drawn, so several seeds are tried and each must stay within two to
    // four.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        frontEnd_.calls.clear();
        StartMatch(seed);
        const auto clear =
            std::find(frontEnd_.calls.begin(), frontEnd_.calls.end(), "clear pending");
        // Without this entry the count below would run over an empty range and report 0 awards,
        // hiding the real cause.
        ASSERT_NE(clear, frontEnd_.calls.end());
        const auto awards = std::count(clear, frontEnd_.calls.end(), "award random");
        EXPECT_GE(awards, 2);
        EXPECT_LE(awards, 4);
    }
}

// The practice options' dummy recorder plays before the fighters read their input and
// records after the function keys.
TEST_F(VersusMatchTest, ThePracticeDummyPlaysBeforeTheReadsAndRecordsAfterTheKeys) {
    host_.gameMode = 8;
    StartMatch();
    // Drops whatever the start logged, so the list holds the hooks of one UpdateInput call in the
    // order they ran.
    host_.inputSteps.clear();
    manager_->UpdateInput();
    EXPECT_EQ(host_.inputSteps, (std::vector<std::string>{"play", "keys", "record"}));
}

TEST_F(VersusMatchTest, ThePauseButtonOpensThePauseMenuOutsideNetplayAndPlayback) {
    CInputManagerEx input;
    // The input word comes from the test through SetExternalWord.
    input.SetExternalFeed(true);
    InputBinding binding{&input, 0};
    MatchSettings settings;
    for (int side = 0; side < 2; ++side) {
        settings.players[side].character = kTestFighterId;
        settings.players[side].side = static_cast<std::uint8_t>(side);
    }
    // StartMatch sets no binding, which is why this test builds its own settings. Only player 0
    // gets an input.
    settings.players[0].binding = &binding;
    manager_->Start(&settings);
    // The pause button is the bit six places above button 1.
    input.SetExternalWord(static_cast<InputWord>(kInputButton1 << 6));
    manager_->UpdateInput();
    // The entry is the practice argument, false because the host's default mode is 3.
    EXPECT_EQ(host_.pauseMenus, (std::vector<bool>{false}));
    EXPECT_EQ(host_.sounds, (std::vector<int>{41}));
    manager_->UpdateInput();  // held: counted once
    EXPECT_EQ(host_.pauseMenus.size(), 1u);
}

}  // namespace
