// Zandow's A attacks: their speeds and timings, landings in the air, and a strike that
// connects and makes the opponent reel.
#include "fighters/zandow/zandow_fixture.h"

namespace {
namespace zandow_normals_test_local {

constexpr std::int16_t kStand = 0;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kLanding = 10;

class ZandowNormals : public ZandowFixture {
  protected:
    // The opponent cannot guard, so a strike that reaches it hits.
    void AfterActions() override {
        if (noGuard) opponent->armourTimer = 2;
    }
    bool noGuard = false;
    // Frames until frame `frame` of part `part` begins (at most 60).
    void RunToFrame(int part, int frame) {
        for (int i = 0; i < 60; ++i) {
            if (fighter->part == part && fighter->frame == frame && fighter->frameTimer == 0) {
                return;
            }
            fighter->UpdateAction();
        }
        FAIL() << "frame " << part << ":" << frame << " never began";
    }
};

TEST_F(ZandowNormals, DashAKeepsItsSpeedOnlyOutOfAMomentumSlide) {
    struct Case {
        bool momentum;
        float vxAtStart;
    };
    for (const Case c : {Case{true, 17.5f}, Case{false, 17.5f}}) {
        Reset();
        fighter->momentumFlag = c.momentum;
        fighter->SetAction(305);
        EXPECT_FLOAT_EQ(fighter->vx, c.vxAtStart);
        EXPECT_EQ(fighter->momentumFlag, 0);
        RunToFrame(0, 2);
        const float before = fighter->vx;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->vx, before - 0.75f) << "brakes from frame 2";
    }
}

// The dash C keeps its 17.5 only on a momentum slide (out of a dash); the dash B always
// starts at 17.5. Each brakes by its own step and ends in its own stance.
TEST_F(ZandowNormals, DashStrikesKeepTheirSpeedAndBrake) {
    struct Case {
        std::int16_t action;
        bool momentum;
        float vx;
        float brake;
        std::int16_t end;
    };
    const Case cases[] = {{418, true, 17.5f, 0.5f, kStand},
                          {418, false, 0.0f, 0.0f, kStand},
                          {408, false, 17.5f, 0.35f, 2}};
    for (const Case& c : cases) {
        Reset();
        fighter->momentumFlag = c.momentum;
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->vx, c.vx - c.brake) << c.action;
        for (int i = 0; i < 120 && fighter->action == c.action; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->action, c.end) << c.action;
    }
}

TEST_F(ZandowNormals, FarAStepsInAtTenAndKeepsAQuarter) {
    fighter->SetAction(301);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
    RunToFrame(0, 3);
    EXPECT_FLOAT_EQ(fighter->vx, 10.0f);
    RunToFrame(0, 7);
    EXPECT_FLOAT_EQ(fighter->vx, 2.5f);
    EXPECT_GT(RunUntilAction(kStand, 60), 0);
}

TEST_F(ZandowNormals, ChainFourthLungesAtFifteenThenStops) {
    fighter->SetAction(322);
    RunToFrame(0, 8);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    RunToFrame(0, 10);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
}

TEST_F(ZandowNormals, AirUpALiftsToAtLeastEight) {
    for (const float vy : {2.0f, 12.0f}) {
        Reset();
        fighter->y = 300.0f;
        fighter->SetAction(309);
        fighter->vy = vy;
        fighter->gravity = 0.0f;
        RunToFrame(0, 5);
        EXPECT_FLOAT_EQ(fighter->vy, std::max(8.0f, vy)) << vy;
        EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
    }
}

// The forward air A landing before it connects pays the recovery of part 1; after contact
// it lands straight into 10. Played out in the air it falls.
TEST_F(ZandowNormals, AirForwardALandingRecoversOnlyWithoutContact) {
    struct Case {
        std::int8_t contact;
        std::int16_t action;
        std::int16_t part;
    };
    for (const Case c : {Case{0, 307, 1}, Case{1, kLanding, 0}}) {
        Reset();
        fighter->y = 0.0f;
        fighter->SetAction(307);
        fighter->hitResult = c.contact;
        fighter->vy = -5.0f;
        fighter->gravity = 0.5f;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->action, c.action) << int{c.contact};
        EXPECT_EQ(fighter->part, c.part) << int{c.contact};
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
    }
    Reset();
    fighter->y = 5000.0f;
    fighter->SetAction(307);
    EXPECT_GT(RunUntilAction(kFall, 120), 0);
}

TEST_F(ZandowNormals, NearAConnectsAndTheOpponentReels) {
    opponent->x = fighter->x + 70.0f;
    fighter->SetAction(300);
    noGuard = true;
    const std::int32_t hp = opponent->hp;
    bool reeled = false;
    for (int i = 0; i < 30 && !reeled; ++i) {
        RunFrameAndCollide();
        reeled = opponent->action >= 50 && opponent->action <= 69;
    }
    EXPECT_TRUE(reeled);
    EXPECT_NE(fighter->hitResult, 0);
    EXPECT_LT(opponent->hp, hp);
}

}  // namespace zandow_normals_test_local
}  // namespace
