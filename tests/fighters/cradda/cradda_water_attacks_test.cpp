// Cradda's attacks that raise the pond (304, 308, 331, 332 and the dash's leap 408) and the
// water pieces they leave: the row of waves that shares one hit, the dive's blink back, the
// spout that bursts into pebbles, the lunge that lands in a splash and runs on, and the leap
// that springs off a splash.
#include <algorithm>

#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_water_attacks_test_local {

using cradda::kObjectWater;

class CraddaWaterAttacks : public CraddaFixture {};

int CountParts(const std::vector<TracedFrame>& trace, std::int16_t part) {
    int count = 0;
    for (const TracedFrame& f : trace) {
        for (const TracedObject& o : f.created) count += o.action == kObjectWater && o.part == part;
    }
    return count;
}

// 304 at frame 5: the head wave ahead, behind the fighters, and its row of three.
TEST_F(CraddaWaterAttacks, TheWaveKickRaisesARowOfFourWavesSharingOneHit) {
    const ActionRun run = RunAction(304, {.button = kButtonA});
    const auto made = run.Only(kObjectWater);
    ASSERT_EQ(made.size(), 5u);
    const MadeObject& head = made[0];
    EXPECT_EQ(head.fighterFrame, 5);
    EXPECT_EQ(head.part, 8);
    EXPECT_EQ(head.layer, -2);
    EXPECT_FLOAT_EQ(head.x, head.fighterX + 75.0f);
    ASSERT_EQ(head.params.size(), 4u);
    EXPECT_FLOAT_EQ(head.params[3], 1.0f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(made[i].part, 8) << i;
    EXPECT_EQ(made[4].part, 7);
    EXPECT_TRUE(run.ending == cradda::kCrouch || run.ending == cradda::kStandUp) << run.ending;
    EXPECT_EQ(run.spent, 0);

    Reset();
    const float params[] = {75.0f, 0.0f, 8.0f, 1.0f};
    auto* first = static_cast<CraddaObject*>(
        fighter->CreateObject(kObjectWater, 600.0f, 10.0f, 1, -2, params, 4));
    for (CharacterObject* wave : Objects(*fighter, kObjectWater)) {
        if (wave == first) continue;
        EXPECT_EQ(wave->linkHead, first) << "a follower shares the first wave's hit";
    }
}

// The blink: 100 back on the one tick part 1 begins, on the floor, then still until it rises.
TEST_F(CraddaWaterAttacks, TheDiveBlinksOneHundredBackOntoTheFloor) {
    StartTrace();
    const ActionRun run = RunAction(308, {.air = true});
    const auto& trace = Trace(0);
    std::size_t blink = 0;
    while (blink < trace.size() && trace[blink].part != 1) ++blink;
    ASSERT_LT(blink, trace.size());
    ASSERT_GT(blink, 0u);
    EXPECT_FLOAT_EQ(trace[blink].x, trace[blink - 1].x - 100.0f);
    EXPECT_FLOAT_EQ(trace[blink].y, 0.0f);
    EXPECT_FLOAT_EQ(trace[blink + 1].x, trace[blink].x) << "back to still the next tick";
    EXPECT_EQ(CountParts(trace, 20), 1);
    EXPECT_GE(CountParts(trace, 14), 12);
    EXPECT_TRUE(run.ending == cradda::kFall || run.ending == cradda::kLanding ||
                run.ending == cradda::kStand);
}

// 331 at frame 6: the jet, the spout and ten drops; the spout bursts into ten pebbles once
// the sweep is over.
TEST_F(CraddaWaterAttacks, TheSweepsSpoutBurstsIntoPebblesWhenTheSweepEnds) {
    const ActionRun run = RunAction(331, {.button = kButtonA});
    const auto made = run.Only(kObjectWater);
    ASSERT_EQ(made.size(), 12u);
    EXPECT_EQ(made[0].fighterFrame, 6);
    EXPECT_EQ(made[0].part, 7);
    EXPECT_EQ(made[1].part, 16);
    for (std::size_t i = 2; i < made.size(); ++i) EXPECT_EQ(made[i].part, 2) << i;
    EXPECT_EQ(CountParts(Trace(0), 17), 10);
    for (const TracedFrame& f : Trace(0)) {
        const int pebbles = CountParts({f}, 17);
        if (pebbles > 0) {
            EXPECT_NE(f.action, 331) << "not while the sweep runs";
        }
    }
}

// 332 leaps at frame 5, lands in part 2 with the lunge's water and runs on as the dash.
TEST_F(CraddaWaterAttacks, TheLungeLandsInASplashAndRunsOn) {
    const ActionRun run = RunAction(332, {.button = kButtonA});
    const auto made = run.Only(kObjectWater);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].part, 13);
    EXPECT_EQ(made[0].fighterPart, 2);
    EXPECT_EQ(run.ending, cradda::kDash);
    EXPECT_EQ(fighter->part, 1);
}

// 408 runs on at the dash's speed, springs off its splash as part 1 begins, rises higher than
// the standing leap 302 and lands in part 3, standing again at its end; it costs nothing.
TEST_F(CraddaWaterAttacks, TheDashLeapSpringsOffASplashAndLands) {
    const ActionRun leap = RunAction(408, {.button = kButtonB});
    const auto made = leap.Only(kObjectWater);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].part, 5);
    EXPECT_EQ(made[0].fighterPart, 1);
    EXPECT_EQ(leap.parts, (std::vector<std::int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(leap.ending, cradda::kStand);
    EXPECT_EQ(leap.spent, 0);

    Reset();
    fighter->SetAction(408);
    EXPECT_FLOAT_EQ(fighter->vx, 9.0f);
    float highest = 0.0f;
    for (int i = 0; i < 120 && fighter->action == 408; ++i) {
        RunFrame();
        highest = std::max(highest, fighter->y);
    }
    Reset();
    fighter->SetAction(302);
    float standingHighest = 0.0f;
    for (int i = 0; i < 120 && fighter->action == 302; ++i) {
        RunFrame();
        standingHighest = std::max(standingHighest, fighter->y);
    }
    EXPECT_GT(highest, standingHighest);
}

}  // namespace cradda_water_attacks_test_local
}  // namespace
