// The kit's eight-part flight: the part it flies in follows its angle (forward, steep,
// vertical, backward, turning), letting go of D ends it in the ending part of the part it
// flew in, the fighter's cover runs only while it flies, and the clear weather turns faster.
#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/eight_part_flight.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {

namespace eight_part_flight_kit_test_local {

using namespace fighter_kit;

constexpr std::int16_t kFlight = 214;

void Cover(CharacterEx& t) {
    t.strikeInvulTimer = 2;
}

constexpr EightPartFlightNumbers kNumbers = {.gravity = 0.6f,
                                             .pivotY = 95.0f,
                                             .speed = 10.0f,
                                             .ceiling = 680.0f,
                                             .turn = 2.5f,
                                             .turnClear = 3.0f,
                                             .spirit = 8,
                                             .spiritClear = 4,
                                             .releaseFrames = 10,
                                             .resetsDraw = true,
                                             .whileFlying = Cover};

class EightPartFlightKitTest : public testing::Test {
  protected:
    EightPartFlightKitTest() {
        pattern_.Action(kFlight).Frame(1);
        for (int part = 1; part <= 11; ++part) pattern_.Part().Loop().Frame(4).Frame(4);
        pattern_.Action(9).Loop().Frame(1);
        pattern_.Action(10).Frame(4);
        pattern_.Action(215).Frame(4);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
    }

    // Starts the flight at `angle` 300 up with the stick at (sx, sy) and D held.
    void Start(float angle, int sx, int sy) {
        fighter_->SetAction(kFlight);
        EnterEightPartFlight(*fighter_, kNumbers);
        fighter_->flightAngle() = angle;
        fighter_->x = 600.0f;
        fighter_->y = 300.0f;
        fighter_->spirit = 1000;
        fighter_->stickX = sx;
        fighter_->stickY = sy;
        fighter_->heldCounts[kButtonD] = 1;
    }
    void Frame() {
        fighter_->strikeInvulTimer = 0;
        UpdateEightPartFlight(*fighter_, kNumbers);
        fighter_->x += fighter_->vx * fighter_->facing;
        fighter_->y += fighter_->vy;
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(EightPartFlightKitTest, TheStartingPartFollowsTheAngle) {
    struct Case {
        float angle;
        std::int16_t part;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{90.0f, 4}, Case{-60.0f, 4}, Case{150.0f, 6},
                          Case{-135.0f, 6}, Case{45.0f, 1}}) {
        Start(c.angle, 0, 0);
        Frame();  // part 1 begins
        EXPECT_EQ(fighter_->part, c.part) << c.angle;
        EXPECT_EQ(fighter_->strikeInvulTimer, 2) << "the cover runs while flying";
    }
}

TEST_F(EightPartFlightKitTest, BackwardTurnsIntoItsTurningPartAndEndsThereKeepingItsFrame) {
    Start(150.0f, 1, 0);  // the stick forward: the target 0
    fighter_->weather = 1;
    Frame();
    ASSERT_EQ(fighter_->part, 6);
    // 2.5 degrees a frame (not the clear weather), the first on the frame part 6 began:
    // below 120 on the 13th turn.
    int frames = 0;
    while (fighter_->part == 6 && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(fighter_->part, 8);
    EXPECT_EQ(frames, 12);
    EXPECT_LT(fighter_->flightAngle(), 120.0f);
    while (fighter_->part == 8 && fighter_->frame == 0) Frame();
    ASSERT_EQ(fighter_->frame, 1);
    fighter_->heldCounts[kButtonD] = 0;
    Frame();
    EXPECT_EQ(fighter_->part, 11);
    EXPECT_EQ(fighter_->frame, 1) << "the turning part's frame is kept";
    EXPECT_EQ(fighter_->strikeInvulTimer, 2) << "covered on the frame it still flew";
    Frame();
    EXPECT_EQ(fighter_->strikeInvulTimer, 0) << "no cover in the endings";
}

TEST_F(EightPartFlightKitTest, TheClearWeatherTurnsFasterAndCostsLess) {
    struct Case {
        std::int32_t weather;
        float turned;
        std::int32_t spent;
    };
    for (const Case& c : {Case{0, 3.0f, 4}, Case{2, 2.5f, 8}}) {
        Start(0.0f, 0, -1);  // up: the target 90
        fighter_->weather = c.weather;
        Frame();  // part 1 begins
        Frame();
        EXPECT_FLOAT_EQ(fighter_->flightAngle(), 2.0f * c.turned) << c.weather;
        EXPECT_EQ(1000 - fighter_->spirit, 2 * c.spent) << c.weather;
    }
}

// A flying part lands in 215; the forward ending, falling once D is let go, lands where the
// numbers say.
TEST_F(EightPartFlightKitTest, LandingGoesByThePartItFlewIn) {
    struct Case {
        std::int16_t endingLanding;
        bool letGo;
        std::int16_t action;
    };
    for (const Case& c : {Case{10, false, 215}, Case{10, true, 10}, Case{215, true, 215}}) {
        EightPartFlightNumbers numbers = kNumbers;
        numbers.endingLanding = c.endingLanding;
        // Held, it dives onto the floor; let go, it flies level, ends and falls.
        Start(c.letGo ? 0.0f : -90.0f, 0, c.letGo ? 0 : 1);
        fighter_->y = 30.0f;
        if (c.letGo) fighter_->heldCounts[kButtonD] = 0;
        bool ended = false;
        for (int i = 0; i < 60 && fighter_->action == kFlight; ++i) {
            UpdateEightPartFlight(*fighter_, numbers);
            ended = ended || fighter_->part == 9;
            fighter_->y += fighter_->vy;
        }
        EXPECT_EQ(ended, c.letGo);
        EXPECT_EQ(fighter_->action, c.action) << c.endingLanding << " " << c.letGo;
        EXPECT_EQ(fighter_->y, 0.0f);
    }
}

}  // namespace eight_part_flight_kit_test_local

}  // namespace
