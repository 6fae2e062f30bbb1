// Jaspet's A attacks: each one ends where it should, the held forward and down-forward A
// take their second strike only while A is held, the jumping down A's glow follows it, and
// the hits make the opponent reel.
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"
#include "support/fighter_collision.h"

namespace {
namespace jaspet_normals_test_local {

using namespace jaspet;

class JaspetNormals : public JaspetFixture {
  protected:
    // The opponent guards nothing while `noGuard` (the status step clears the timer first).
    void AfterActions() override {
        if (noGuard) opponent->armourTimer = 2;
    }
    bool noGuard = false;
    void RunFrameAndCollide() {
        RunFrame();
        CollideFighters(*fighter, *opponent);
    }
    // Runs `action` with A held or not until it ends; whether it reached its part 1.
    bool ReachedHeldPart(std::int16_t action, bool held) {
        fighter->SetAction(action);
        bool partOne = false;
        for (int i = 0; i < 120 && fighter->action == action; ++i) {
            fighter->heldCounts[kJaspetButtonA] = held ? i + 1 : 0;
            RunFrame();
            partOne = partOne || (fighter->action == action && fighter->part == 1);
        }
        return partOne;
    }
};

TEST_F(JaspetNormals, EachAAttackEndsInItsFollowingAction) {
    struct Case {
        std::int16_t action;
        bool air;
        std::int16_t ending;  // after the attack, the action the fighter is in
    };
    const Case cases[] = {
        {300, false, kStand},  {301, false, kStand}, {302, false, kStand},  {303, false, kCrouch},
        {304, false, kCrouch}, {305, false, kStand}, {320, false, kStand},  {321, false, kStand},
        {322, false, kStand},  {323, false, kStand}, {324, false, kCrouch}, {330, false, kStand},
        {306, true, kFall},    {307, true, kFall},   {308, true, kFall},    {309, true, kFall},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        if (c.air) fighter->y = 400.0f;
        fighter->SetAction(c.action);
        // The action alone, without the input step that would stand a crouch up at once.
        for (int i = 0; i < 120 && fighter->action == c.action; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->action, c.ending) << c.action;
    }
}

TEST_F(JaspetNormals, HeldForwardAttacksTakeTheirSecondStrikeOnlyWhileAIsHeld) {
    for (const std::int16_t action : {std::int16_t{302}, std::int16_t{304}}) {
        Reset();
        opponent->x = 1200.0f;
        EXPECT_FALSE(ReachedHeldPart(action, false)) << action;
        Reset();
        opponent->x = 1200.0f;
        EXPECT_TRUE(ReachedHeldPart(action, true)) << action;
    }
}

TEST_F(JaspetNormals, DownForwardAStopsADashButForwardAKeepsItsSpeedUntilItsStep) {
    fighter->momentumFlag = 1;
    fighter->vx = 15.0f;
    fighter->SetAction(302);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    EXPECT_EQ(fighter->momentumFlag, 0);
    Reset();
    fighter->momentumFlag = 1;
    fighter->vx = 15.0f;
    fighter->SetAction(304);
    EXPECT_EQ(fighter->vx, 0.0f);
}

TEST_F(JaspetNormals, JumpingDownAsGlowFollowsTheFighterAndGoesWithTheAttack) {
    opponent->x = 1200.0f;
    fighter->y = 400.0f;
    fighter->SetAction(kJumpDownA);
    Run(4);
    const auto glows = Objects(*fighter, kObjectDust);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->part, 1);
    EXPECT_NEAR(glows[0]->x, fighter->x, 20.0f);
    for (int i = 0; i < 120 && fighter->action == kJumpDownA; ++i) RunFrame();
    RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectDust).empty());
}

TEST_F(JaspetNormals, GroundAHitsMakeTheOpponentReel) {
    for (const std::int16_t action :
         {std::int16_t{300}, std::int16_t{301}, std::int16_t{303}, std::int16_t{323}}) {
        Reset();
        noGuard = true;
        opponent->x = fighter->x + 70.0f;
        fighter->SetAction(action);
        bool reeled = false;
        for (int i = 0; i < 30 && !reeled; ++i) {
            RunFrameAndCollide();
            reeled = opponent->action >= 50 && opponent->action <= 99;
        }
        EXPECT_TRUE(reeled) << action << " opponent in " << opponent->action;
        EXPECT_LT(opponent->hp, opponent->maxHp) << action;
    }
}

}  // namespace jaspet_normals_test_local
}  // namespace
