// The objects of Ostlin's B and C attacks: how each shot ends (contact, floor, stage, clash,
// the owner hit, its lifetime), the piercing shard's re-arm, the orb's delayed seeds, the
// held block's throw and the falling block's shatter.
#include <algorithm>

#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_shot_objects_test_local {

using namespace ostlin;

// Checks how shots and blocks end by making them directly through the fighter, without playing the
// attack that fires them. A test makes an object, writes the state a collision or the owner would
// have left on it, and then updates the object list. The result is read from the same list:
// whether the object is still in its old part, and how many objects of its id are now in the parts
// that its ending makes. Since the owner's action also decides some endings, that state has to be
// in place before the update.
class OstlinShotObjects : public OstlinFixture {
  protected:
    // This runs once for a test, so the loops that call Reset() place the opponent at 1200 again
    // before they make the next object.
    OstlinShotObjects() { opponent->x = 1200.0f; }

    // The third parameter picks the part the object starts in: a seed made with 5.0 is then looked
    // for in part 5. The speed stays readable and writable in params[1] while the object lives.
    OstlinObject* Make(std::int16_t id, float x, float y, float heading, float speed, float part) {
        const float params[3] = {heading, speed, part};
        return static_cast<OstlinObject*>(
            fighter->CreateObject(id, x, y, 1, kLayerFront, params, 3));
    }
    void StepObjects() { fighter->objects->UpdateAll(); }
    // The list is searched first, so that a pointer no longer in it is not read. Id and part are
    // compared as well because a listed object may have moved on to another part, which counts as
    // the end of the one being watched.
    bool Alive(const CharacterObject* o, std::int16_t id, std::int16_t part) {
        const auto live = fighter->objects->GetObjectList();
        return std::find(live.begin(), live.end(), o) != live.end() && o->alive &&
               o->action == id && o->part == part;
    }
    std::size_t CountParts(std::int16_t id, std::initializer_list<std::int16_t> parts) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) {
            count += std::find(parts.begin(), parts.end(), o->part) != parts.end() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(OstlinShotObjects, HowAFlyingShardEnds) {
    enum class Cause { kContact, kFloor, kOffStage, kLostClash, kEvenClash, kOwnerHit };
    struct Case {
        std::int16_t id;
        Cause cause;
        std::size_t fragments;  // parts 4-6 made by the ending
    };
    // A contact, the floor or an even clash breaks the object into eight fragments. Leaving the
    // stage, losing a clash or the owner being hit removes it with none.
    const Case cases[] = {
        {kObjectSpreadShard, Cause::kContact, 8},  {kObjectSpreadShard, Cause::kFloor, 8},
        {kObjectSpreadShard, Cause::kOffStage, 0}, {kObjectSpreadShard, Cause::kLostClash, 0},
        {kObjectSpreadShard, Cause::kOwnerHit, 0}, {kObjectPierceShard, Cause::kEvenClash, 8},
        {kObjectPierceShard, Cause::kFloor, 8},    {kObjectPierceShard, Cause::kOwnerHit, 0},
        {kObjectFallingBlock, Cause::kContact, 8}, {kObjectFallingBlock, Cause::kLostClash, 0},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        float y = 300.0f;
        float x = 640.0f;
        if (c.cause == Cause::kFloor) y = -1.0f;
        if (c.cause == Cause::kOffStage) x = 1381.0f;
        OstlinObject* o = Make(c.id, x, y, 0.0f, 5.0f, 0.0f);
        // No collision pass runs here, so its outcome is written by hand before the single update:
        // 1 for a contact, 5 for a lost clash, 4 for an even one. Action 50 puts the owner in the
        // reeling range.
        if (c.cause == Cause::kContact) o->hitResult = 1;
        if (c.cause == Cause::kLostClash) o->hitResult = 5;
        if (c.cause == Cause::kEvenClash) o->hitResult = 4;
        if (c.cause == Cause::kOwnerHit) fighter->action = 50;
        StepObjects();
        EXPECT_FALSE(Alive(o, c.id, 0)) << c.id << " cause " << static_cast<int>(c.cause);
        EXPECT_EQ(CountParts(c.id, {4, 5, 6}), c.fragments)
            << c.id << " cause " << static_cast<int>(c.cause);
    }
}

TEST_F(OstlinShotObjects, AShardThatMeetsNothingBreaksAfterOneHundredEightyTicks) {
    // Held still on the stage: its heading speed kept at 0 every frame.
    OstlinObject* o = Make(kObjectSpreadShard, 640.0f, 300.0f, 0.0f, 0.0f, 0.0f);
    int frames = 0;
    while (Alive(o, kObjectSpreadShard, 0) && frames < 300) {
        // Written again before each step because params[1] is the live speed. A shard that drifted
        // off the stage would end without fragments and never reach its time limit.
        o->params[1] = -0.25f;
        StepObjects();
        ++frames;
    }
    // The first update tests tick 0, so the 182nd tests 181, the first value above 180. The update
    // that breaks the shard is counted too.
    EXPECT_EQ(frames, 182) << "the frame tick tested before the step passes 180";
    EXPECT_EQ(CountParts(kObjectSpreadShard, {4, 5, 6}), 8u);
}

TEST_F(OstlinShotObjects, ThePiercingShardHitsEverySecondFrameAtACrawlUntilItsSixthHit) {
    OstlinObject* o = Make(kObjectPierceShard, 640.0f, 300.0f, 0.0f, 20.0f, 0.0f);
    EXPECT_EQ(o->hitsLeft, 6);
    std::vector<int> rearmed;
    for (int i = 0; i < 8; ++i) {
        // Contacts fall on frames 0, 2, 4 and 6 and the step re-arms the shard on 1, 3, 5 and 7,
        // which takes hitsLeft from 6 down to 2.
        if (o->hitResult == 0) {
            o->hitResult = 1;  // a contact, as the collision pass reports it
            --o->hitsLeft;
        }
        StepObjects();
        ASSERT_TRUE(Alive(o, kObjectPierceShard, 0)) << "frame " << i;
        EXPECT_FLOAT_EQ(o->params[1], 3.0f) << "contact slows it to a crawl";
        if (o->hitResult == 0) rearmed.push_back(i);
        if (o->hitsLeft == 1) break;
    }
    EXPECT_EQ(rearmed, std::vector<int>({1, 3, 5, 7}));
    // The state after the final contact is set directly: a hit reported and none left, which must
    // end the shard instead of re-arming it.
    o->hitResult = 1;
    o->hitsLeft = 0;
    StepObjects();
    EXPECT_FALSE(Alive(o, kObjectPierceShard, 0)) << "the last hit spent";
}

TEST_F(OstlinShotObjects, TheCShotEndsWhenItsSpeedFallsToThreeOrOnItsTenthGraze) {
    // Even at full speed 27 updates cover 742.5, which from 200 reaches 942.5. That is well short
    // of the 1381 used above as off the stage, so the speed alone ends the shot.
    OstlinObject* o = Make(kObjectShot, 200.0f, 300.0f, 0.0f, 27.5f, 0.0f);
    int updates = 0;
    while (Alive(o, kObjectShot, 0) && updates < 100) {
        StepObjects();
        ++updates;
    }
    EXPECT_EQ(updates, 27);

    Reset();
    opponent->x = 1200.0f;
    o = Make(kObjectShot, 200.0f, 300.0f, 0.0f, 27.5f, 0.0f);
    int grazes = 0;
    while (Alive(o, kObjectShot, 0) && grazes < 20) {
        // The graze is reported anew before each update. Ten come well before the 27 updates after
        // which the speed would end the shot.
        o->hitResult = 6;  // grazed
        StepObjects();
        ++grazes;
    }
    EXPECT_EQ(grazes, 10);
}

TEST_F(OstlinShotObjects, TheOrbsSeedsBurstFortyFramesLaterUnlessTheOwnerReels) {
    for (bool ownerHit : {false, true}) {
        Reset();
        opponent->x = 1200.0f;
        OstlinObject* seed = Make(kObjectOrb, 640.0f, 300.0f, 0.0f, 0.0f, 5.0f);
        EXPECT_EQ(seed->hitsLeft, 0);
        int frames = 0;
        while (Alive(seed, kObjectOrb, 5) && frames < 100) {
            // The owner is hit after 20 updates, so the 21st removes the seed without a blast.
            // Left alone, the seed turns into its blast on the 41st.
            if (ownerHit && frames == 20) fighter->action = 50;
            StepObjects();
            ++frames;
        }
        EXPECT_EQ(frames, ownerHit ? 21 : 41);
        EXPECT_EQ(CountParts(kObjectOrb, {3}), ownerHit ? 0u : 1u) << "the blast";
    }
    // The orb itself never hits.
    Reset();
    opponent->x = 1200.0f;
    OstlinObject* orb = Make(kObjectOrb, 200.0f, 300.0f, 0.0f, 40.0f, 0.0f);
    StepObjects();
    EXPECT_EQ(orb->hitsLeft, 0);
    EXPECT_GT(CountParts(kObjectOrb, {5}), 0u) << "it drops seeds";
}

TEST_F(OstlinShotObjects, TheHeldBlockGoesWithItsAttack) {
    struct Case {
        const char* what;
        std::int16_t ownerAction;
        std::int16_t ownerPart;
        bool kept;
    };
    const Case cases[] = {
        {"holding", 412, 1, true},
        {"interrupted", 0, 0, false},
        {"past the throw", 416, 3, false},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(412);
        OstlinObject* block = Make(kObjectHeldBlock, 600.0f, 100.0f, 0.0f, 0.0f, 0.0f);
        // Action and part are written straight into the fighter after the block is made, so its
        // next update sees just this pair. Part 1 of 412 keeps the block, while part 3 of 416 is
        // already too late.
        fighter->action = c.ownerAction;
        fighter->part = c.ownerPart;
        StepObjects();
        EXPECT_EQ(Alive(block, kObjectHeldBlock, 0), c.kept) << c.what;
    }
}

TEST_F(OstlinShotObjects, AThrownBlockShattersOnTheFloorOnItsHitOrAfterAThousandDamage) {
    struct Case {
        const char* what;
        float y;
        std::int8_t hitsLeft;
        // Damage is counted downwards from 0, so -1000 stands for a thousand taken.
        std::int16_t hp;
    };
    const Case cases[] = {
        {"in flight", 200.0f, 1, 0},
        {"below the floor", -1.0f, 1, 0},
        {"hit spent", 200.0f, 0, 0},
        {"broken", 200.0f, 1, -1000},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        OstlinObject* block = Make(kObjectHeldBlock, 600.0f, c.y, 0.0f, 0.0f, 1.0f);
        block->hitsLeft = c.hitsLeft;
        block->hp = c.hp;
        StepObjects();
        const bool shattered = !Alive(block, kObjectHeldBlock, 1);
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(shattered, std::string(c.what) != "in flight") << c.what;
        EXPECT_EQ(CountParts(kObjectHeldBlock, {6, 7}), shattered ? 8u : 0u) << c.what;
    }
}

TEST_F(OstlinShotObjects, TheFallingBlockShattersIntoHittingShardsAndARingAroundTheFighters) {
    OstlinObject* block = Make(kObjectFallingBlock, 640.0f, -1.0f, 60.0f, 27.5f, 7.0f);
    EXPECT_EQ(block->hitsLeft, 0) << "the block itself does not hit";
    StepObjects();
    EXPECT_FALSE(Alive(block, kObjectFallingBlock, 7));
    std::size_t hitting = 0;
    std::size_t front = 0;
    std::size_t back = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectFallingBlock)) {
        if (o->part == 0) hitting += o->hitsLeft == 1 ? 1 : 0;
        // Part 2 is the ring. Its twelve shards may split 5 and 7, 6 and 6 or 7 and 5 between the
        // layers, and each must keep its own layer in counters[0].
        if (o->part != 2) continue;
        const auto* shard = static_cast<OstlinObject*>(o);
        EXPECT_EQ(shard->counters[0], o->layer);
        (o->layer == kLayerFront ? front : back) += 1;
    }
    EXPECT_EQ(hitting, 5u);
    EXPECT_EQ(front + back, 12u);
    EXPECT_GE(front, 5u);
    EXPECT_GE(back, 5u);
    EXPECT_EQ(CountParts(kObjectFallingBlock, {1}), 1u);
    EXPECT_EQ(CountParts(kObjectFallingBlock, {3}), 12u);
}

}  // namespace ostlin_shot_objects_test_local
}  // namespace
