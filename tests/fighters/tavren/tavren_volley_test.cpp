// The B volleys and the objects of the normal attacks.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"

namespace {
namespace tavren_volley_test_local {

// Index into heldCounts of the button that Fire holds down.
constexpr int kB = 1;

// The tests either play a whole volley through Fire or put the fighter or one object straight into
// the state to check and step it by hand with UpdateAction.
class TavrenVolley : public TavrenFixture {
  protected:
    // Starts volley `action` with B held for `heldFrames` (released after), and runs it out.
    // Returns the heading and speed of every shot 800 fired, in firing order.
    std::vector<std::pair<float, float>> Fire(std::int16_t action, int heldFrames) {
        fighter->SetAction(action);
        std::vector<std::pair<float, float>> shots;
        std::vector<CharacterObject*> seen;
        // The held count climbs while the button is down and drops to 0 on release: with
        // heldFrames 2 it reads 1, 2, 0, 0 and so on. The loop ends when the fighter leaves the
        // action, or after 200 frames.
        for (int i = 0; i < 200 && fighter->action == action; ++i) {
            fighter->heldCounts[kB] = i < heldFrames ? i + 1 : 0;
            fighter->UpdateAction();
            // Shots are read after the fighter acted and before the objects update, so the heading
            // and speed are those they were fired with. Objects lists earlier shots again each
            // frame, hence the check against seen.
            for (CharacterObject* shot : Objects(*fighter, 800)) {
                if (std::find(seen.begin(), seen.end(), shot) != seen.end()) continue;
                seen.push_back(shot);
                shots.emplace_back(shot->Param(0), shot->Param(1));
            }
            fighter->objects->UpdateAll();
        }
        return shots;
    }
};

TEST_F(TavrenVolley, QuickVolleyFansFiveShotsAroundTheAim) {
    const std::int16_t spirit = fighter->spirit;
    const auto shots = Fire(400, 2);
    ASSERT_EQ(shots.size(), 5u);
    const float aim = fighter->aimAngle();
    for (std::size_t k = 0; k < shots.size(); ++k) {
        // The shots step 5 degrees and centre on the third: k = 0 gives aim - 10, k = 2 the aim
        // itself, k = 4 aim + 10.
        EXPECT_FLOAT_EQ(shots[k].first, aim + 5.0f * (static_cast<float>(k) - 2.0f)) << k;
        EXPECT_FLOAT_EQ(shots[k].second, 15.0f);
    }
    EXPECT_EQ(fighter->spirit, spirit - 200);  // spent once, on the first shot
    EXPECT_EQ(fighter->cardGauge, 50);         // 10 per shot
    EXPECT_EQ(fighter->hitResult, 1);          // counts as contact
    EXPECT_EQ(fighter->action, 0);
}

TEST_F(TavrenVolley, ChargedVolleyFiresFivePairsForOneSpiritCost) {
    const std::int16_t spirit = fighter->spirit;
    const auto shots = Fire(400, 100);
    ASSERT_EQ(shots.size(), 10u);
    const float aim = fighter->aimAngle();
    // The lower bound of a draw can occur and the upper cannot, so headings lie in [aim - 30, aim
    // + 30). The speed is 15 minus a draw from 0 up to 5, which turns the range round: 15 can
    // occur, 10 cannot.
    for (const auto& [heading, speed] : shots) {
        EXPECT_GE(heading, aim - 30.0f);
        EXPECT_LT(heading, aim + 30.0f);
        EXPECT_GT(speed, 10.0f);
        EXPECT_LE(speed, 15.0f);
    }
    EXPECT_EQ(fighter->spirit, spirit - 200);
    // Ten shots still give 50, so the gauge grows by 10 per pair here, not per shot.
    EXPECT_EQ(fighter->cardGauge, 50);
}

// Replays the generator: the volley fires from a known seed, then the test draws from the same
// seed in the expected order. Swapping angle and speed, or adding a draw between them, would shift
// the values that follow.
TEST_F(TavrenVolley, EachChargedShotDrawsItsAngleBeforeItsSpeed) {
    // Charged volley in its firing part, on a firing frame.
    fighter->SetAction(400);
    fighter->GotoPart(6);
    fighter->holdFlag() = 1;
    fighter->actionCounter() = 1;
    fighter->aimAngle() = 10.0f;
    // Seeded right before the update, so that nothing drawn while setting up uses up part of the
    // sequence.
    SeedRandom(1234);
    fighter->UpdateAction();
    const auto shots = Objects(*fighter, 800);
    ASSERT_EQ(shots.size(), 2u);
    SeedRandom(1234);
    // The replay needs the shots in the order they were made, which is the order Objects is taken
    // to list them in.
    for (CharacterObject* shot : shots) {
        const float angle = 10.0f + static_cast<float>(AnimationObject::RandomBetween(-30, 30));
        const float speed = 15.0f - static_cast<float>(AnimationObject::RandomBetween(0, 5));
        EXPECT_FLOAT_EQ(shot->Param(0), angle);
        EXPECT_FLOAT_EQ(shot->Param(1), speed);
    }
}

// One shot is fired in the air, then the landing must cut the volley short: part 8, counter
// cleared, height set to exactly 0 and the air actions given back.
TEST_F(TavrenVolley, AnAirVolleyStopsFiringWhenItLands) {
    fighter->y = 60.0f;
    fighter->SetAction(404);
    fighter->GotoPart(2);
    fighter->holdFlag() = 0;
    fighter->actionCounter() = 1;
    fighter->UpdateAction();
    ASSERT_EQ(fighter->actionTimer(), 1);
    fighter->y = -0.5f;  // fell through the floor this frame
    fighter->vy = -1.0f;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->part, 8);
    EXPECT_EQ(fighter->actionCounter(), 0);
    EXPECT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(fighter->airActionCount, 0);
    // Ten more updates must neither advance the timer nor add a shot. The objects are not updated
    // in this test, so the one shot already fired is still listed.
    for (int i = 0; i < 10; ++i) fighter->UpdateAction();
    EXPECT_EQ(fighter->actionTimer(), 1);
    EXPECT_EQ(Objects(*fighter, 800).size(), 1u);
}

TEST_F(TavrenVolley, AShotThatTouchesSomethingDissolvesAndLeavesABurst) {
    const float params[3] = {-20.0f, 15.0f, 0.0f};
    CharacterObject* shot = fighter->CreateObject(800, 500.0f, 100.0f, 1, 1, params, 3);
    shot->UpdateAction();
    EXPECT_GT(shot->x, 500.0f);
    // Setting hitResult by hand stands for a contact; the next update reacts to it by stopping the
    // shot and making the burst.
    shot->hitResult = 1;
    shot->UpdateAction();
    EXPECT_EQ(shot->part, 1);
    EXPECT_EQ(shot->vx, 0.0f);
    const auto bursts = Objects(*fighter, 800);
    // The dissolving shot is still listed beside its burst, so two objects are expected, the newer
    // one last.
    ASSERT_EQ(bursts.size(), 2u);
    CharacterObject* burst = bursts.back();
    EXPECT_EQ(burst->part, 2);
    EXPECT_FLOAT_EQ(burst->Param(0), 20.0f);  // pointing back along the path
}

TEST_F(TavrenVolley, AShotLeavingTheScreenGoesWithoutABurst) {
    const float params[3] = {0.0f, 15.0f, 0.0f};
    CharacterObject* shot = fighter->CreateObject(800, 1370.0f, 100.0f, 1, 1, params, 3);
    shot->UpdateAction();
    // One update is enough to end it, and the empty list shows that no burst was made either.
    EXPECT_EQ(shot->alive, 0);
    EXPECT_EQ(Objects(*fighter, 800).size(), 0u);
}

// The two orbs differ in their fourth parameter alone, which selects the strong kind with its six
// hits instead of three. Six updates turn them 6 x 0.5 = 3 and 6 x 2.5 = 15 degrees.
TEST_F(TavrenVolley, StrongOrbTurnsFasterAndLeavesPuffs) {
    const float plain[4] = {0.0f, 10.0f, 1.0f, 0.0f};
    const float strong[4] = {0.0f, 10.0f, 1.0f, 1.0f};
    opponent->x = 900.0f;
    opponent->y = 400.0f;  // above: the orbs turn upward (negative headings)
    CharacterObject* a = fighter->CreateObject(801, 500.0f, 100.0f, 1, 1, plain, 4);
    CharacterObject* b = fighter->CreateObject(801, 500.0f, 100.0f, 1, 1, strong, 4);
    EXPECT_EQ(a->hitsLeft, 3);
    EXPECT_EQ(b->hitsLeft, 6);
    for (int i = 0; i < 6; ++i) {
        a->UpdateAction();
        b->UpdateAction();
    }
    EXPECT_FLOAT_EQ(a->Param(0), -3.0f);           // 0.5 a frame
    EXPECT_FLOAT_EQ(b->Param(0), -15.0f);          // 2.5 a frame
    EXPECT_EQ(Objects(*fighter, 801).size(), 4u);  // two puffs of the strong orb (ticks 0, 5)
}

TEST_F(TavrenVolley, OrbSlowsWhileTouchingAndMayHitAgainAfterSixFrames) {
    const float params[4] = {0.0f, 10.0f, 1.0f, 0.0f};
    CharacterObject* orb = fighter->CreateObject(801, 500.0f, 100.0f, 1, 1, params, 4);
    orb->UpdateAction();
    // The contact is left standing through the loop, so the orb stays slowed from 10 to 2 until
    // its sixth update clears the result.
    orb->hitResult = 1;
    orb->hitsLeft = 2;
    for (int i = 0; i < 6; ++i) {
        orb->UpdateAction();
        EXPECT_FLOAT_EQ(orb->Param(1), 2.0f);
    }
    EXPECT_EQ(orb->hitResult, 0);  // re-armed after the sixth frame of contact
    EXPECT_EQ(orb->part, 1);
    // A new contact with no hits left sends the orb to its last part at once, without the six
    // frame wait.
    orb->hitResult = 1;
    orb->hitsLeft = 0;
    orb->UpdateAction();
    EXPECT_EQ(orb->part, 2);  // spent: vanishing
}

TEST_F(TavrenVolley, ColumnGrowsInPairsUpToTheTopOfTheStage) {
    const float first[3] = {0.0f, 0.0f, 0.0f};
    fighter->CreateObject(808, 500.0f, 0.0f, 1, -1, first, 3);
    for (int i = 0; i < 400; ++i) fighter->objects->UpdateAll();
    // The first column must be gone entirely before the second is made, or its segments would
    // enter the measurement below.
    EXPECT_TRUE(Objects(*fighter, 808).empty());
    // Count the pairs a column makes before its segments pass y 960.
    fighter->CreateObject(808, 500.0f, 0.0f, 1, -1, first, 3);
    // The greatest height is kept across frames because the segments are gone by the end of the
    // loop. It must come out near the limit of 960, between 900 and 1100.
    int highest = 0;
    for (int i = 0; i < 400; ++i) {
        fighter->objects->UpdateAll();
        for (CharacterObject* segment : Objects(*fighter, 808)) {
            highest = std::max(highest, static_cast<int>(segment->y));
        }
    }
    EXPECT_GT(highest, 900);
    EXPECT_LT(highest, 1100);
}

}  // namespace tavren_volley_test_local
}  // namespace
