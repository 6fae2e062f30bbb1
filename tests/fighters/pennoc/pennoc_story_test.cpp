// Pennoc as a story opponent: the shot patterns' cycle (declaration, single shot, hop toward
// the middle, a volley when the timer ran out), an empty hand, the CPU patterns; the shooting
// unit's volleys and dive by difficulty, and its shots.
#include "fighters/pennoc/pennoc_story.h"

#include <set>

#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_story_test_local {

using namespace pennoc;

constexpr std::int16_t kStoryHop = 701;
constexpr std::int16_t kUnitVolley = 3;
constexpr std::int16_t kUnitDive = 4;
constexpr std::int16_t kUnitKnockedAway = 5;

class PennocStory : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
};

// Pattern 0 declares (770), then shoots once (710), hops toward the middle and shoots again.
TEST_F(PennocStory, TheShotPatternDeclaresShootsAndHops) {
    MakeStory({0}, 0);
    EXPECT_GT(StoryUntilAction(kStoryDeclaration, 5), 0);
    EXPECT_GT(StoryUntilAction(kStoryOneShot, 200), 0);
    EXPECT_GT(StoryUntilAction(kStoryHop, 400), 0);
    EXPECT_GT(fighter->facing * fighter->storyJumpVelocityX, 0.0f) << "toward the middle";
    EXPECT_GT(StoryUntilAction(kStoryOneShot, 400), 0);
}

// With the timer run out, step 1 fires the volley 711 and sets the timer to 600-779.
TEST_F(PennocStory, ARunOutTimerFiresTheVolley) {
    MakeStory({1}, 1);
    fighter->storyFlag = 1;
    fighter->cardDeclared = 1;
    fighter->aiStep() = 1;
    fighter->aiTimer() = 0;
    ASSERT_GT(StoryUntilAction(kStoryVolley, 3), 0);
    EXPECT_GE(fighter->aiTimer(), 598);
    EXPECT_LE(fighter->aiTimer(), 779);
    EXPECT_EQ(fighter->aiStep(), 2);
}

// The hop goes toward x 640 whichever way the opponent stands; at 640 itself toward smaller x.
TEST_F(PennocStory, TheHopTravelsTowardTheMiddle) {
    struct Case {
        float x, opponentX;
        float worldDirection;
    };
    for (const Case& c :
         {Case{300.0f, 100.0f, 1.0f}, Case{900.0f, 1100.0f, -1.0f}, Case{640.0f, 900.0f, -1.0f}}) {
        Reset();
        fighter->x = c.x;
        opponent->x = c.opponentX;
        MakeStory({0}, 0);
        fighter->storyFlag = 1;
        fighter->aiStep() = 2;
        StoryFrame();
        ASSERT_EQ(fighter->action, kStoryHop) << c.x;
        EXPECT_GT(c.worldDirection * fighter->facing * fighter->storyJumpVelocityX, 0.0f) << c.x;
    }
}

TEST_F(PennocStory, AnEmptyHandStandsStillAndTheCpuPatternsFight) {
    MakeStory({}, 0);
    fighter->stickX = 1;
    fighter->heldCounts[0] = 4;
    for (int i = 0; i < 30; ++i) StoryFrame();
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_EQ(fighter->stickX, 0);
    EXPECT_EQ(fighter->heldCounts[0], 0);

    Reset();
    MakeStory({250}, 2);
    fighter->SetAction(kStoryStand);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryStand) << "back to standing for the CPU play";
}

// A unit at difficulty 0 fires one volley of four shots, one every fourth tick, and leaves
// 150 ticks into it; at difficulty 3 three volleys of six, then it dives and bursts.
TEST_F(PennocStory, TheShootingUnitsVolleysGrowWithDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t shots;
        bool dives;
    };
    for (const Case& c : {Case{0, 4, false}, Case{3, 18, true}}) {
        Reset();
        MakeStory({}, c.difficulty);
        opponent->x = 1000.0f;
        PennocObject* unit = Make(kObjectStoryUnit, 480.0f, 100.0f, 30.0f, 8.0f, 0.0f);
        std::set<std::uint32_t> shots;
        bool dived = false;
        int volleyTicks = 0;
        for (int i = 0; i < 900 && unit->alive && unit->action == kObjectStoryUnit; ++i) {
            StepObjects();
            if (unit->part == kUnitVolley) ++volleyTicks;
            dived = dived || unit->part == kUnitDive;
            for (PennocObject* shot : Units(kObjectStoryShot)) {
                if (shot->part <= 6) shots.insert(shot->handle);
            }
            if (unit->part == kUnitKnockedAway) break;
        }
        EXPECT_EQ(shots.size(), c.shots) << c.difficulty;
        EXPECT_EQ(dived, c.dives) << c.difficulty;
        if (!c.dives) {
            EXPECT_EQ(volleyTicks, 151) << "its one volley: the entry tick and 150 more";
        }
    }
}

}  // namespace pennoc_story_test_local
}  // namespace
