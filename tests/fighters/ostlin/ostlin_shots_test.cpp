// Ostlin's B and C attacks: what each fires by its charge or hold, what it costs, how the air
// versions land, and the dash B's re-arming sweep.
#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_shots_test_local {

using namespace ostlin;

// Plays the B and C attacks by action number and checks what they fire, what they cost and how
// they land. The button is simulated by writing its held count before each frame. Where only the
// fighter matters, UpdateAction runs alone and contacts are written into hitResult by hand; where
// the thrown block or a real hit matters, whole frames run. Shots are told apart by object id and
// part, and spirit is compared with its value just after the action was set.
class OstlinShots : public OstlinFixture {
  protected:
    void AfterActions() override {
        if (noGuard) opponent->armourTimer = 2;
    }
    // Off by default, so the opponent's armourTimer is left alone; only the test that needs a real
    // hit turns it on. AfterActions then writes the timer again at each call, so it cannot run out
    // midway.
    bool noGuard = false;
    // Runs the fighter's action alone with `button` held for `heldFrames`, until the attack
    // fires (its contact result turns to 1) or `limit` frames pass; the frames it took.
    int HoldUntilFired(int button, int heldFrames, int limit) {
        for (int i = 0; i < limit; ++i) {
            // With heldFrames 40 the count runs from 1 to 40 and drops to 0 on frame 40, which is
            // the release. With 0 the button is up from the first frame.
            fighter->heldCounts[button] = i < heldFrames ? i + 1 : 0;
            fighter->UpdateAction();
            if (fighter->hitResult == 1) return i;
        }
        // Frames are counted from 0, so 0 is a valid result and only -1 means that nothing was
        // fired. Callers therefore assert that the result is at least 0.
        return -1;
    }
    std::size_t CountInPart(std::int16_t id, std::int16_t part) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) count += o->part == part ? 1 : 0;
        return count;
    }
};

TEST_F(OstlinShots, TheChargedBsFireByTheirCharge) {
    struct Case {
        std::int16_t action;
        int heldFrames;
        std::size_t spread;  // 800 shards in flight
        std::size_t bursts;  // 800 at the hand
        std::size_t pierce;  // 801
    };
    const Case cases[] = {
        {400, 0, 4, 1, 0},    // released before the charge: four light shards
        {400, 40, 6, 1, 0},   // charged: six heavy ones
        {400, 200, 9, 1, 0},  // full charge, released by itself: five heavy and four light
        {401, 0, 0, 0, 1},   {401, 30, 0, 0, 1}, {401, 200, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(c.action);
        // Read after SetAction and before the shot, so the 200 must be taken when the attack
        // fires. The charge does not change the price.
        const std::int16_t spirit = fighter->spirit;
        ASSERT_GE(HoldUntilFired(kButtonB, c.heldFrames, 200), 0) << c.action;
        EXPECT_EQ(CountInPart(kObjectSpreadShard, 0), c.spread) << c.action << " " << c.heldFrames;
        EXPECT_EQ(CountInPart(kObjectSpreadShard, 1), c.bursts) << c.action;
        EXPECT_EQ(CountInPart(kObjectPierceShard, 0), c.pierce) << c.action;
        EXPECT_EQ(fighter->spirit, spirit - 200) << c.action;
    }
}

TEST_F(OstlinShots, AHeldStandingBReleasesItselfAfterSeventyFiveFrames) {
    opponent->x = 1200.0f;
    fighter->SetAction(400);
    // The button is held for longer than the limit of 200 frames, so the test never lets go and
    // the release has to come from the attack itself.
    const int fired = HoldUntilFired(kButtonB, 1000, 200);
    EXPECT_GE(fired, 80);
    EXPECT_LE(fired, 90);
    EXPECT_GE(fighter->actionCounter(), 60) << "a full charge";
}

TEST_F(OstlinShots, TheCsFireTheirShotsWithARingOfShards) {
    struct Case {
        std::int16_t action;
        bool air;
        std::int16_t id;
        std::size_t shots;
    };
    const Case cases[] = {
        {410, false, kObjectShot, 3},
        {411, false, kObjectOrb, 1},
        {414, true, kObjectShot, 3},
        {415, true, kObjectOrb, 1},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        if (c.air) fighter->y = 300.0f;
        fighter->SetAction(c.action);
        const std::int16_t spirit = fighter->spirit;
        ASSERT_GE(HoldUntilFired(kButtonC, 0, 40), 0) << c.action;
        EXPECT_EQ(CountInPart(c.id, 0), c.shots) << c.action;
        // The ring shares the id of the shot it surrounds, so only the part separates them: 0 is
        // the shot and 4 the ring.
        EXPECT_EQ(CountInPart(c.id, 4), 12u) << c.action << ": the ring";
        EXPECT_EQ(fighter->spirit, spirit - 200) << c.action;
        if (c.air) {
            EXPECT_GT(fighter->y, 290.0f) << c.action << " hangs in the air";
        }
    }
}

// The block grows in the hand while C is held and leaves it at the throw; spirit is paid
// only then.
TEST_F(OstlinShots, TheHeldBlockIsThrownOnReleaseAndPaidThen) {
    for (int held : {0, 20, 100}) {
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(412);
        const std::int16_t spirit = fighter->spirit;
        int thrownAt = -1;
        for (int i = 0; i < 120 && thrownAt < 0; ++i) {
            fighter->heldCounts[kButtonC] = i < held ? i + 1 : 0;
            RunFrame();
            // The throw is recognised by the block entering part 1, not by the fighter's
            // hitResult, so this test looks at the objects after each whole frame.
            if (CountInPart(kObjectHeldBlock, 1) == 1) thrownAt = i;
            // Checked on each frame up to the throw, so that a payment made early, while the block
            // is still growing, is caught.
            if (thrownAt < 0) {
                EXPECT_EQ(fighter->spirit, spirit) << "held " << held;
            }
        }
        ASSERT_GT(thrownAt, 0) << "held " << held;
        EXPECT_EQ(fighter->spirit, spirit - 200);
        if (held == 20) {
            // Held for 20 frames, the count is last above 0 on frame 19, so frame 20 is the first
            // to see the release and the throw has to come after it.
            EXPECT_GT(thrownAt, 20);
        }
        if (held == 100) {
            // At frame 60 the button would still be down, so a throw before then shows that the
            // hold has its own limit.
            EXPECT_LT(thrownAt, 60) << "the hold ends after 40 ticks";
        }
    }
}

TEST_F(OstlinShots, AirShotsLandInTheirOwnLandingAndClearTheAirMoves) {
    struct Case {
        std::int16_t action;
        std::int16_t landingPart;
    };
    const Case cases[] = {{404, 3}, {405, 3}, {406, 1}, {414, 2}, {415, 2}, {416, 3}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->y = -1.0f;  // sunk below the floor while falling: this frame lands
        fighter->airActionCount = 2;
        fighter->SetAction(c.action);
        // Set after SetAction so that nothing the action's set-up does to vy can undo the fall;
        // the landing is then expected within one update, in the same action but in its landing
        // part.
        fighter->vy = -5.0f;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->part, c.landingPart) << c.action;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        if (c.action != 416) {
            EXPECT_EQ(fighter->airActionCount, 0) << c.action;
        }
        EXPECT_GT(RunUntilAction(kStand, 60), 0) << c.action << " stands up after landing";
    }
}

