// Gorra's slot 1: the rush bouncing off a guard, the wind-ups cut short by level, the turns
// of the turning rush by level and the leap's shot fired backward.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_skills_slot1_test_local {

using namespace gorra;

class GorraSkillsSlot1 : public GorraFixture {
  protected:
    // Frames from the start of `action` until it stands in `part`.
    int FramesToPart(std::int16_t action, std::int16_t part) {
        fighter->SetAction(action);
        int frames = 0;
        while (fighter->action == action && fighter->part != part && frames < 200) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
};

// A guarded rush (and one that hits without staggering) springs back at (-8, 12.5); a clean
// hit lets it run on.
TEST_F(GorraSkillsSlot1, TheRushBouncesOffAGuardButRunsThroughAHit) {
    struct Case {
        std::int32_t contact;
        bool bounces;
    };
    for (const Case& c : {Case{2, true}, Case{7, true}, Case{1, false}}) {
        Reset();
        FramesToPart(520, 1);
        ASSERT_EQ(fighter->part, 1);
        fighter->hitResult = c.contact;
        RunFrame();
        if (c.bounces) {
            EXPECT_EQ(fighter->part, 2) << c.contact;
            EXPECT_FLOAT_EQ(fighter->vx, -8.0f) << c.contact;
            EXPECT_FLOAT_EQ(fighter->vy, 12.5f) << c.contact;
        } else {
            EXPECT_EQ(fighter->part, 1) << c.contact;
            EXPECT_FLOAT_EQ(fighter->vx, 25.0f) << c.contact;
        }
    }
}

// The rush pays once as it launches, rides with its trail and stops rushing after 20 ticks.
TEST_F(GorraSkillsSlot1, TheRushLaunchesWithItsTrailAndEndsAfterTwentyTicks) {
    const std::int32_t spirit = fighter->spirit;
    fighter->SetAction(520);
    StartTrace();
    int rushing = 0;
    for (int frame = 0; frame < 80 && fighter->action == 520; ++frame) {
        RunFrame();
        rushing += fighter->part == 1 ? 1 : 0;
    }
    EXPECT_EQ(spirit - fighter->spirit, kShotSpirit);
    EXPECT_EQ(rushing, 21);
    int trails = 0;
    for (const TracedFrame& f : Trace(0)) {
        for (const TracedObject& o : f.created) trails += o.action == kObjectRushTrail ? 1 : 0;
    }
    EXPECT_EQ(trails, 1);
}

// From level 1 the rush's wind-up loses frame 4 (3 ticks); from level 2 the leap's loses
// frame 3.
TEST_F(GorraSkillsSlot1, TheWindUpsAreCutShortByLevel) {
    struct Case {
        std::int16_t action;
        int index;
        int level;
        std::int16_t part;
        int saved;
        bool air;
    };
    for (const Case& c :
         {Case{520, 1, 1, 1, 3, false}, Case{523, 1, 4, 1, 3, true}, Case{530, 9, 1, 1, 0, false},
          Case{531, 9, 2, 1, 3, false}, Case{533, 9, 4, 1, 3, true}}) {
        Reset();
        if (c.air) fighter->y = 300.0f;
        const int slow = FramesToPart(c.action, c.part);
        Reset();
        if (c.air) fighter->y = 300.0f;
        SetLevel(c.index, c.level);
        const int fast = FramesToPart(c.action, c.part);
        EXPECT_EQ(slow - fast, c.saved) << c.action << " level " << c.level;
    }
}

// The turning rush turns once by a held button; the turned rush turns again once at levels
// 2-3 and twice at level 4.
TEST_F(GorraSkillsSlot1, TheTurnedRushTurnsAgainByLevel) {
    const int want[] = {1, 1, 2, 2, 3};
    for (int level = 0; level <= 4; ++level) {
        Reset();
        SetLevel(5, level);
        fighter->y = 300.0f;
        fighter->SetAction(527);
        StartTrace();
        int turns = 0;
        for (int frame = 0; frame < 400 && fighter->action >= 525 && fighter->action <= 529;
             ++frame) {
            fighter->heldCounts[kButtonB] = 5;
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                turns += o.action == kObjectTurningRushTrail && o.params[1] > 0.0f ? 1 : 0;
            }
        }
        EXPECT_EQ(turns, want[level]) << level;
    }
}

// The stick picks the turn: up along the facing climbs at 45 degrees, straight up at 90, and
// back turns the fighter round first.
TEST_F(GorraSkillsSlot1, TheStickPicksTheTurnsHeading) {
    struct Case {
        std::int32_t stickX;
        std::int32_t stickY;
        float heading;
        std::int8_t facing;
    };
    for (const Case& c : {Case{1, -1, -45.0f, 1}, Case{0, -1, -90.0f, 1}, Case{0, 1, 90.0f, 1},
                          Case{-1, 1, 45.0f, -1}, Case{1, 0, 0.0f, 1}}) {
        Reset();
        fighter->y = 300.0f;
        fighter->SetAction(527);
        StartTrace();
        float heading = 999.0f;
        for (int frame = 0; frame < 120 && heading == 999.0f; ++frame) {
            fighter->heldCounts[kButtonB] = 5;
            fighter->stickX = c.stickX;
            fighter->stickY = c.stickY;
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == kObjectTurningRushTrail && o.params[1] > 0.0f)
                    heading = o.params[0];
            }
        }
        EXPECT_FLOAT_EQ(heading, c.heading) << c.stickX << "," << c.stickY;
        EXPECT_EQ(fighter->facing, c.facing) << c.stickX << "," << c.stickY;
    }
}

// The leap fires its shot 130 behind the fighter, facing back, along 15 (530) or 45 (531)
// degrees, and pays for it.
TEST_F(GorraSkillsSlot1, TheLeapFiresItsShotBackward) {
    for (const auto& [action, angle] : {std::pair<std::int16_t, float>{530, 15.0f}, {531, 45.0f}}) {
        Reset();
        const std::int32_t spirit = fighter->spirit;
        fighter->SetAction(action);
        const auto made = RunWhileIn(action);
        // The shot and the flash it leaves where it starts (its part 1).
        ASSERT_EQ(Count(made, kObjectBackShot), 2) << action;
        const TracedObject& shot = made.front().object;
        EXPECT_FLOAT_EQ(shot.params[2], 0.0f) << action;
        EXPECT_EQ(shot.facing, -1) << action;
        EXPECT_FLOAT_EQ(shot.params[0], angle) << action;
        EXPECT_EQ(made.front().part, 2) << action;
        EXPECT_EQ(spirit - fighter->spirit, kShotSpirit) << action;
    }
}

}  // namespace gorra_skills_slot1_test_local
}  // namespace
