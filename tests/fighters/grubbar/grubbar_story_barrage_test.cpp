// Grubbar's orb barrage 740 by difficulty (the charge, the orbs raised, the closing ring of
// homing orbs or none, the recovery) and its orbs 930: a charging orb launches a bouncing
// one after a second, the bouncing orbs stay inside the stage whatever the camera, and every
// orb bursts once the boss is hit.
#include "fighters/grubbar/grubbar_fixture.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_barrage_test_local {

using namespace grubbar;

class GrubbarBarrage : public GrubbarFixture {
  protected:
    // Matches on both parameter 2 and the part, which share the same number while an orb flies. An
    // orb that has moved on to another part keeps its object but drops out of this list, so a
    // burst orb counts as gone here.
    std::vector<CharacterObject*> Orbs(float kind) {
        std::vector<CharacterObject*> orbs;
        for (CharacterObject* o : Objects(*fighter, kObjectOrb)) {
            if (o->Param(2) == kind && o->part == static_cast<std::int16_t>(kind)) {
                orbs.push_back(o);
            }
        }
        return orbs;
    }
    // Makes an orb directly, without running 740, so its behaviour can be tested alone. The object
    // reads its parameters by position: heading, speed, kind, life.
    CharacterObject* MakeOrb(float x, float y, float heading, float speed, float kind, float life) {
        const float params[4] = {heading, speed, kind, life};
        return fighter->CreateObject(kObjectOrb, x, y, 1, 1, params, 4);
    }
};

TEST_F(GrubbarBarrage, ItGrowsWithTheDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int chargeFrames;
        std::size_t closingRing;
        std::int16_t grazeLimit;
        bool trails;
    };
    // The graze limit does not climb with the difficulty: 15 at 0, 5 at 1 and 15 again at 3.
    // Difficulty 2 is not run.
    for (const Case& c :
         {Case{0, 120, 0, 15, false}, Case{1, 120, 6, 5, true}, Case{3, 60, 10, 15, true}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        MakeStory({12}, c.difficulty);
        fighter->SetAction(kStoryOrbBarrage);
        RunUntil([&] { return fighter->part == 1; }, 100);
        // The wait out of part 1 comes to one frame more than the charge: 121 for 120, 61 for 60.
        EXPECT_EQ(RunUntil([&] { return fighter->part != 1; }, 400), c.chargeFrames + 1);
        RunUntil([&] { return !Orbs(kOrbBouncing).empty(); }, 300);
        const auto bouncing = Orbs(kOrbBouncing);
        ASSERT_FALSE(bouncing.empty()) << "a raised orb launched";
        EXPECT_EQ(static_cast<GrubbarObject*>(bouncing.front())->counters[2], c.grazeLimit);
        Run(10);
        EXPECT_EQ(!Orbs(kOrbTrail).empty(), c.trails);
        // The ring is counted on the frame part 5 is first seen, before its homing orbs have flown
        // on.
        RunUntil([&] { return fighter->part == 5; }, 1000);
        EXPECT_EQ(Orbs(kOrbHoming).size(), c.closingRing);
        EXPECT_GT(RunWhileAction(kStoryOrbBarrage, 400), 170) << "recovers, then stands";
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(GrubbarBarrage, AChargingOrbLaunchesABouncingOneAfterASecond) {
    MakeOrb(fighter->x + 300.0f, fighter->y + 100.0f, 0.0f, 7.5f, kOrbCharging, 120.0f);
    // The launch falls on frame 61: after 60 frames the orb is still charging, and the single
    // frame after that swaps it for the bouncing one.
    Run(60);
    EXPECT_EQ(Orbs(kOrbCharging).size(), 1u);
    EXPECT_TRUE(Orbs(kOrbBouncing).empty());
    RunFrame();
    EXPECT_TRUE(Orbs(kOrbCharging).empty());
    ASSERT_EQ(Orbs(kOrbBouncing).size(), 1u);
    EXPECT_EQ(Orbs(kOrbBouncing).front()->hitsLeft, 1);
}

// Bouncing off the stage's right edge and its top, wherever the fighters are.
TEST_F(GrubbarBarrage, BouncingOrbsStayInsideTheStage) {
    // At speed 5 a straight flight from 1270 would reach 1290 in 4 frames, and one from 850 would
    // reach 870. Staying under those limits for 20 frames therefore proves a bounce.
    CharacterObject* right = MakeOrb(1270.0f, 400.0f, 0.0f, 5.0f, kOrbBouncing, 600.0f);
    CharacterObject* top = MakeOrb(640.0f, 850.0f, 90.0f, 5.0f, kOrbBouncing, 600.0f);
    float rightmost = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        RunFrame();
        ASSERT_TRUE(StillLive(*fighter, right, kObjectOrb) && StillLive(*fighter, top, kObjectOrb));
        rightmost = std::max(rightmost, right->x);
        highest = std::max(highest, top->y);
    }
    EXPECT_LT(rightmost, 1290.0f);
    EXPECT_LT(right->x, 1270.0f) << "on its way back";
    EXPECT_LT(highest, 870.0f);
    EXPECT_LT(top->y, 850.0f);
}

TEST_F(GrubbarBarrage, EveryOrbBurstsOnceTheBossIsHit) {
    MakeOrb(300.0f, 400.0f, 0.0f, 7.5f, kOrbCharging, 120.0f);
    MakeOrb(600.0f, 400.0f, 30.0f, 5.0f, kOrbBouncing, 120.0f);
    MakeOrb(700.0f, 400.0f, 30.0f, 17.5f, kOrbHoming, 120.0f);
    // Five frames is well short of the charging orb's launch, so all three kinds are still present
    // when the boss is hit.
    Run(5);
    fighter->SetAction(50);
    RunFrame();
    for (float kind : {kOrbCharging, kOrbBouncing, kOrbHoming}) {
        EXPECT_TRUE(Orbs(kind).empty()) << kind;
    }
    // Whatever objects remain after the burst must no longer be able to strike.
    for (CharacterObject* o : Objects(*fighter, kObjectOrb)) EXPECT_EQ(o->hitsLeft, 0);
}

}  // namespace grubbar_story_barrage_test_local
}  // namespace
