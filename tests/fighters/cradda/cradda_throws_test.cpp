// Cradda's C throws on the ground and her charge orbs: the ground wave 805 (410), the rock 809
// (411) and the orbs 806 (412, 414), each paid once when it fires; what the wave, the rock
// and the orbs do once thrown.
#include <cmath>

#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_throws_test_local {

using cradda::kObjectBoulder;
using cradda::kObjectChargeOrb;
using cradda::kObjectGroundWave;
using cradda::kObjectHopper;

class CraddaThrows : public CraddaFixture {};

TEST_F(CraddaThrows, TheWaveAndTheRockLeaveAtTheirFramesForOnePayment) {
    struct Case {
        std::int16_t action;
        bool held;
        std::int16_t object;
        std::size_t count;
        std::int16_t part;
        std::int16_t frame;
        float first[4];
    };
    const Case cases[] = {
        {410, false, kObjectGroundWave, 1, 0, 8, {0.0f, 15.0f, 0.0f, 0.0f}},
        {410, true, kObjectGroundWave, 1, 1, 5, {0.0f, 30.0f, 0.0f, 1.0f}},
        {411, false, kObjectBoulder, 1, 3, 0, {-45.0f, 25.5f, 0.0f, 0.0f}},
        {411, true, kObjectBoulder, 6, 3, 0, {-45.0f, 25.5f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Reset();
        const ActionRun run = RunAction(c.action, {.button = kButtonC, .held = c.held});
        const auto made = run.Only(c.object);
        ASSERT_EQ(made.size(), c.count) << c.action << " held " << c.held;
        EXPECT_EQ(made[0].fighterPart, c.part) << c.action;
        EXPECT_EQ(made[0].fighterFrame, c.frame) << c.action;
        for (std::size_t i = 0; i < made[0].params.size(); ++i) {
            EXPECT_FLOAT_EQ(made[0].params[i], c.first[i]) << c.action << " parameter " << i;
        }
        EXPECT_EQ(run.spent, 200) << c.action;
        EXPECT_EQ(run.gauge, 50) << c.action;
    }
}

TEST_F(CraddaThrows, TheChargedRockThrowsTwoLargeAndThreeSmallMore) {
    const auto rocks = RunAction(411, {.button = kButtonC, .held = true}).Only(kObjectBoulder);
    ASSERT_EQ(rocks.size(), 6u);
    for (std::size_t i = 1; i < rocks.size(); ++i) {
        EXPECT_EQ(rocks[i].part, i < 3 ? 1 : 2) << i;
        EXPECT_GE(rocks[i].params[0], -49.0f) << i;
        EXPECT_LE(rocks[i].params[0], -20.0f) << i;
        EXPECT_GE(rocks[i].params[1], 20.0f) << i;
        EXPECT_LT(rocks[i].params[1], 30.0f) << i;
    }
}

// Held, an orb on every fifth count from 0 to 60; let go at once, the gathering ends early
// with fewer. Either way the charge is paid once, at part 2 frame 1.
TEST_F(CraddaThrows, TheOrbsGatherWhileCIsHeldAndThePaymentComesOnce) {
    for (const std::int16_t action : {412, 414}) {
        for (const bool held : {false, true}) {
            Reset();
            const ActionRun run =
                RunAction(action, {.button = kButtonC, .held = held, .air = action == 414});
            const auto orbs = run.Only(kObjectChargeOrb);
            if (held) {
                EXPECT_EQ(orbs.size(), 13u) << action;
            } else {
                EXPECT_GE(orbs.size(), 1u) << action;
                EXPECT_LT(orbs.size(), 13u) << action;
            }
            for (const MadeObject& orb : orbs) {
                EXPECT_GE(orb.params[1], 75.0f);
                EXPECT_LT(orb.params[1], 200.0f);
                EXPECT_TRUE(orb.params[2] == 0.0f || orb.params[2] == 1.0f);
            }
            EXPECT_EQ(run.spent, 200) << action << " held " << held;
            EXPECT_EQ(run.gauge, 50) << action << " held " << held;
        }
    }
}

// The charge launches every orb her way, armed once; leaving the attack without it drops
// them, harmless.
TEST_F(CraddaThrows, TheOrbsFlyOnlyWithTheChargeAndDropOtherwise) {
    fighter->SetAction(412);
    for (int i = 0; i < 100 && fighter->chargeFlag == 0; ++i) {
        fighter->heldCounts[kButtonC] = i + 1;
        RunFrame();
    }
    ASSERT_EQ(fighter->chargeFlag, 1);
    Run(2);
    const auto flying = Objects(*fighter, kObjectChargeOrb);
    ASSERT_FALSE(flying.empty());
    for (CharacterObject* orb : flying) {
        EXPECT_EQ(static_cast<CraddaObject*>(orb)->counters[0], 1);
        EXPECT_EQ(orb->facing, fighter->facing);
    }

    Reset();
    fighter->SetAction(412);
    for (int i = 0; i < 12; ++i) {
        fighter->heldCounts[kButtonC] = i + 1;
        RunFrame();
    }
    fighter->SetAction(cradda::kStand);
    Run(2);
    const auto dropped = Objects(*fighter, kObjectChargeOrb);
    ASSERT_FALSE(dropped.empty());
    for (CharacterObject* orb : dropped) {
        EXPECT_EQ(static_cast<CraddaObject*>(orb)->counters[0], 2);
        EXPECT_EQ(orb->hitsLeft, 0);
    }
}

// The wave bursts (a burst that hits, the flash and ten particles) once within 75 of the
// opponent; with the opponent behind it runs on until it leaves the stage.
TEST_F(CraddaThrows, TheWaveBurstsNearTheOpponentAndOtherwiseRunsOff) {
    const float params[] = {0.0f, 15.0f, 0.0f, 0.0f};
    fighter->CreateObject(kObjectGroundWave, 500.0f, 0.0f, 1, 1, params, 4);
    StartTrace();
    const int frames = RunUntil(
        [&] {
            for (CharacterObject* o : Objects(*fighter, kObjectGroundWave)) {
                if (o->part == 2) return true;
            }
            return false;
        },
        100);
    ASSERT_GT(frames, 0);
    int flashes = 0;
    int particles = 0;
    for (const TracedFrame& f : Trace(0)) {
        for (const TracedObject& o : f.created) {
            if (o.action != kObjectHopper) continue;
            flashes += o.part == 4;
            particles += o.part == 2;
        }
    }
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(particles, 10);
    CharacterObject* burst = Objects(*fighter, kObjectGroundWave).front();
    EXPECT_EQ(burst->hitsLeft, 1);
    EXPECT_LT(std::fabs(burst->x - opponent->x), 75.0f + 15.0f);

    Reset();
    opponent->x = 100.0f;
    fighter->CreateObject(kObjectGroundWave, 500.0f, 0.0f, 1, 1, params, 4);
    Run(80);
    EXPECT_TRUE(Objects(*fighter, kObjectGroundWave).empty()) << "ran off the stage";
}

// The rock breaks where it comes down: the large one into eight fragments and its three
// pieces, a smaller one into two fragments.
TEST_F(CraddaThrows, TheRockBreaksIntoFragmentsOnTheFloor) {
    struct Case {
        float part;
        int fragments;
        int pieces;
    };
    for (const Case& c : {Case{0.0f, 8, 3}, Case{1.0f, 2, 0}}) {
        Reset();
        opponent->x = 100.0f;
        const float params[] = {-45.0f, 12.0f, c.part};
        fighter->CreateObject(kObjectBoulder, 500.0f, 100.0f, 1, 1, params, 3);
        StartTrace();
        Run(120);
        int fragments = 0;
        int pieces = 0;
        for (const TracedFrame& f : Trace(0)) {
            for (const TracedObject& o : f.created) {
                if (o.action != kObjectBoulder) continue;
                fragments += o.part == 5 || o.part == 6;
                pieces += o.part >= 7;
            }
        }
        EXPECT_EQ(fragments, c.fragments) << c.part;
        EXPECT_EQ(pieces, c.pieces) << c.part;
    }
}

}  // namespace cradda_throws_test_local
}  // namespace
