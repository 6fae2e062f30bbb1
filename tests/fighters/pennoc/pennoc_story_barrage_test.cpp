// Pennoc's airborne barrage: the pattern starting it, 730's three rings of orbs by difficulty
// and its hand-over to 731 and back, 731's spot on the other half of the stage, and an orb's
// glow, launch and blast window.
#include <cmath>

#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {
namespace pennoc_story_barrage_test_local {

using namespace pennoc;

constexpr std::int16_t kOrbGlowing = 1;
constexpr std::int16_t kOrbLaunched = 3;
constexpr std::int16_t kOrbBlast = 4;
constexpr std::int16_t kChargePart = 2;

class PennocStoryBarrage : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
};

// Pattern 8 declares, then leaps into 730; the rings come as part 5 begins: 8 + 6 at
// difficulty 0, 12 + 10 + 16 at difficulty 3 (the first ring along the facing). The hover
// and the glide are frames on which the armour gives way faster.
TEST_F(PennocStoryBarrage, ThePatternLeapsAndSendsThreeRingsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t forward;
        std::size_t back;
    };
    for (const Case& c : {Case{0, 8, 6}, Case{3, 12, 26}}) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(8 + c.difficulty)}, c.difficulty);
        ASSERT_GT(StoryUntilAction(kStoryDeclaration, 5), 0);
        ASSERT_GT(StoryUntilAction(kStoryBarrage, 200), 0);
        ASSERT_GT(RunUntil([&] { return !Units(kObjectStoryOrb).empty(); }, 400), 0);
        EXPECT_EQ(fighter->part, 5);
        std::size_t forward = 0;
        std::size_t back = 0;
        for (PennocObject* orb : Units(kObjectStoryOrb)) {
            (orb->facing == fighter->facing ? forward : back) += 1;
        }
        EXPECT_EQ(forward, c.forward) << c.difficulty;
        EXPECT_EQ(back, c.back) << c.difficulty;
        EXPECT_GT(fighter->y, 0.0f) << "it floats";
        EXPECT_EQ(fighter->characterFrame->frameParams[2], 2) << "the hover gives way faster";
        ASSERT_GT(
            RunUntil([&] { return fighter->action == kStoryGlide && fighter->part == 1; }, 200), 0);
        EXPECT_EQ(fighter->characterFrame->frameParams[2], 1) << "so does the glide";
        ASSERT_GT(RunUntil([&] { return fighter->action == kStoryBarrage; }, 200), 0);
        EXPECT_EQ(fighter->part, kChargePart) << "back into the charge";
    }
}

// 731 picks its spot on the other half of the stage: from x 640 itself 700 to 1180.
TEST_F(PennocStoryBarrage, TheGlidePicksASpotOnTheOtherHalf) {
    for (float x : {640.0f, 641.0f, 200.0f}) {
        Reset();
        MakeStory({}, 0);
        fighter->x = x;
        fighter->SetAction(kStoryGlide);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 10), 0);
        const float target = fighter->actionValues[1];
        if (x > 640.0f) {
            EXPECT_GE(target, 100.0f);
            EXPECT_LE(target, 579.0f);
            EXPECT_EQ(fighter->facing, -1);
        } else {
            EXPECT_GE(target, 701.0f) << x;
            EXPECT_LE(target, 1180.0f) << x;
            EXPECT_EQ(fighter->facing, 1);
        }
        Run(30);
        EXPECT_LT(std::abs(target - fighter->x), std::abs(target - x)) << "it glides there";
    }
}

// An orb at difficulty 2 glows from tick 53 of part 1, launches at tick 180; its blast may
// hit until its part timer passes 45.
TEST_F(PennocStoryBarrage, AnOrbGlowsLaunchesAndItsBlastDisarms) {
    MakeStory({}, 2);
    const float params[4] = {0.0f, 0.0f, 0.0f, 7.0f};
    auto* orb = static_cast<PennocObject*>(fighter->CreateObject(
        kObjectStoryOrb, 480.0f, 200.0f, fighter->facing, kLayerBack, params, 4));
    int tick = 0;
    while (orb->part != kOrbGlowing && tick < 200) {
        StepObjects();
        ++tick;
    }
    ASSERT_EQ(orb->part, kOrbGlowing);
    EXPECT_NEAR(orb->params[1], 7.0f * (1.0f - std::pow(0.97f, 120.0f)) / 0.03f, 0.5f);
    int glowFrom = -1;
    while (orb->part == kOrbGlowing && orb->partTicks < 300) {
        if (glowFrom < 0 && orb->colorMode == 3) glowFrom = orb->partTicks;
        StepObjects();
    }
    EXPECT_EQ(glowFrom, 53 + 1) << "seen on the tick after the one that set it";
    ASSERT_EQ(orb->part, kOrbLaunched);
    const auto blasts = Units(kObjectStoryOrb, kOrbBlast);
    ASSERT_EQ(blasts.size(), 1u);
    PennocObject* blast = blasts.front();
    while (blast->counters[0] == 0 && blast->partTicks < 100) StepObjects();
    EXPECT_EQ(blast->partTicks, 46 + 1);
    EXPECT_EQ(blast->hitsLeft, 0);
}

}  // namespace pennoc_story_barrage_test_local
}  // namespace
