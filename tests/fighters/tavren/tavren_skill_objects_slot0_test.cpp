// Objects of the slot-0 skills: the charging orb's graze and clash limits by level, the
// needle's hits by level and its contact cycle, the bursting orb's ring by level.
#include "battle/collision/hit_result.h"
#include "fighters/tavren/tavren_skill_object_fixture.h"

namespace {
namespace tavren_skill_objects_slot0_test_local {

using TavrenSlot0Objects = TavrenSkillObjectFixture;

TEST_F(TavrenSlot0Objects, ChargingOrbLosesItsHitsAfterTheGrazesItsLevelAllows) {
    struct Case {
        int level;
        int grazes;
    };
    // Levels 1 and 2 share a limit of 10, so both are listed to pin that step down.
    for (const Case c : {Case{0, 4}, Case{1, 10}, Case{2, 10}, Case{3, 15}, Case{4, 20}}) {
        // Starts over for each level, so that no orb of the previous pass is still being updated.
        Reset();
        Level(100, c.level);
        TavrenObject* orb = Make(810, 600.0f, 100.0f, {0.0f, 15.0f, 1.0f});  // braking, hitting
        int grazes = 0;
        while (orb->part == 1 && grazes < 30) {
            // Reports a new graze before each update. The count goes up first, so it includes the
            // graze that spends the orb, and the limit of 30 lies above the highest allowance of
            // 20.
            orb->hitResult = kHitGrazed;
            ++grazes;
            Update();
        }
        EXPECT_EQ(grazes, c.grazes) << "L" << c.level;
        // Losing its hits and moving to part 3 go together, so a spent orb is not left in its
        // hitting part.
        EXPECT_EQ(orb->part, 3);
        EXPECT_EQ(orb->hitsLeft, 0);
    }
}

TEST_F(TavrenSlot0Objects, ChargingOrbSurvivesOneClashOnlyAtLevel4) {
    for (int level : {3, 4}) {
        Reset();
        Level(100, level);
        TavrenObject* orb = Make(810, 600.0f, 100.0f, {0.0f, 15.0f, 1.0f});
        orb->hitResult = kHitSurvivedClash;
        Update();
        // At level 3 the first clash already sends the orb to part 3; at level 4 it stays in part
        // 1.
        EXPECT_EQ(orb->part, level == 4 ? 1 : 3) << level;
        if (level == 4) {
            // The survived clash must be cleared, or the next update would read the same result
            // again and count it as a second clash. A new one is then reported on purpose, and
            // that one ends the orb.
            EXPECT_EQ(orb->hitResult, kHitNone);
            orb->hitResult = kHitSurvivedClash;
            Update();
            EXPECT_EQ(orb->part, 3);
        }
    }
}

TEST_F(TavrenSlot0Objects, ChargingOrbRestsThenHomesLeavingPuffs) {
    // The third parameter is the part to start in. This orb begins in part 0 at scale 0 and passes
    // through the braking part by itself, unlike the orbs above that start in part 1.
    TavrenObject* orb = Make(810, 600.0f, 100.0f, {0.0f, 15.0f, 0.0f});
    EXPECT_FLOAT_EQ(orb->scaleX, 0.0f);
    int atRest = 0;
    for (int i = 0; i < 100 && orb->part != 2; ++i) {
        Update();
        // Counted after the update, and only while still in part 1, so the update that moves on to
        // part 2 is left out of the 15.
        if (orb->part == 1 && orb->Param(1) == 0.0f) ++atRest;
    }
    EXPECT_EQ(orb->part, 2);
    EXPECT_EQ(atRest, 15);  // the sixteenth update at rest moves on
    for (int i = 0; i < 10; ++i) Update();
    EXPECT_EQ(Count(810, 4), 2u);  // a puff every fifth tick of homing
}

TEST_F(TavrenSlot0Objects, NeedleHitsGrowWithTheLevelAndItCarriesACompanion) {
    struct Case {
        int level;
        int hits;
    };
    for (const Case c : {Case{0, 6}, Case{2, 6}, Case{3, 7}, Case{4, 8}}) {
        Reset();
        // The level has to be set before the needle is made, because its hits are already fixed
        // when Make returns.
        Level(104, c.level);
        TavrenObject* needle = Make(811, 600.0f, 100.0f, {10.0f, 25.0f, 0.0f});
        EXPECT_EQ(needle->hitsLeft, c.hits) << c.level;
        EXPECT_EQ(needle->skillSlot, 4);
        ASSERT_EQ(needle->children.size(), 1u);
        // The companion is a child of the needle and lives in part 1.
        EXPECT_EQ(needle->children[0]->part, 1);
    }
}

TEST_F(TavrenSlot0Objects, NeedleFlashesOnlyOnTheFirstFrameOfEachContactCycle) {
    TavrenObject* needle = Make(811, 600.0f, 100.0f, {0.0f, 25.0f, 0.0f});
    for (int i = 0; i < 6; ++i) {
        // Written again on each pass, so that each update sees a contact.
        needle->hitResult = kHitStaggered;
        Update();
        // Six contacts make two cycles of three. The value is 0.5 at i = 2 and i = 5, the last
        // contact of each cycle, and 0.1 on the other four.
        EXPECT_FLOAT_EQ(needle->values[0], i % 3 == 2 ? 0.5f : 0.1f) << i;
    }
    // Checked after both cycles: one object in part 3 for each cycle, and four in part 4
    // altogether.
    EXPECT_EQ(Count(811, 3), 2u);
    EXPECT_EQ(Count(811, 4), 4u);
}

TEST_F(TavrenSlot0Objects, SpentNeedleDropsItsTrailAndShrinksFlat) {
    TavrenObject* needle = Make(811, 600.0f, 100.0f, {0.0f, 25.0f, 0.0f});
    Update();
    EXPECT_TRUE(needle->ribbonTrail != nullptr);
    // The hits are taken away by hand, so the change to part 2 comes from the empty count and not
    // from a contact.
    needle->hitsLeft = 0;
    Update();
    EXPECT_EQ(needle->part, 2);
    EXPECT_FALSE(needle->ribbonTrail != nullptr);
    EXPECT_FLOAT_EQ(needle->scaleY, 2.0f);
    Update();
    // The first update in part 2 only sets the scale to 2; shrinking starts with the next, 2 x
    // 0.85 = 1.7.
    EXPECT_FLOAT_EQ(needle->scaleY, 2.0f * 0.85f);
    EXPECT_TRUE(Objects(*fighter, 811).size() >= 1u);
}

TEST_F(TavrenSlot0Objects, BurstingOrbRingGrowsWithTheLevelAndGoesRoundMoreThanOnce) {
    struct Case {
        int level;
        std::size_t pieces;
    };
    // The number of pieces decides how far the ring goes. Six pieces end at 30 + 5 x 60 = 330,
    // within one turn; eight end at 450 and ten at 570, which the angle keeps without wrapping at
    // 360.
    for (const Case c : {Case{1, 6}, Case{2, 8}, Case{3, 8}, Case{4, 10}}) {
        Reset();
        Level(108, c.level);
        TavrenObject* orb =
            Make(812, 600.0f, 100.0f, {30.0f, 0.0f, 1.0f});  // braking, already at rest
        // Three updates at rest leave the orb alive, and the fourth makes the ring.
        for (int i = 0; i < 3; ++i) Update();
        EXPECT_TRUE(orb->alive);
        Update();
        std::vector<CharacterObject*> pieces;
        for (CharacterObject* o : Objects(*fighter, 812)) {
            // Only objects in part 2 are ring pieces; anything else with id 812 is left out.
            if (o->part == 2) pieces.push_back(o);
        }
        ASSERT_EQ(pieces.size(), c.pieces) << c.level;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Compares by position in the list, so the pieces must come out in the order of their
            // angles.
            EXPECT_FLOAT_EQ(pieces[i]->Param(3), 30.0f + 60.0f * static_cast<float>(i));
            EXPECT_EQ(pieces[i]->hitsLeft, 1);
        }
    }
}

TEST_F(TavrenSlot0Objects, RingPiecePushEndsAfter52Frames) {
    TavrenObject* piece = Make(812, 0.0f, 100.0f, {0.0f, 0.0f, 2.0f, 90.0f});
    EXPECT_FLOAT_EQ(piece->values[0], 13.0f);
    // Still above zero after 51 updates, so it is exactly the 52nd that ends the push. That fits
    // 13 falling by 0.25 each time: 13 / 0.25 = 52.
    for (int i = 0; i < 51; ++i) Update();
    EXPECT_GT(piece->values[0], 0.0f);
    Update();
    EXPECT_FLOAT_EQ(piece->values[0], 0.0f);
}

}  // namespace tavren_skill_objects_slot0_test_local
}  // namespace