TEST_F(OstlinShots, TheDashBSweepsAndReArmsEveryFifthFrameOfContact) {
    opponent->x = 1200.0f;
    fighter->SetAction(408);
    EXPECT_EQ(fighter->hitsLeft, 6);
    EXPECT_FLOAT_EQ(fighter->vx, 12.0f);
    for (int i = 0; i < 10 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    fighter->hitResult = 1;
    std::vector<int> rearmed;
    for (int i = 0; i < 10; ++i) {
        fighter->UpdateAction();
        if (fighter->hitResult == 0) {
            rearmed.push_back(i);
            // Putting the contact back starts the count again: frames 0 to 4 give the first re-arm
            // and 5 to 9 the second. hitsLeft is not lowered here, so hits cannot run out during
            // the loop.
            fighter->hitResult = 1;
        }
    }
    EXPECT_EQ(rearmed, std::vector<int>({4, 9})) << "the fifth frame of contact";
    EXPECT_GT(CountInPart(kObjectMist, 1), 0u) << "arcs of mist";
    fighter->hitsLeft = 0;
    // Six updates are one more than the five between re-arms, so a sweep that still re-armed would
    // show it here.
    for (int i = 0; i < 6 && fighter->action == 408; ++i) fighter->UpdateAction();
    EXPECT_EQ(fighter->hitResult, 1) << "spent, it stays spent";
}

TEST_F(OstlinShots, AChargedBHitsTheOpponentAndMakesItReel) {
    opponent->x = fighter->x + 200.0f;
    noGuard = true;
    fighter->SetAction(400);
    bool reeled = false;
    for (int i = 0; i < 120 && !reeled; ++i) {
        // The button stays up, so this is the uncharged release with its four light shards, and
        // those must be enough to make the opponent reel.
        fighter->heldCounts[kButtonB] = 0;
        RunFrameAndCollide();
        reeled = opponent->action >= 50 && opponent->action <= 69;
    }
    EXPECT_TRUE(reeled) << "opponent action " << opponent->action;
}

}  // namespace ostlin_shots_test_local
}  // namespace
