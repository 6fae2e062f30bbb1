// Jaspet's skills of slot 2 at levels 0 and 4 and their level branches: the burst's waves,
// the charged burst's hold, the power-up's timer and counter hit (left alone under the
// power spell); the wave's arming and end by level.
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_skills_slot2_test_local {

using namespace jaspet;

// Runs each skill at chosen levels and reads the result from the recorded objects, the spirit
// spent or the fighter's own counters. The burst and the charged burst are played to their end by
// RunAction and judged from the trace. The power-up and the wave are stepped by hand, because
// their tests must set the fighter's timer, frame or hit result at an exact moment.
class JaspetSlot2 : public JaspetFixture {};

TEST_F(JaspetSlot2, TheBurstThrowsItsWavesByLevelAndPaysOnce) {
    struct Case {
        std::int16_t action;
        int level;
        std::vector<float> parts;
    };
    // Parts are listed in order of creation. From level 1 an extra wave comes first, part 0 for
    // action 520 and part 5 for 521; parts 1, 2 and 3 follow at every level tested.
    const Case cases[] = {{520, 0, {1, 2, 3}},    {520, 1, {0, 1, 2, 3}}, {520, 2, {0, 1, 2, 3}},
                          {521, 3, {5, 1, 2, 3}}, {521, 4, {5, 1, 2, 3}}, {521, 0, {1, 2, 3}}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(1, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        const ActionRun run = RunAction(c.action);
        std::vector<float> parts;
        for (const MadeObject& m : run.Only(kObjectThrustWave)) parts.push_back(m.params[2]);
        EXPECT_EQ(parts, c.parts);
        EXPECT_GE(run.spent, 200);
        EXPECT_LT(run.spent, 400);
        int debris = 0;
        for (const TracedFrame& frame : Trace(0)) {
            // Debris is counted over all traced frames whether or not the action made it directly.
            for (const TracedObject& o : frame.created) debris += o.action == kObjectDust;
        }
        EXPECT_EQ(debris, 8);
    }
}

TEST_F(JaspetSlot2, TheChargedBurstHoldsItsChargeShorterWithTheLevel) {
    struct Case {
        std::int16_t action;
        int level;
        int hold;  // ticks of the charge frame
    };
    const Case cases[] = {{525, 0, 20}, {525, 1, 20}, {525, 2, 17}, {525, 3, 15}, {525, 4, 10},
                          {526, 0, 50}, {526, 2, 45}, {526, 3, 40}, {526, 4, 30}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(5, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        const ActionRun run = RunAction(c.action);
        const std::vector<MadeObject> made = run.Only(kObjectBlastGlow);
        ASSERT_EQ(made.size(), 13u) << "three glows and ten pieces of debris";
        int chargeStart = -1;
        for (std::size_t i = 0; i < Trace(0).size(); ++i) {
            // Keeps the index of the first traced frame in which the fighter is at frame 2, where
            // the charge begins.
            if (Trace(0)[i].frame == 2 && chargeStart < 0) chargeStart = static_cast<int>(i);
        }
        // The hold runs from the start of the charge to the first glow. With the charge starting
        // at index 10 and the glow at tick 31, it is 31 - 1 - 10 = 20, as 525 needs at level 0.
        EXPECT_EQ(made[0].tick - 1 - chargeStart, c.hold);
        EXPECT_GE(run.spent, 200);
        EXPECT_LT(run.spent, 400);
    }
}

TEST_F(JaspetSlot2, ThePowerUpSetsOneCounterHitForItsTimeUnlessTheSpellRuns) {
    struct Case {
        std::int16_t action;
        int level;
        std::int16_t countBefore;
        std::int32_t timerBefore;
        std::int16_t count;
        std::int32_t timer;  // right after the power-up started
    };
    const Case cases[] = {
        {530, 0, 0, 0, 1, 240},       {530, 4, 0, 0, 1, 480},   {531, 0, 0, 0, 1, 360},
        {531, 4, 0, 0, 1, 720},       {530, 2, 1, 100, 1, 360},  // a second one restarts it
        {530, 4, 256, 300, 256, 300},                            // the spell's count and timer stay
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(9, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        opponent->x = 1200.0f;
        fighter->SetAction(c.action);
        // Count and timer are written after SetAction, so the set-up cannot overwrite the starting
        // state of the case.
        fighter->forcedCounterHits = c.countBefore;
        fighter->powerTimer = c.timerBefore;
        int i = 0;
        for (; i < 60 && fighter->part == 0; ++i) {
            fighter->powerTimer = c.timerBefore;  // hold it still until the part begins
            fighter->UpdateAction();
        }
        ASSERT_EQ(fighter->part, 1);
        EXPECT_EQ(fighter->forcedCounterHits, c.count);
        // The frame's own power-up step already counted one frame off.
        EXPECT_EQ(fighter->powerTimer, c.timer - (c.timer == c.timerBefore ? 1 : 0));
        EXPECT_EQ(fighter->hitResult, 1);
    }
}

TEST_F(JaspetSlot2, TheWaveArmsAtTheOwnersSeventhFrameAndFadesLaterWithTheLevel) {
    struct Case {
        int level;
        bool ownerHit;
        int hitsLeft;
        std::int32_t fadeFrom;
    };
    const Case cases[] = {
        {0, false, 1, 6}, {2, false, 1, 6}, {3, false, 1, 9}, {4, false, 1, 12}, {4, true, 0, 12}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(1, c.level);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " owner hit " << c.ownerHit);
        fighter->SetAction(520);
        // The owner is placed on frame 7 before the wave exists, so the wave's first update
        // already meets the arming condition. If the owner's strike has hit, the wave must stay
        // without a hit.
        fighter->SetFrame(7);
        fighter->hitResult = c.ownerHit ? 1 : 0;
        const float params[3] = {-85.0f, 0.0f, 0.0f};
        CharacterObject* wave =
            fighter->CreateObject(kObjectThrustWave, 500.0f, 100.0f, 1, 1, params, 3);
        wave->UpdateAction();
        EXPECT_EQ(wave->hitsLeft, c.hitsLeft);
        std::int32_t fading = -1;
        for (int i = 0; i < 30 && wave->alive && fading < 0; ++i) {
            const std::uint32_t alpha = wave->color >> 24;
            const std::int32_t tick = wave->partTicks;
            wave->UpdateAction();
            // The top byte of the colour is the opacity. The tick is taken before the update, so
            // at level 3 the first drop must come in the update that starts at tick 9.
            if (wave->alive && (wave->color >> 24) < alpha) fading = tick;
        }
        EXPECT_EQ(fading, c.fadeFrom);
        fighter->SetFrame(11);
        wave->UpdateAction();
        wave->UpdateAction();
        EXPECT_FALSE(wave->alive) << "gone once the owner reaches frame 11";
    }
}

}  // namespace jaspet_skills_slot2_test_local
}  // namespace
