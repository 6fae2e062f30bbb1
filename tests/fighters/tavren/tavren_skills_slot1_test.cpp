// The skills of slot 1: the fan's headings and speeds (single precision at firing time),
// the shots around the opponent by level, the hanging air forms, and the mine laid or sent.
#include <cfenv>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_skill_run.h"

namespace {
namespace tavren_skills_slot1_test_local {

using namespace tavren;

class TavrenSlot1 : public TavrenSkillRun {};

// The game thread's rounding for the length of a test.
class UpwardRounding {
  public:
    // The old mode is saved before the new one is set. The destructor puts it back on every way
    // out of the scope, including the early return of a failed ASSERT, so later tests do not run
    // with the changed rounding.
    UpwardRounding() : saved_(std::fegetround()) { std::fesetround(FE_UPWARD); }
    ~UpwardRounding() { std::fesetround(saved_); }

  private:
    int saved_;
};

// A value the compiler cannot fold.
float Opaque(float value) {
    // The volatile read forces the value to be loaded at run time. Without it the expected figures
    // could be worked out at compile time, where the rounding mode set by the test has no effect.
    volatile float held = value;
    return held;
}

TEST_F(TavrenSlot1, FanHeadingsAndSpeedsAreWorkedOutInSinglePrecisionWhenFiring) {
    struct Shot {
        // The heading comes from up and along, the speed from rise and along, so the sign of up
        // turns the shot without changing its speed. For the first shot of 520, atan2(135, 135) is
        // 45 degrees and sqrt(140 * 140 + 135 * 135) / 15 is about 12.97.
        float up, along, rise;
        float heading, speed;  // the rounded figures
    };
    struct Case {
        std::int16_t action;
        float firstSpeed;
        Shot shots[4];
    };
    const Case cases[] = {
        {520,
         12.0f,
         {{135, 135, 140, 45.0f, 12.97f},
          {-135, 135, 140, -45.0f, 12.97f},
          {-115, 225, 120, -27.07f, 17.0f},
          {115, 225, 120, 27.07f, 17.0f}}},
        {521,
         25.0f,
         {{135, 330, 140, 22.25f, 23.90f},
          {-135, 330, 140, -22.25f, 23.90f},
          {-115, 420, 120, -15.31f, 29.12f},
          {115, 420, 120, 15.31f, 29.12f}}},
    };
    // Set before the loop so that the skill's own arithmetic and the expected figures below are
    // rounded the same way.
    const UpwardRounding upward;
    for (const Case& c : cases) {
        Reset();
        Start(c.action, 0);
        RunOut();
        const auto seals = Spawns(815);
        // The first seal goes straight ahead and is checked by itself; the table holds the other
        // four, which is why shot i is seal i + 1.
        ASSERT_EQ(seals.size(), 5u) << c.action;
        EXPECT_FLOAT_EQ(seals[0].params[0], 0.0f);
        EXPECT_FLOAT_EQ(seals[0].params[1], c.firstSpeed);
        EXPECT_FLOAT_EQ(seals[0].params[2], 0.0f);
        for (int i = 0; i < 4; ++i) {
            const Shot& s = c.shots[i];
            const auto& params = seals[static_cast<std::size_t>(i) + 1].params;
            const float along = Opaque(s.along);
            const float rise = Opaque(s.rise);
            // Heading and speed are compared exactly, since a difference in the last bit, from
            // double precision or another rounding, is what this test looks for. The looser checks
            // after them hold both sides to figures written out by hand.
            EXPECT_EQ(params[0], Atan2Deg(Opaque(s.up), along)) << c.action << " shot " << i;
            EXPECT_EQ(params[1], std::sqrt(rise * rise + along * along) / 15.0f);
            EXPECT_NEAR(params[0], s.heading, 0.01f);
            EXPECT_NEAR(params[1], s.speed, 0.01f);
            EXPECT_FLOAT_EQ(params[2], 2.0f);
            EXPECT_FLOAT_EQ(seals[static_cast<std::size_t>(i) + 1].x, 480.0f + 114.0f);
            EXPECT_FLOAT_EQ(seals[static_cast<std::size_t>(i) + 1].y, 96.0f);
        }
    }
}

TEST_F(TavrenSlot1, FanFiresOnTheUpdateAfterItsThirdPartBegins) {
    const std::int16_t spirit = fighter->spirit;
    Start(520, 0);
    RunOut();
    const auto seals = Spawns(815);
    ASSERT_EQ(seals.size(), 5u);
    // Both numbers count updates from the start of the skill, so the fan leaves one update after
    // part 3 is entered and not on the entry itself.
    EXPECT_EQ(seals[0].update, EnteredOn(3) + 1);
    EXPECT_EQ(fighter->spirit, spirit - 200);
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(TavrenSlot1, WavesFireOnTheUpdateThatEntersFrame7) {
    Start(525, 0);
    int entered = -1;
    // Step comes first in the condition, so one more update runs after frame 7 has been seen. The
    // number kept is still the one of the entry, and waves fired an update late would be found but
    // would not match it.
    while (Step() && entered < 0) {
        if (fighter->part == 0 && fighter->frame == 7) entered = update();
    }
    const auto waves = Spawns(816, 0);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0].update, entered);
}

TEST_F(TavrenSlot1, WavesAppearAroundTheOpponentByButtonAndLevel) {
    struct Case {
        std::int16_t action;
        int level;
        // Expected shots in creation order: part, dx from the opponent along the fighter's
        // facing, height above it, turned, heading.
        struct Wave {
            std::int16_t part;
            float dx, dy;
            bool turned;
            float heading;
        } waves[4];
        // Says how many entries of waves are in use; a case with two leaves the rest of the array
        // zeroed.
        std::size_t count;
    };
    // The side pair stands 50 to either side at height 125, each wave facing the opponent. The
    // other pair stands at heights 50 and 150 with opposite headings. Each action has its own pair
    // at the lower levels tried, and at level 4 adds the other one after it.
    const Case::Wave left = {0, -50, 125, false, 0};
    const Case::Wave right = {0, 50, 125, true, 0};
    const Case::Wave low = {4, 0, 50, false, 90};
    const Case::Wave high = {4, 0, 150, false, -90};
    const Case cases[] = {
        {525, 1, {left, right}, 2},
        {526, 3, {low, high}, 2},
        {525, 4, {left, right, low, high}, 4},
        {526, 4, {low, high, left, right}, 4},
    };
    for (const Case& c : cases) {
        Reset();
        // Moved away from its usual place so that positions have to be taken from the opponent:
        // the side waves are expected at 1050 and 1150.
        opponent->x = 1100.0f;  // wherever the opponent stands
        SetLevel(5, c.level);
        Start(c.action, 0);
        RunOut();
        std::vector<Spawned> waves;
        // The id also covers objects that are not shots, such as the aura in part 8, so only the
        // two wave parts are kept.
        for (const Spawned& s : Spawns(816)) {
            if (s.part == 0 || s.part == 4) waves.push_back(s);
        }
        ASSERT_EQ(waves.size(), c.count) << c.action << " L" << c.level;
        for (std::size_t i = 0; i < c.count; ++i) {
            const auto& want = c.waves[i];
            EXPECT_EQ(waves[i].part, want.part) << c.action << " shot " << i;
            EXPECT_FLOAT_EQ(waves[i].x, 1100.0f + want.dx);
            EXPECT_FLOAT_EQ(waves[i].y, want.dy);
            EXPECT_EQ(waves[i].facing, want.turned ? -1 : 1);
            EXPECT_FLOAT_EQ(waves[i].params[0], want.heading);
            EXPECT_EQ(waves[i].layer, kLayerFront);
        }
    }
}

TEST_F(TavrenSlot1, HangingAirFormFallsOnlyAfterItsHold) {
    const std::int16_t spirit = fighter->spirit;
    // The fighter is put in the air with some motion first, because the skill's set-up works on
    // what it finds: it keeps a tenth of the 6.0 and takes the gravity away.
    fighter->SetAction(9);
    fighter->y = 150.0f;
    fighter->vx = 6.0f;
    fighter->vy = 0.0f;
    fighter->gravity = 0.5f;
    Start(528, 0);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 0.6f);
    // The set-up puts the aura on the fighter, behind it.
    ASSERT_EQ(Objects(*fighter, 816).size(), 1u);
    EXPECT_EQ(Objects(*fighter, 816)[0]->part, 8);
    EXPECT_EQ(Objects(*fighter, 816)[0]->layer, kLayerBack);
    while (Step() && fighter->part < 3) EXPECT_FLOAT_EQ(fighter->y, 150.0f);
    // Part 2 is left before the step of the update that sees its tick 51.
    EXPECT_EQ(EnteredOn(3) - EnteredOn(2), 52);
    // The loop stopped on the update that entered part 3, so the gravity is back as soon as the
    // hold is over and not before.
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
    RunOut();
    EXPECT_EQ(fighter->action, kFall);  // still airborne when its fall ran out
    EXPECT_EQ(fighter->spirit, spirit - 200);
}

