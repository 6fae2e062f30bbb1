// Luddra's giant mode 605: the mode's 480 frames start when the growth ends, each attack a
// tap starts costs 45 of them, the stance reads the stick and the taps, and the mode ends
// by shrinking back once its time is used up (in the walk only at exactly 0).
#include "battle/character/input_history.h"
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace luddra_giant_mode_test_local {

using namespace luddra;

constexpr std::int16_t kGiantMode = 605;
constexpr std::int16_t kStance = 1;
constexpr std::int16_t kWalk = 2;
constexpr std::int16_t kShrinking = 14;
constexpr std::int16_t kStamp = 15;

class LuddraGiantMode : public SpellCardBench<LuddraFixture> {
  protected:
    // Into the stance from the card, the growth played out.
    void Grow() {
        HoldCard(205);
        fighter->StartSpellCardAction(kGiantMode, 0);
        RunUntil([&] { return fighter->action != kGiantMode || fighter->part == kStance; }, 200);
        ASSERT_EQ(fighter->action, kGiantMode);
        ASSERT_EQ(fighter->part, kStance);
    }
    // One frame with `button` tapped (released after a frame) and the stick at (x, y).
    void Frame(int button, std::int32_t stickX, std::int32_t stickY) {
        fighter->stickX = stickX;
        fighter->stickY = stickY;
        if (button >= 0) fighter->releasedCounts[button] = 1;
        RunFrame();
        if (button >= 0) fighter->releasedCounts[button] = 0;
    }
};

// The growth keeps the mode time at 480 from its frame 6 to its end; the first tap then
// costs 45 (the time runs down one a frame besides).
TEST_F(LuddraGiantMode, TheModeTimeStartsAt480AndATapCosts45) {
    Grow();
    EXPECT_GE(fighter->halfDamageTimer, 478);
    EXPECT_LE(fighter->halfDamageTimer, 480);
    const std::int16_t before = fighter->halfDamageTimer;
    Frame(kButtonA, 0, 0);
    EXPECT_EQ(fighter->part, 7);
    EXPECT_GE(before - fighter->halfDamageTimer, 45);
    EXPECT_LE(before - fighter->halfDamageTimer, 46);
}

// In the stance: a tap picks the attack (any tap with the stick down: the stamp 15); without
// a tap the stick walks (also when held down and sideways) or jumps straight up.
TEST_F(LuddraGiantMode, TheStanceReadsTheTapsAndTheStick) {
    struct Case {
        int button;
        std::int32_t stickX, stickY;
        std::int16_t part;
        std::int8_t facing;
    };
    const Case cases[] = {
        {kButtonA, 0, 0, 7, 1},      {kButtonB, 0, 0, 8, 1},      {kButtonC, 0, 0, 9, 1},
        {kButtonA, 0, 1, kStamp, 1}, {kButtonB, 0, 1, kStamp, 1}, {kButtonC, 1, 1, kStamp, 1},
        {-1, 1, 0, kWalk, 1},        {-1, -1, 1, kWalk, -1},      {-1, 0, -1, 3, 1},
        {-1, 0, 0, kStance, 1},
    };
    for (const Case& c : cases) {
        Reset();
        SCOPED_TRACE(testing::Message() << c.button << " stick " << c.stickX << "," << c.stickY);
        Grow();
        Frame(c.button, c.stickX, c.stickY);
        EXPECT_EQ(fighter->part, c.part);
        EXPECT_EQ(fighter->facing, c.facing);
    }
}

// Used up in the stance (0 or below) the giant shrinks and the action ends at its own size;
// in the walk only a time of exactly 0 ends it, one below 0 (a tap's cost) walks on.
TEST_F(LuddraGiantMode, TheModeEndsWhenItsTimeIsUsedUp) {
    struct Case {
        std::int16_t part;
        std::int16_t time;
        bool shrinks;
    };
    const Case cases[] = {
        {kStance, 0, true}, {kStance, -20, true}, {kWalk, 0, true}, {kWalk, -20, false}};
    for (const Case& c : cases) {
        Reset();
        SCOPED_TRACE(testing::Message() << "part " << c.part << " time " << c.time);
        Grow();
        if (c.part == kWalk) Frame(-1, 1, 0);
        ASSERT_EQ(fighter->part, c.part);
        fighter->halfDamageTimer = c.time;
        Frame(-1, 1, 0);
        EXPECT_EQ(fighter->part == kShrinking, c.shrinks);
        if (!c.shrinks) continue;
        fighter->stickX = 0;
        EXPECT_GT(RunWhileAction(kGiantMode, 200), 0);
        EXPECT_EQ(fighter->action, kStand);
        EXPECT_FLOAT_EQ(fighter->scaleX, 1.0f);
        EXPECT_FLOAT_EQ(fighter->scaleY, 1.0f);
    }
}

}  // namespace luddra_giant_mode_test_local
}  // namespace
