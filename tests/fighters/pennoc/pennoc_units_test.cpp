// Pennoc's units where they expose faults: links and returns, the relay table's limit and
// its clearing, the walking unit's recall, the shots' fragments, the thrusts' count and the
// sentry's hits by level.
#include <cmath>

#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_units_test_local {

using namespace pennoc;

// Units are made directly in a chosen part, stepped, and then judged by their public fields and by
// which units are still listed in a part. Most steps move the objects alone, so a change in the
// fighter's relay table comes from the units themselves; whole fighter frames are run where its
// own frame work or attack is tested. The level cases reset first and set the level before making
// a unit, so that the relay table and units of one case do not count in the next.
constexpr std::int16_t kLinkPart = 10;

class PennocUnits : public PennocFixture {
  protected:
    // Runs the fighter's objects one frame, the fighter held as it is.
    void StepObjects() { fighter->objects->UpdateAll(); }
};

TEST_F(PennocUnits, ALinkWithoutItsUnitEndsOnItsFirstFrame) {
    // The last argument picks the part the unit starts in, so this makes a bare link without the
    // dash unit that would normally own it.
    PennocObject* link = Make(kObjectNormalUnit, 500.0f, 100.0f, 0.0f, 0.0f, kLinkPart);
    ASSERT_EQ(link->part, kLinkPart);
    StepObjects();
    EXPECT_TRUE(Units(kObjectNormalUnit).empty()) << "a link made by the fighter has no parent";

    // A dash unit's link ends on the frame it sees its unit gone.
    fighter->SetAction(301);
    Make(kObjectNormalUnit, 510.0f, 100.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_EQ(Units(kObjectNormalUnit, kLinkPart).size(), 1u);
    // Only the parent in part 1 is marked dead; the link stays alive, so its end has to come from
    // its own check on the parent.
    for (PennocObject* unit : Units(kObjectNormalUnit, 1)) unit->alive = 0;
    StepObjects();  // the unit is released after this frame
    StepObjects();
    EXPECT_TRUE(Units(kObjectNormalUnit, kLinkPart).empty());
}

TEST_F(PennocUnits, AReturningUnitSpeedsUpByTwoToTwentyAndArrivesWithinTwentyBothWays) {
    // It starts 400 to the right of x 480, farther than the twelve speeds add up to (150), so
    // arrival cannot cut the series short.
    PennocObject* unit = Make(kObjectNormalUnit, 480.0f + 400.0f, 100.0f, 0.0f, 0.0f, 3.0f);
    float speeds[12];
    for (float& speed : speeds) {
        unit->ReturnToOwner();
        speed = unit->values[0];
    }
    const float want[12] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 20};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(speeds[i], want[i]) << i;
    EXPECT_EQ(unit->facing, -1) << "a unit right of its owner faces left";

    struct Case {
        float dx, dy;
        bool arrives;
    };
    // Arrival is measured on each axis alone, strictly below 20: (19, 19) is about 27 away in a
    // straight line and still arrives, while 20 on one axis does not. The home point lies at the
    // fighter's y plus 100, which is why dy is added to that.
    for (const Case& c : {Case{19.0f, 19.0f, true}, Case{20.0f, 0.0f, false},
                          Case{0.0f, 20.0f, false}, Case{-19.5f, 0.0f, true}}) {
        PennocObject* near = Make(kObjectNormalUnit, fighter->x + c.dx, fighter->y + 100.0f + c.dy,
                                  0.0f, 0.0f, 3.0f);
        EXPECT_EQ(near->ReturnToOwner(), c.arrives) << c.dx << "," << c.dy;
        // Arriving also ends the unit, so the return value and the alive flag must agree.
        EXPECT_EQ(near->alive == 0, c.arrives);
    }
}

// A relay unit reaching part 5 by its own animation registers while the table holds at most
// the limit; the limit rises with the relay skills' levels (the higher of entries 3 and 11).
TEST_F(PennocUnits, RelaysRegisterUpToTheirLimitByLevel) {
    struct Case {
        int index;
        int level;
        int registered;
    };
    // The count follows 2 + level / 2 in whole numbers: levels 0 and 1 give 2, levels 2 and 3 give
    // 3, level 4 gives 4. Each case raises one entry only, which shows that either one is enough.
    for (const Case& c :
         {Case{3, 0, 2}, Case{3, 1, 2}, Case{3, 2, 3}, Case{11, 3, 3}, Case{11, 4, 4}}) {
        Reset();
        SetLevel(c.index, c.level);
        // Five relays are one more than the highest count expected, so every case also sees at
        // least one turned away.
        for (int i = 0; i < 5; ++i) {
            PennocObject* relay =
                Make(kObjectRelayUnit, 600.0f + 40.0f * i, 200.0f, 0.0f, 0.0f, 4.0f);
            // Each relay is stepped out of part 4 before the next is made, so they ask for a place
            // one after another. The cap of 40 steps ends the wait if the part never changes.
            for (int f = 0; f < 40 && relay->part == 4; ++f) StepObjects();
        }
        EXPECT_EQ(fighter->relayCount, c.registered) << c.index << " at " << c.level;
        EXPECT_EQ(Units(kObjectRelayUnit, 8).size(), static_cast<std::size_t>(c.registered));
        // A registered relay keeps its table index in relaySlot, and the table's x at that index
        // must match the unit's own.
        for (PennocObject* relay : Units(kObjectRelayUnit, 8)) {
            EXPECT_FLOAT_EQ(fighter->relayX[relay->relaySlot], relay->x);
        }
    }
}

