// Heltor's B shots and their release shots 800: how many are laid with and without the
// hold, their release by the attack, and the burst when the attack is cut short.
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_shots_test_local {

using namespace heltor;

class HeltorShots : public HeltorFixture {
  protected:
    HeltorShots() { opponent->x = 1200.0f; }

    std::vector<HeltorObject*> HeldShots() {
        std::vector<HeltorObject*> shots;
        for (CharacterObject* object : Objects(*fighter, kObjectReleaseShot)) {
            auto* shot = static_cast<HeltorObject*>(object);
            if (shot->part == 0) shots.push_back(shot);
        }
        return shots;
    }

    // Runs the shot with B held throughout (or let go at once); the most shots laid at once.
    std::size_t ShotsLaid(std::int16_t action, bool held) {
        fighter->SetAction(action);
        std::size_t most = 0;
        for (int i = 0; i < 150 && fighter->action == action; ++i) {
            fighter->heldCounts[kHeltorButtonB] = held ? i + 1 : 0;
            RunFrame();
            most = std::max(most, HeldShots().size());
        }
        return most;
    }
};

TEST_F(HeltorShots, TheHoldLaysTheRestOfTheFan) {
    struct Case {
        std::int16_t action;
        bool held;
        std::size_t shots;
    };
    const Case cases[] = {
        {400, false, 8}, {400, true, 20}, {401, true, 20}, {402, false, 10}, {402, true, 22}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->spirit = 1000;
        fighter->stickY = c.action == 402 ? 1 : 0;  // held down, the crouch stays
        EXPECT_EQ(ShotsLaid(c.action, c.held), c.shots) << c.action << " held " << c.held;
        EXPECT_EQ(fighter->action, c.action == 402 ? kCrouch : kStand) << c.action;
        EXPECT_LE(fighter->spirit, 800) << "the release spends an orb";
    }
}

TEST_F(HeltorShots, ReleasedShotsFlyAndHitWhileHeldOnesDoNot) {
    fighter->SetAction(400);
    Run(3);
    auto shots = HeldShots();
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0]->hitsLeft, 0);
    EXPECT_EQ(shots[0]->vx, 0.0f);
    ASSERT_GT(RunUntilAction(kStand, 120), 0);
    EXPECT_EQ(fighter->attackFlag1, 1);
    shots = HeldShots();
    ASSERT_EQ(shots.size(), 8u);
    for (HeltorObject* shot : shots) {
        EXPECT_EQ(shot->counters[0], 1);
        EXPECT_FLOAT_EQ(shot->params[1], 15.0f);
    }
}

TEST_F(HeltorShots, AShotWhoseAttackIsCutShortBurstsWithoutFlying) {
    fighter->SetAction(400);
    Run(4);
    const std::size_t laid = HeldShots().size();
    ASSERT_GT(laid, 0u);
    fighter->SetAction(kStand);
    Run(1);
    EXPECT_TRUE(HeldShots().empty());
    std::size_t bursts = 0;
    for (CharacterObject* object : Objects(*fighter, kObjectReleaseShot)) {
        if (object->part == 3) ++bursts;
    }
    // Each shot made one burst companion when laid, then turned into a burst and left one
    // more copy.
    EXPECT_EQ(bursts, 3 * laid);
}

}  // namespace heltor_shots_test_local
}  // namespace
