// Pennoc's ring of units: the ring patterns' cycle (a ring while fewer units than the cap
// live, else a hop and a wait), the charged shot 720 sending the centre, the centre's phases
// with its units opening, striking and settling in step, and the ends of both.
#include <cmath>

#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {
namespace pennoc_story_ring_test_local {

using namespace pennoc;

constexpr std::int16_t kStoryHop = 701;
constexpr std::int16_t kCentrePart = 9;
constexpr std::int16_t kUnitSpinning = 2;
constexpr std::int16_t kUnitStriking = 3;
constexpr std::int16_t kUnitSettling = 4;
constexpr std::int16_t kUnitKnockedAway = 5;
constexpr std::int16_t kStrikeFlash = 7;

class PennocStoryRing : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
    PennocObject* MakeCentre() { return Make(kObjectStoryRing, 480.0f, 300.0f, 0.0f, 0.0f, 9.0f); }
    std::vector<PennocObject*> RingUnits() {
        std::vector<PennocObject*> units;
        for (PennocObject* o : Units(kObjectStoryRing)) {
            if (o->part < kStrikeFlash) units.push_back(o);
        }
        return units;
    }
};

// Pattern 4 at difficulty 0: the declaration, then after its 60 frames the charged ring 720,
// whose centre opens 8 units; with the cap of 8 reached the next turn hops and waits.
TEST_F(PennocStoryRing, ThePatternSendsARingOnlyBelowTheCap) {
    MakeStory({4}, 0);
    ASSERT_GT(StoryUntilAction(kStoryDeclaration, 5), 0);
    ASSERT_GT(StoryUntilAction(kStoryRingShot, 400), 0);
    ASSERT_GT(RunUntil([&] { return !Units(kObjectStoryRing, kCentrePart).empty(); }, 400), 0);
    EXPECT_EQ(RingUnits().size(), 8u);
    EXPECT_EQ(fighter->storyObjectCount, 8);
    // The hop that follows every ring, then at the cap a hop with a wait of 60 to 179 frames.
    ASSERT_GT(StoryUntilAction(kStoryHop, 600), 0);
    ASSERT_GT(StoryUntilAction(kStoryStand, 200), 0);
    ASSERT_GT(StoryUntilAction(kStoryHop, 2), 0);
    EXPECT_GE(fighter->aiTimer(), 60);
    EXPECT_LE(fighter->aiTimer(), 179);
    EXPECT_EQ(StoryUntilAction(kStoryRingShot, 50), -1) << "no ring while the cap is reached";

    // At difficulty 3 the cap (36) leaves room for a second ring of 18.
    Reset();
    MakeStory({7}, 3);
    fighter->storyFlag = 1;
    fighter->aiStep() = 1;
    fighter->storyObjectCount = 18;
    EXPECT_GT(StoryUntilAction(kStoryRingShot, 3), 0);
}

// The centre at difficulty 0: 8 units open to radius 120 in 15 ticks, settle at tick 60; the
// centre gathers 90 ticks, aims 30, and 2 ticks before the aim runs out the units strike
// (each with a flash) while it dashes; they settle when it drifts.
TEST_F(PennocStoryRing, TheUnitsOpenAndStrikeInStepWithTheCentre) {
    MakeStory({}, 0);
    opponent->x = 1000.0f;
    PennocObject* centre = MakeCentre();
    ASSERT_EQ(RingUnits().size(), 8u);
    EXPECT_EQ(fighter->storyObjectCount, 8);
    for (int i = 0; i < 17; ++i) StepObjects();
    for (PennocObject* unit : RingUnits()) {
        EXPECT_FLOAT_EQ(unit->params[1], 120.0f);
        EXPECT_NEAR(std::hypot(unit->x - centre->x, unit->y - centre->y), 120.0f, 0.01f);
    }
    int tick = 17;
    for (; tick < 200 && RingUnits().front()->part != kUnitStriking; ++tick) {
        StepObjects();
    }
    EXPECT_EQ(tick, 90 + 28) << "the gathering and the aim less 2 ticks";
    EXPECT_EQ(Units(kObjectStoryRing, kUnitStriking).size(), 8u);
    EXPECT_EQ(Units(kObjectStoryRing, kStrikeFlash).size(), 8u);
    for (int i = 0; i < 3; ++i) StepObjects();
    EXPECT_NE(centre->vx, 0.0f) << "the centre dashes";
    for (int i = 0; i < 30; ++i) StepObjects();
    EXPECT_EQ(Units(kObjectStoryRing, kUnitSettling).size(), 8u) << "it drifts: they settle";
    EXPECT_TRUE(Units(kObjectStoryRing, kStrikeFlash).empty()) << "the flashes fade";
    for (int i = 0; i < 220; ++i) StepObjects();
    EXPECT_EQ(Units(kObjectStoryRing, kUnitSpinning).size(), 8u) << "aiming again";
}

// The owner hit: the centre ends at once, each unit tumbles away on its next update and
// leaves the count; a centre whose units are all gone ends by itself.
TEST_F(PennocStoryRing, AHitEndsTheCentreAndLosesTheUnits) {
    MakeStory({}, 2);
    PennocObject* centre = MakeCentre();
    ASSERT_EQ(fighter->storyObjectCount, 15);
    for (int i = 0; i < 10; ++i) StepObjects();
    fighter->SetAction(60);
    StepObjects();
    StepObjects();
    EXPECT_EQ(Units(kObjectStoryRing, kCentrePart).size(), 0u);
    EXPECT_EQ(Units(kObjectStoryRing, kUnitKnockedAway).size(), 15u);
    EXPECT_EQ(fighter->storyObjectCount, 0);
    (void)centre;

    Reset();
    MakeStory({}, 0);
    MakeCentre();
    for (PennocObject* unit : RingUnits()) unit->hp = -1;
    for (int i = 0; i < 60 && !Units(kObjectStoryRing).empty(); ++i) StepObjects();
    EXPECT_TRUE(Units(kObjectStoryRing).empty()) << "the tumbling units fade, then the centre";
    EXPECT_EQ(fighter->storyObjectCount, 0);
}

}  // namespace pennoc_story_ring_test_local
}  // namespace