TEST_F(PennocUnits, ARelayLeavesTheTableWhenTheOpponentIsKnockedOutOrItIsDestroyed) {
    PennocObject* first = Make(kObjectRelayUnit, 600.0f, 200.0f, 0.0f, 0.0f, 4.0f);
    PennocObject* second = Make(kObjectRelayUnit, 700.0f, 200.0f, 0.0f, 0.0f, 4.0f);
    for (int f = 0; f < 40 && (first->part != 8 || second->part != 8); ++f) StepObjects();
    ASSERT_EQ(fighter->relayCount, 2);
    // The opponent still has hit points here, so the drop from 2 to 1 is owed to this relay alone.
    // The first relay, left undamaged, goes later through the opponent's knock-out.
    second->hp = -601;
    StepObjects();
    EXPECT_EQ(second->part, 6);
    EXPECT_EQ(fighter->relayCount, 1) << "a relay destroyed where it stands leaves the table";
    opponent->hp = 0;
    StepObjects();
    EXPECT_EQ(first->part, 6);
    EXPECT_EQ(fighter->relayCount, 0);
}

TEST_F(PennocUnits, AKnockedOutFighterHoldsNoUnitsAndItsOrbitTurnsInHitStop) {
    // The counts are written by hand with no units behind them, so the zeros afterwards come from
    // the fighter's own frame and not from units leaving.
    fighter->relayCount = 2;
    fighter->orbiterCount = 3;
    fighter->hitStop = 5;
    const std::int16_t phase = fighter->orbitPhase;
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(fighter->relayCount, 0);
    EXPECT_EQ(fighter->orbiterCount, 0);
    EXPECT_EQ(fighter->orbitPhase, phase + 1) << "the phase turns before the hold";
}

TEST_F(PennocUnits, TheCrouchingForwardASendsAtMostFiveThrusts) {
    opponent->x = 1200.0f;
    fighter->SetAction(304);
    int sent = 0;
    for (int f = 0; f < 80 && fighter->action == 304; ++f) {
        RunFrame();
        if (fighter->action != 304) break;
        // A counter above last frame's value means a thrust was sent in this frame, so a unit in
        // part 11 must be listed. Leaving the loop before this read keeps the total from action
        // 304 whatever the next action does with the counters.
        if (fighter->actionCounters[1] > sent) {
            EXPECT_FALSE(Units(kObjectNormalUnit, 11).empty()) << "a thrust at tick " << f;
        }
        sent = fighter->actionCounters[1];
    }
    EXPECT_EQ(sent, 5) << "one every fourth tick of frames 4-6, five at most";
}

TEST_F(PennocUnits, AWalkingUnitTurnsHomeOnceItsAttackIsOverButNotFromItsShortWalk) {
    fighter->SetAction(400);
    PennocObject* walking = Make(kObjectWalkingUnit, 400.0f, 104.0f, -74.0f, 40.0f, 0.0f);
    PennocObject* shortWalk = Make(kObjectWalkingUnit, 400.0f, 104.0f, -74.0f, 25.0f, 7.0f);
    // Leaving action 400 is what ends the attack for both units. One step later the unit from part
    // 0 is in part 4 on the back layer, while the one made in part 7 stays there.
    fighter->SetAction(kStand);
    StepObjects();
    EXPECT_EQ(walking->part, 4);
    EXPECT_EQ(walking->layer, kLayerBack);
    EXPECT_EQ(shortWalk->part, 7);
}

TEST_F(PennocUnits, AWalkerShotThatHitsLeavesFourFragments) {
    Seed(3);
    const float params[4] = {0.0f, 30.0f, 0.0f, 35.0f};
    auto* shot = static_cast<PennocObject*>(
        fighter->CreateObject(kObjectWalkerShot, 600.0f, 150.0f, 1, kLayerFront, params, 4));
    // The contact is set by hand, so the shot needs no opponent within reach.
    shot->hitResult = 1;
    StepObjects();
    EXPECT_EQ(shot->frame, 1) << "the shot fades";
    const auto fragments = Units(kObjectWalkerShot, 7);
    ASSERT_EQ(fragments.size(), 4u);
    // Made at 10-39, each has braked once by 2 in the frame that made it.
    for (const PennocObject* fragment : fragments) {
        EXPECT_GE(fragment->params[1], 8.0f);
        EXPECT_LE(fragment->params[1], 37.0f);
        EXPECT_GE(fragment->counters[0], 5);
        EXPECT_LE(fragment->counters[0], 19);
    }
}

TEST_F(PennocUnits, TheSentryHitsFourToSixTimesByItsLevel) {
    struct Case {
        int level;
        int hits;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 4}, Case{2, 5}, Case{3, 5}, Case{4, 6}}) {
        Reset();
        SetLevel(0, c.level);
        PennocObject* sentry = Make(kObjectSentry, 500.0f, 100.0f, 20.0f, 30.0f, 0.0f);
        // The hits are read before any step, so they are fixed when the sentry is made, as 4 +
        // level / 2 in whole numbers: level 3 gives 5. A level set afterwards would come too late.
        EXPECT_EQ(sentry->hitsLeft, c.hits) << c.level;
        EXPECT_EQ(sentry->skillSlot, 0);
    }
}

}  // namespace pennoc_units_test_local
}  // namespace