TEST_F(TavrenSlot1, HangingAirFormThatLandsBeforeFiringSkipsTheSkill) {
    const std::int16_t spirit = fighter->spirit;
    fighter->SetAction(9);
    fighter->y = 8.0f;
    fighter->vy = -40.0f;  // a tenth kept: down 4 a frame
    Start(527, 0);
    RunOut();
    // Two moves of 4 use up the height of 8, and part 4 follows on the third update. The firing is
    // passed over, so neither spirit nor waves are spent.
    EXPECT_EQ(EnteredOn(4), 3);
    EXPECT_EQ(fighter->spirit, spirit);
    EXPECT_EQ(Spawns(816, 0).size(), 0u);
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(TavrenSlot1, MineIsLaidOrSentAndTheSentOneEndsCrouching) {
    struct Case {
        std::int16_t action;
        float ahead;
        float speed, part;
        std::int16_t endsIn;
    };
    for (const Case& c : {Case{530, 10, 0, 0, kStand}, Case{531, 50, 20, 9, kCrouch}}) {
        Reset();
        // Read after Reset, so that each case measures its own cost and not that of the case
        // before.
        const std::int16_t spirit = fighter->spirit;
        Start(c.action, 0);
        const int ended = RunOut();
        const auto mines = Spawns(817, static_cast<int>(c.part));
        ASSERT_EQ(mines.size(), 1u) << c.action;
        // The mine comes on the very update that enters part 1, unlike the fan, which waits one
        // update more.
        EXPECT_EQ(mines[0].update, EnteredOn(1));
        EXPECT_FLOAT_EQ(mines[0].x, 480.0f + c.ahead);
        EXPECT_FLOAT_EQ(mines[0].y, -10.0f);
        EXPECT_EQ(mines[0].layer, kLayerBack);
        EXPECT_FLOAT_EQ(mines[0].params[1], c.speed);
        // Left before the step of the update that sees its tick 18.
        EXPECT_EQ(EnteredOn(2) - EnteredOn(1), 19);
        // The action is the one recorded right after the fighter's own update, because by the end
        // of the frame the control step may have moved it on.
        EXPECT_EQ(actionAfterUpdate, c.endsIn);
        // RunOut gives -1 when the skill is still running at its limit, so this also proves that
        // the skill ended.
        EXPECT_GT(ended, 0);
        EXPECT_EQ(fighter->spirit, spirit - 200);
    }
}

}  // namespace tavren_skills_slot1_test_local
}  // namespace
