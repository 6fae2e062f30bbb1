// Pennoc's clock card: the pattern's leap to the centre and the declaration that sends the
// clock, the end of the card (counted as cleared in the records, never while a replay plays),
// the clock's count while the opponent stands, its last ten seconds, its hover by the time
// left, and the explosions of the time-up until it ends.
#include <string>
#include <vector>

#include "battle/manager/null_battle_host.h"
#include "battle/object/common_object_ids.h"
#include "battle/replay/replay_recorder.h"
#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {
namespace pennoc_story_clock_test_local {

using namespace pennoc;

constexpr std::int16_t kClockResting = 11;
constexpr std::int16_t kClockHovering = 7;

// The replay mode the battle runs in and the music fades asked for.
class ClockTestHost : public NullBattleHost {
  public:
    std::int32_t GetReplayMode() override { return replayMode; }
    void FadeMusicVolume(std::uint32_t durationMs, int percent) override {
        fades.push_back(std::to_string(durationMs) + " ms to " + std::to_string(percent));
    }
    std::int32_t replayMode = 0;
    std::vector<std::string> fades;
};

class PennocStoryClock : public PennocFixture {
  protected:
    PennocStoryClock() { SetBattleHost(&host); }
    ~PennocStoryClock() override { SetBattleHost(nullptr); }
    void StepObjects() { fighter->objects->UpdateAll(); }
    PennocObject* Clock() {
        std::vector<PennocObject*> clocks = Units(kObjectCardClock);
        return clocks.size() == 1 ? clocks.front() : nullptr;
    }
    // A formed clock in part `part` with `seconds` left.
    PennocObject* ClockAt(std::int16_t part, std::int16_t seconds) {
        PennocObject* clock = Make(kObjectCardClock, 640.0f, 30.0f, 0.0f, 0.0f, 5.0f);
        clock->GotoPart(part);
        fighter->displayNumber = seconds;
        fighter->displayAux = 60;
        return clock;
    }
    ClockTestHost host;
};

// Pattern 16: the leap ends on the floor at the centre, then 751 declares the card with the
// break armour and sends the clock with 60 seconds.
TEST_F(PennocStoryClock, ThePatternLeapsToTheCentreAndDeclaresTheClock) {
    MakeStory({16}, 0);
    fighter->x = 300.0f;
    ASSERT_GT(StoryUntilAction(kStoryLeapToCentre, 5), 0);
    ASSERT_GT(StoryUntilAction(kStoryClockCard, 200), 0);
    EXPECT_FLOAT_EQ(fighter->x, 640.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    ASSERT_GT(RunUntil([&] { return fighter->cardDeclared != 0; }, 30), 0);
    EXPECT_EQ(fighter->displayNumber, 60);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_NE(Clock(), nullptr);
    EXPECT_FALSE(Objects(*fighter, kObjectCounter).empty());
    EXPECT_FALSE(Objects(*fighter, kObjectMarker).empty());
    Run(300);
    EXPECT_EQ(fighter->action, kStoryClockCard) << "it holds";
    EXPECT_EQ(Units(kObjectCardClock).size(), 1u) << "one clock";
}

// 751 with the time already up goes straight on to 752; 240 ticks into its hold the card
// counts as cleared (opponent, owner, card, timer), the stage ends and the music fades; a
// replay counts nothing.
TEST_F(PennocStoryClock, TheEndCountsTheClearedCardExceptInAReplay) {
    for (const std::int32_t replay : {0, kReplayModePlayback}) {
        Reset();
        host.replayMode = replay;
        host.fades.clear();
        frontEnd.calls.clear();
        MakeStory({17}, 1);
        fighter->cardDeclared = 1;
        fighter->spellTimer = 1234;
        fighter->displayNumber = 0;
        fighter->SetAction(kStoryClockCard);
        Run(1);
        EXPECT_EQ(fighter->action, kStoryCardCleared);
        // The card's timer as the frame that ends the stage began (it runs on after).
        std::int32_t timerAtEnd = -1;
        for (int i = 0; i < 400 && fighter->knockOutState != kStorySpecialEnd; ++i) {
            timerAtEnd = fighter->spellTimer;
            Run(1);
        }
        ASSERT_EQ(fighter->knockOutState, kStorySpecialEnd);
        EXPECT_EQ(fighter->cardDeclared, 0);
        EXPECT_EQ(host.fades, std::vector<std::string>{"3000 ms to 0"});
        std::vector<std::string> counted;
        for (const std::string& call : frontEnd.calls) {
            if (call.rfind("cleared", 0) == 0) counted.push_back(call);
        }
        if (replay == kReplayModePlayback) {
            EXPECT_TRUE(counted.empty());
        } else {
            const std::string expected = "cleared 3 3 17 " + std::to_string(timerAtEnd);
            EXPECT_EQ(counted, std::vector<std::string>{expected});
        }
    }
}

// A hit takes the fighter out of 751; once the time is up it ends the card from its feet.
TEST_F(PennocStoryClock, AfterAHitTheFighterEndsTheCardWhenTheTimeIsUp) {
    MakeStory({16}, 0);
    fighter->storyFlag = 1;
    fighter->cardDeclared = 1;
    fighter->aiStep() = 1;
    fighter->displayNumber = 5;
    fighter->SetAction(kStoryStand);
    EXPECT_EQ(StoryUntilAction(kStoryCardCleared, 5), -1) << "time left";
    fighter->displayNumber = 0;
    EXPECT_GT(StoryUntilAction(kStoryCardCleared, 2), 0);
}

// The clock counts only while the opponent stands; each of the last ten seconds (9 to 0)
// shows a counter, second 10 does not.
TEST_F(PennocStoryClock, TheClockCountsWhileTheOpponentStands) {
    MakeStory({}, 0);
    opponent->hp = 0;
    ClockAt(kClockResting, 11);
    for (int i = 0; i < 120; ++i) StepObjects();
    EXPECT_EQ(fighter->displayNumber, 11);

    opponent->hp = opponent->maxHp;
    for (int i = 0; i < 60; ++i) StepObjects();
    EXPECT_EQ(fighter->displayNumber, 10);
    EXPECT_TRUE(Objects(*fighter, kObjectCounter).empty()) << "second 10 is not called";
    std::size_t counters = 0;
    for (int second = 9; second >= 0; --second) {
        for (int i = 0; i < 60; ++i) StepObjects();
        EXPECT_EQ(fighter->displayNumber, second);
        counters += Objects(*fighter, kObjectCounter).size() > 0 ? 1 : 0;
    }
    EXPECT_EQ(counters, 10u);
}

// The hover waits 150 ticks at difficulty 0 with a minute left, 60 in the last ten
// seconds; 60 times 0.8 at difficulty 3 with 45 left.
TEST_F(PennocStoryClock, TheHoverShortensAsTheTimeRunsOut) {
    struct Case {
        std::uint32_t difficulty;
        std::int16_t seconds;
        int wait;
    };
    for (const Case& c : {Case{0, 60, 150}, Case{0, 10, 60}, Case{3, 45, 48}}) {
        Reset();
        MakeStory({}, c.difficulty);
        opponent->hp = 0;  // the time stands still
        PennocObject* clock = ClockAt(kClockHovering, c.seconds);
        int ticks = 0;
        while (clock->part == kClockHovering && ticks < 400) {
            StepObjects();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.wait + 1) << c.difficulty << " " << c.seconds;
    }
}

// Time up after the markers: the first explosion at once, then one every 10 ticks; the clock
// ends when the time reaches -8 seconds.
TEST_F(PennocStoryClock, TimeUpRainsExplosionsUntilEightSecondsPast) {
    MakeStory({}, 0);
    PennocObject* clock = ClockAt(kClockResting, 0);
    clock->counters[4] = 1;  // markers were placed
    auto explosions = [&] { return Units(kObjectClockExplosion, 0).size(); };
    StepObjects();
    EXPECT_EQ(explosions(), 1u);
    for (int i = 0; i < 9; ++i) StepObjects();
    EXPECT_EQ(explosions(), 1u);
    StepObjects();
    EXPECT_EQ(explosions(), 2u);
    const int lived = RunUntil([&] { return Units(kObjectCardClock).empty(); }, 600);
    EXPECT_GT(lived, 0);
    EXPECT_EQ(fighter->displayNumber, -8);
}

}  // namespace pennoc_story_clock_test_local
}  // namespace
