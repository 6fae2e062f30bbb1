// Heltor's A attacks: the held forward A's ring of sparks, the dive's miss, and a hit that
// makes the opponent reel.
#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/collision_pass.h"
#include "battle/contact/contact_resolver.h"
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"
#include "support/silent_contact_events.h"

namespace {
namespace heltor_normals_test_local {

using namespace heltor;

class HeltorNormals : public HeltorFixture {
  protected:
    // Runs the forward A with A held (or let go at once) until it ends; the sparks it made.
    std::size_t ForwardASparks(bool held) {
        fighter->SetAction(302);
        std::size_t most = 0;
        bool sawPartOne = false;
        for (int i = 0; i < 120 && fighter->action == 302; ++i) {
            fighter->heldCounts[kHeltorButtonA] = held ? i + 1 : 0;
            RunFrame();
            sawPartOne = sawPartOne || fighter->part == 1;
            most = std::max(most, Objects(*fighter, kObjectSpark).size());
        }
        EXPECT_EQ(sawPartOne, held);
        return most;
    }
    // The opponent guards nothing while `noGuard` (the status step clears the timer first).
    void AfterActions() override {
        if (noGuard) opponent->armourTimer = 2;
    }
    bool noGuard = false;
    // One frame, then the battle's collision pass between the two fighters.
    void RunFrameAndCollide() {
        RunFrame();
        CollisionLists lists;
        HitRegion region;
        SilentContactEvents events;
        ContactResolver resolver(region, lists, events);
        RunCollisionPass(*fighter, *opponent, lists, region, resolver);
    }
};

TEST_F(HeltorNormals, HeldForwardATakesItsSecondPartAndThrowsTenSparks) {
    opponent->x = 1200.0f;
    EXPECT_EQ(ForwardASparks(false), 0u);
    Reset();
    opponent->x = 1200.0f;
    EXPECT_EQ(ForwardASparks(true), 10u);
    for (CharacterObject* spark : Objects(*fighter, kObjectSpark)) {
        const auto& o = *static_cast<HeltorObject*>(spark);
        EXPECT_EQ(o.part, 2);
        EXPECT_GE(o.params[1], 0.5f);
    }
}

TEST_F(HeltorNormals, TheDiveThatMissesFallsAfterFortyTicks) {
    opponent->x = 1200.0f;
    fighter->y = 600.0f;
    fighter->SetAction(308);
    fighter->gravity = 0.5f;  // as a jump leaves it
    int dived = 0;
    for (int i = 0; i < 200 && fighter->action == 308; ++i) {
        RunFrame();
        if (fighter->action == 308 && fighter->part == 1) ++dived;
    }
    EXPECT_EQ(dived, 41) << "action ticks 0 to 40 of the dive";
    EXPECT_EQ(fighter->action, kFall);
    EXPECT_GT(RunUntilAction(kLanding, 200), 0) << "it lands";
}

TEST_F(HeltorNormals, TheNearAHitsAndTheOpponentReels) {
    opponent->x = fighter->x + 70.0f;
    fighter->SetAction(300);
    noGuard = true;
    bool reeled = false;
    for (int i = 0; i < 30 && !reeled; ++i) {
        RunFrameAndCollide();
        reeled = opponent->action >= 50 && opponent->action <= 69;
    }
    EXPECT_TRUE(reeled) << "hit result " << int(fighter->hitResult) << " action "
                        << opponent->action;
    EXPECT_LT(opponent->hp, opponent->maxHp);
}

}  // namespace heltor_normals_test_local
}  // namespace
