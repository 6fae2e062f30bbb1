// The chain grab 526: a tip that catches the opponent pulls the fighter along the chain, one
// element a frame from the base to the front, and launches it off the tip that caught; a
// chain that catches nothing grows to its last tip and is drawn back without moving it.
#include <vector>

#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_chain_test_local {

constexpr std::int16_t kChainGrab = 526;
constexpr std::int16_t kCaughtPart = 4;
constexpr std::int16_t kPullPart = 5;
constexpr std::int16_t kLaunchPart = 6;
constexpr float kFirstTipX = 480.0f + 20.0f;
constexpr float kElement = 28.0f;

class DovrakChain : public DovrakFixture {
  protected:
    // What one throw did: the fighter's x on each frame of the pull, where it was when it
    // flew off and with what velocity.
    struct Throw {
        bool caught = false;
        bool reachedCaughtPart = false;
        std::vector<float> pulledTo;
        bool launched = false;
        float launchX = 0.0f, vx = 0.0f, vy = 0.0f, gravity = 0.0f;
    };
    Throw Play(float opponentX) {
        Reset();
        opponentGuardsNothing = true;
        opponent->x = opponentX;
        fighter->SetAction(kChainGrab);
        Throw t;
        for (int frame = 0; frame < 150 && fighter->action == kChainGrab; ++frame) {
            const std::int16_t before = fighter->part;
            RunFrameAndCollide();
            t.caught = t.caught || fighter->actionCounter() == 1;
            t.reachedCaughtPart = t.reachedCaughtPart || fighter->part == kCaughtPart;
            if (fighter->part == kPullPart && fighter->x != 480.0f) {
                t.pulledTo.push_back(fighter->x);
            }
            if (before == kPullPart && fighter->part == kLaunchPart) {
                t.launched = true;
                t.launchX = fighter->x - fighter->vx;
                t.vx = fighter->vx;
                t.vy = fighter->vy;
                t.gravity = fighter->gravity;
            }
        }
        return t;
    }
};

TEST_F(DovrakChain, ACatchPullsTheFighterAlongTheChainAndOffItsFront) {
    const Throw t = Play(680.0f);
    ASSERT_TRUE(t.caught);
    EXPECT_TRUE(t.reachedCaughtPart);
    // From the first tip outward, one element a frame.
    ASSERT_GE(t.pulledTo.size(), 3u);
    for (std::size_t i = 0; i < t.pulledTo.size(); ++i) {
        EXPECT_FLOAT_EQ(t.pulledTo[i], kFirstTipX + kElement * static_cast<float>(i)) << i;
    }
    ASSERT_TRUE(t.launched);
    // Off the tip that caught (the front, short of the opponent), level: the aim is 0.
    EXPECT_GT(t.launchX, t.pulledTo.back());
    EXPECT_LT(t.launchX, 680.0f);
    EXPECT_FLOAT_EQ(t.vx, 15.0f);
    EXPECT_FLOAT_EQ(t.vy, 0.0f);
    EXPECT_FLOAT_EQ(t.gravity, 0.5f);
}

TEST_F(DovrakChain, AChainThatCatchesNothingLeavesTheFighterWhereItStood) {
    const Throw t = Play(1200.0f);
    EXPECT_FALSE(t.caught);
    EXPECT_FALSE(t.reachedCaughtPart);
    EXPECT_TRUE(t.pulledTo.empty());
    EXPECT_FALSE(t.launched);
    EXPECT_NE(fighter->action, kChainGrab) << "it played out";
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
}

}  // namespace dovrak_chain_test_local
}  // namespace
