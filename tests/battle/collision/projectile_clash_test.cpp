/*
 * Checks how opposing projectiles cancel each other: first the bare rule that turns two classes
 * and two strengths into a pair of outcomes, then the pass over the hurt lists. The fixture holds
 * a strong object, a weak one and a third linked to the weak one. Tests list them by side, run the
 * pass and read hit results and hits left. Setup has to run first, because the hit count that
 * matters is the one present when BuildBoxes runs.
 */
#include "battle/collision/projectile_clash.h"

#include <gtest/gtest.h>

#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/object/attack_object.h"

namespace {

TEST(ProjectileClash, OutcomeTable) {
    struct Row {
        const char* name;
        std::int16_t classA, classB, strengthA, strengthB;
        std::int32_t a, b;
    };
    for (const Row& row : {
             // Two nonzero classes are compared alone: 1 against 2 gives 4 and 8 even with
             // strengths 9 and 0. If one class is zero, the other is measured against that side's
             // strength, and reaching it is enough: 2 against 3 gives 4 and 0, 2 against 2 gives 8
             // and 5.
             Row{"EqualClasses", 2, 2, 0, 0, 4, 4},
             Row{"LowerClassLoses", 1, 2, 9, 0, 4, 8},
             Row{"HigherClassWins", 3, 2, 0, 9, 8, 4},
             Row{"ClassBelowStrength", 2, 0, 0, 3, 4, 0},
             Row{"ClassReachesStrength", 2, 0, 0, 2, 8, 5},
             Row{"StrengthAboveClass", 0, 2, 3, 0, 0, 4},
             Row{"StrengthReachedByClass", 0, 2, 2, 0, 5, 8},
             Row{"StrongerClassless", 0, 0, 3, 2, 0, 4},
             Row{"EqualClassless", 0, 0, 2, 2, 8, 8},
             Row{"WeakerClassless", 0, 0, 1, 2, 4, 0},
             Row{"NegativeClassCountsAsAClass", -1, 0, 0, 0, 4, 0},
         }) {
        const ClashOutcome out =
            ProjectileClashOutcome(row.classA, row.classB, row.strengthA, row.strengthB);
        EXPECT_EQ(out.a, row.a) << row.name;
        EXPECT_EQ(out.b, row.b) << row.name;
    }
}

class Projectile : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override {}
};

class ProjectileClashTest : public testing::Test {
  protected:
    ProjectileClashTest() {
        frame_.hurtBoxes = {{-10, -10, 10, 10}};
        strongFrame_.hurtBoxes = frame_.hurtBoxes;
        strongSequence_.level = 3;
        weakSequence_.level = 1;
        // With boxes reaching 10 to either side, a_ covers -10 to 10, b_ 5 to 25 and linked_ 30 to
        // 50.
        Setup(a_, 0.0f, strongSequence_, frame_, 2);
        Setup(b_, 15.0f, weakSequence_, frame_, 1);
        Setup(linked_, 40.0f, weakSequence_, frame_, 3);
        linked_.linkHead = &b_;
        b_.linkedObjects.push_back(&linked_);
    }
    static void Setup(Projectile& p, float x, CharacterSequence& sequence,
                      CharacterFrameData& frame, std::int8_t hits) {
        p.x = x;
        p.currentSequence = &sequence;
        p.characterFrame = &frame;
        p.hitsLeft = hits;
        p.BuildBoxes();
    }

    CharacterFrameData frame_;
    CharacterFrameData strongFrame_;
    CharacterSequence strongSequence_;
    CharacterSequence weakSequence_;
    Projectile a_, b_, linked_;
    CollisionLists lists_;
    HitRegion region_;
};

TEST_F(ProjectileClashTest, TheLoserGroupSpendsOneHitOfItsSnapshotEachFrame) {
    lists_.hurt[0] = {&a_};
    lists_.hurt[1] = {&b_, &linked_};
    // Marked twice in one frame (b and its linked object both meet a), still one hit spent.
    a_.hitsLeft = 0;
    // Setup built a_ with 2 hits, so clearing the count afterwards does not take it out of this
    // clash.
    ProjectileClashes(lists_, region_);
    EXPECT_EQ(a_.hitResult, kHitNone);
    EXPECT_EQ(a_.hitsLeft, 0);
    EXPECT_EQ(b_.hitResult, kHitDestroyedInClash);
    EXPECT_EQ(b_.hitsLeft, 0);
    EXPECT_EQ(linked_.hitResult, kHitDestroyedInClash);
    EXPECT_EQ(linked_.hitsLeft, 2);
    EXPECT_EQ(region_.left, -10000);
}

TEST_F(ProjectileClashTest, ReflectorsHittableAndSpentObjectsDoNotClash) {
    lists_.hurt[0] = {&a_};
    lists_.hurt[1] = {&b_};
    for (std::uint32_t flags : {frame_flag::kCounterHit, frame_flag::kReflector}) {
        strongFrame_.frameFlags = flags;
        Setup(a_, 0.0f, strongSequence_, strongFrame_, 2);
        ProjectileClashes(lists_, region_);
        EXPECT_EQ(b_.hitResult, kHitNone) << flags;
    }
    // Here the 0 is in place before the boxes are built, so a_ takes no part.
    Setup(a_, 0.0f, strongSequence_, frame_, 0);
    ProjectileClashes(lists_, region_);
    EXPECT_EQ(b_.hitResult, kHitNone);
}

TEST_F(ProjectileClashTest, OwnSideClashesOnlyForObjectsThatHitTheirOwnSide) {
    lists_.hurt[0] = {&a_, &b_};
    ProjectileClashes(lists_, region_);
    EXPECT_EQ(b_.hitResult, kHitNone);
    strongFrame_.attackFlags = attack_flag::kHitsOwnSide;
    // b_ keeps its plain frame: one flagged object is enough for the pair to clash.
    Setup(a_, 0.0f, strongSequence_, strongFrame_, 2);
    ProjectileClashes(lists_, region_);
    EXPECT_EQ(b_.hitResult, kHitDestroyedInClash);
    EXPECT_EQ(a_.hitResult, kHitNone);
}

}  // namespace
