// The charged volleys of slot 0 (500-503, 505-508, 510-513): charge levels by card level,
// releases, volleys by charge level, the recovery held by the charge, the firing moment and
// the air forms' landing and fall.
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_skill_run.h"

namespace {
namespace tavren_skills_slot0_test_local {

using namespace tavren;
using namespace fighter_kit;

// The data's wind-up: part 1 (the charge) begins on the ninth update.
constexpr int kChargeBegins = 9;
constexpr int kHeldThroughout = 400;

class TavrenSlot0 : public TavrenSkillRun {
  protected:
    // Runs the skill out; the update on which the charge level first reached 1 and 2 (-1
    // when it did not), counted from the charge's start as sequence ticks.
    void Charge(std::int16_t action, int held) {
        Start(action, held);
        stageOneAt = stageTwoAt = -1;
        while (update() < 400) {
            const bool running = Step();
            if (!running) break;
            if (fighter->actionStage() >= 1 && stageOneAt < 0)
                stageOneAt = update() - kChargeBegins;
            if (fighter->actionStage() >= 2 && stageTwoAt < 0)
                stageTwoAt = update() - kChargeBegins;
        }
    }
    int stageOneAt = -1;
    int stageTwoAt = -1;
};

TEST_F(TavrenSlot0, ChargeReleaseAndVolleyFollowTheButtonAndTheLevel) {
    struct Case {
        std::int16_t action;
        int held;          // updates the button is held
        int level;         // of the action's card index
        int leavesOnTick;  // the charge's sequence tick when part 2 begins
        int stageOne, stageTwo;
        std::size_t shots;
        std::int16_t object;
    };
    const Case cases[] = {
        // Released at once: the earliest release of each action, level-0 volleys.
        {500, 0, 0, 0, -1, -1, 2, 810},
        {501, 0, 0, 8, -1, -1, 2, 810},
        {505, 0, 1, 0, -1, -1, 3, 811},
        {506, 0, 1, 12, -1, -1, 3, 811},
        {511, 0, 1, 8, -1, -1, 3, 812},
        // Held: 500 reaches level 1 only and is released by force after T1 + 30.
        {500, kHeldThroughout, 0, 61, 31, -1, 4, 810},
        {500, kHeldThroughout, 4, 49, 19, -1, 4, 810},
        {501, kHeldThroughout, 0, 61, 31, 61, 6, 810},
        {501, kHeldThroughout, 4, 49, 19, 49, 6, 810},
        {505, kHeldThroughout, 1, 61, 21, 61, 5, 811},
        {510, kHeldThroughout, 1, 61, 21, 61, 4, 812},
        {511, kHeldThroughout, 1, 61, 21, 61, 5, 812},
        // Let go after level 1: released on the next update.
        {500, kChargeBegins + 31, 0, 32, 31, -1, 4, 810},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(SkillCardIndex(c.action), c.level);
        Charge(c.action, c.held);
        SCOPED_TRACE(::testing::Message() << c.action << " held " << c.held << " L" << c.level);
        EXPECT_EQ(EnteredOn(2) - kChargeBegins, c.leavesOnTick);
        EXPECT_EQ(stageOneAt, c.stageOne);
        EXPECT_EQ(stageTwoAt, c.stageTwo);
        EXPECT_EQ(Spawns(c.object, 0).size(), c.shots);
        // A fuller charge holds the recovery longer: part 3 is left on its tick 11, 21, 31.
        const int stage = c.stageTwo >= 0 ? 2 : (c.stageOne >= 0 ? 1 : 0);
        EXPECT_EQ(EnteredOn(4) - EnteredOn(3), 10 * (stage + 1) + 1);
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(TavrenSlot0, VolleysFanOutInTheirOrderAtTheMuzzle) {
    SetLevel(0, 0);
    Charge(501, kHeldThroughout);
    const auto orbs = Spawns(810, 0);
    ASSERT_EQ(orbs.size(), 6u);
    const float headings[] = {20, 40, 60, -20, -40, -60};
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        EXPECT_FLOAT_EQ(orbs[i].params[0], headings[i]);
        EXPECT_FLOAT_EQ(orbs[i].params[1], 15.0f);
        EXPECT_FLOAT_EQ(orbs[i].x, 480.0f + 114.0f);
        EXPECT_FLOAT_EQ(orbs[i].y, 96.0f);
        EXPECT_EQ(orbs[i].layer, kLayerFront);
    }
}

TEST_F(TavrenSlot0, NeedleSpeedsRiseWithTheLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float speeds[3];
    };
    const Case cases[] = {
        {505, 1, {23, 25, 23}},
        {505, 4, {26, 28, 26}},
        {506, 1, {28, 30, 28}},
        {506, 3, {30, 32, 30}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(4, c.level);
        Charge(c.action, 0);
        const auto needles = Spawns(811, 0);
        ASSERT_EQ(needles.size(), 3u) << c.action;
        const float headings[] = {10, 0, -10};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(needles[i].params[0], headings[i]);
            EXPECT_FLOAT_EQ(needles[i].params[1], c.speeds[i]) << c.action << " L" << c.level;
        }
    }
}

TEST_F(TavrenSlot0, FiringCostsOneOrbOnTheUpdateAfterTheFiringFrameBegins) {
    const std::int16_t spirit = fighter->spirit;
    fighter->cardGauge = 0;
    Charge(500, 0);
    const auto orbs = Spawns(810, 0);
    ASSERT_FALSE(orbs.empty());
    // Frames 0 and 1 of part 2 last two ticks each: frame 2 begins on its fourth update.
    EXPECT_EQ(orbs[0].update, EnteredOn(2) + 5);
    EXPECT_EQ(fighter->spirit, spirit - 200);
    EXPECT_EQ(fighter->cardGauge, 50);
}

TEST_F(TavrenSlot0, CardIndexIsWrittenEveryUpdateAndTheVariant2AirSetUpUsesIndex0) {
    fighter->y = 200.0f;
    fighter->SetAction(512);
    EXPECT_EQ(fighter->skillSlot, 0);
    EXPECT_EQ(fighter->holdFlag(), 1);
    EXPECT_EQ(fighter->hitChainLatch, 1);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->skillSlot, 8);
}

TEST_F(TavrenSlot0, AirFormKeepsAQuarterOfItsMotionAndLandsWithoutFiring) {
    const std::int16_t spirit = fighter->spirit;
    fighter->SetAction(9);
    fighter->y = 20.0f;
    fighter->vx = 4.0f;
    fighter->vy = -8.0f;
    Start(503, kHeldThroughout);
    EXPECT_FLOAT_EQ(fighter->vx, 1.0f);
    EXPECT_FLOAT_EQ(fighter->vy, -2.0f);
    while (Step() && fighter->part != 5) {
    }
    EXPECT_EQ(fighter->part, 5);
    EXPECT_LE(update(), 11);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(fighter->spirit, spirit);
    EXPECT_TRUE(Spawns(810).empty());
    RunOut();
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(TavrenSlot0, AirFormStillAirborneWhenItsFallRunsOutTakesTheCommonFall) {
    struct Case {
        float height;
        std::int16_t endsIn;
    };
    for (const Case& c : {Case{400.0f, kFall}, Case{60.0f, kStand}}) {
        Reset();
        fighter->SetAction(9);
        fighter->y = c.height;
        fighter->vx = fighter->vy = 0.0f;
        Start(502, 0);
        RunOut();
        EXPECT_EQ(fighter->action, c.endsIn) << c.height;
        EXPECT_EQ(Spawns(810, 0).size(), 2u);
        if (c.endsIn == kFall) {
            // Changed on the update its step entered part 5, before any landing.
            EXPECT_GT(fighter->y, 0.0f);
            EXPECT_EQ(EnteredOn(5), -1);
        }
    }
}

TEST_F(TavrenSlot0, SkillKnockedOutBeforeFiringCostsNothing) {
    const std::int16_t spirit = fighter->spirit;
    Start(501, kHeldThroughout);
    for (int i = 0; i < 20; ++i) Step();
    fighter->SetAction(50);
    Run(30);
    EXPECT_EQ(fighter->spirit, spirit);
    EXPECT_TRUE(Spawns(810).empty());
}

}  // namespace tavren_skills_slot0_test_local
}  // namespace
