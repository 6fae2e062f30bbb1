// Objects of the slot-1 skills: the seal's hits and lifetime by level, what ends it, the
// waves fading in harmless, and the mine's lifetime, trigger distances and delays.
#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/tavren/tavren_skill_object_fixture.h"

namespace {
namespace tavren_skill_objects_slot1_test_local {

using TavrenSlot1Objects = TavrenSkillObjectFixture;

TEST_F(TavrenSlot1Objects, StandingSealHitsAndLifetimeGrowWithTheLevel) {
    struct Case {
        int level;
        int hits;
        int lifetime;
    };
    // From level 1 on the lifetime is 120 plus 30 for each level, so level 3 gives 210; level 0
    // stands apart with 90.
    for (const Case c :
         {Case{0, 2, 90}, Case{1, 3, 150}, Case{2, 3, 180}, Case{3, 3, 210}, Case{4, 4, 240}}) {
        Reset();
        Level(101, c.level);
        TavrenObject* seal = Make(815, 600.0f, 100.0f, {0.0f, 0.0f, 3.0f});
        EXPECT_EQ(seal->hitsLeft, c.hits) << c.level;
        // A lifetime of 90 means 91 updates with all hits left. The 92nd takes the hits away and
        // already makes the first step of the fade, which leaves the alpha at 245.
        for (int i = 0; i < c.lifetime + 1; ++i) Update();
        EXPECT_EQ(seal->hitsLeft, c.hits) << c.level;  // seen on its tick T: still up
        Update();
        EXPECT_EQ(seal->hitsLeft, 0) << c.level;
        EXPECT_EQ(object_kit::Alpha(*seal), 245);
    }
}

TEST_F(TavrenSlot1Objects, NewSealOrOwnerHitEndsTheStandingSeal) {
    TavrenObject* seal = Make(815, 600.0f, 100.0f, {0.0f, 0.0f, 3.0f});
    Update();
    // Starting 520 again spends the old seal but leaves it alive to fade. The hit below removes
    // the second seal at once.
    fighter->SetAction(520);  // in its part 0
    Update();
    EXPECT_EQ(seal->hitsLeft, 0);
    EXPECT_TRUE(seal->alive);
    // Back to action 0 first, since a seal made during part 0 of 520 would be ended by that and
    // not by the hit.
    fighter->SetAction(0);
    TavrenObject* second = Make(815, 600.0f, 100.0f, {0.0f, 0.0f, 3.0f});
    fighter->SetAction(88);  // knocked down by a hit
    Update();
    EXPECT_FALSE(second->alive);
}

TEST_F(TavrenSlot1Objects, ClashesNeverEndAStandingSealButALostOneSpendsIt) {
    TavrenObject* seal = Make(815, 600.0f, 100.0f, {0.0f, 0.0f, 3.0f});
    seal->hitResult = kHitSurvivedClash;
    Update();
    // The result is cleared in the same update, so one clash is not handled again on the next.
    EXPECT_EQ(seal->hitResult, kHitNone);
    EXPECT_EQ(seal->hitsLeft, 3);  // the clash gave its hit back
    // The other clash result, where the seal lost: all three hits go in one update.
    seal->hitResult = kHitDestroyedInClash;
    Update();
    EXPECT_EQ(seal->hitsLeft, 0);
    EXPECT_EQ(seal->hitResult, kHitNone);
}

TEST_F(TavrenSlot1Objects, FlyingCharmSetsAStandingSealThroughItsAppearance) {
    TavrenObject* charm = Make(815, 600.0f, 100.0f, {0.0f, 12.0f, 0.0f});
    for (int i = 0; i < 15; ++i) Update();
    EXPECT_TRUE(charm->alive);
    // Fifteen updates at speed 12 carry the charm 180 forward, to 780; the sixteenth ends it.
    EXPECT_FLOAT_EQ(charm->x, 600.0f + 15 * 12.0f);
    Update();
    EXPECT_FALSE(charm->alive);
    // The charm leaves an object in part 4 and not the seal itself. Six updates later there is one
    // in part 3, the part in which the tests above make their standing seal.
    ASSERT_EQ(Count(815, 4), 1u);
    for (int i = 0; i < 6; ++i) Update();
    EXPECT_EQ(Count(815, 3), 1u);
}

TEST_F(TavrenSlot1Objects, SlidingWaveIsHarmlessUntilOpaqueAndSlidesBackFirst) {
    // The wave depends on its owner staying in the skill, so the action is set before the wave is
    // made.
    fighter->SetAction(525);
    TavrenObject* wave = Make(816, 600.0f, 100.0f, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(wave->vx, -30.0f);
    // Twelve updates bring the backward speed from -30 to -1 with no hits. The thirteenth gives
    // the one hit, and by the fourteenth the wave moves forward at 1.5.
    for (int i = 0; i < 12; ++i) {
        Update();
        EXPECT_EQ(wave->hitsLeft, 0) << i;
    }
    EXPECT_FLOAT_EQ(wave->vx, -1.0f);
    Update();
    EXPECT_EQ(wave->hitsLeft, 1);
    Update();
    EXPECT_FLOAT_EQ(wave->vx, 1.5f);
    EXPECT_EQ(wave->hitsLeft, 1);
    fighter->SetAction(0);  // the owner left the skill: the wave is spent and fades
    Update();
    EXPECT_EQ(wave->hitsLeft, 0);
    EXPECT_EQ(Count(816, 2), 1u);
    // The fade begins in the same update that takes the hit away, so the alpha is already down to
    // 215.
    EXPECT_EQ(object_kit::Alpha(*wave), 215);
}

TEST_F(TavrenSlot1Objects, LaidMineWaitsThirtyFramesAndTriggersOnlyWithinItsBounds) {
    struct Case {
        float dx, dy;
        bool triggers;
    };
    // The limits themselves still trigger: 120 sideways and 10 in height do, on either side, while
    // 121 or 11 do not.
    for (const Case c :
         {Case{120, 10, true}, Case{-120, -10, true}, Case{121, 0, false}, Case{0, 11, false}}) {
        Reset();
        TavrenObject* mine = Make(817, 600.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        opponent->x = 600.0f + c.dx;
        opponent->y = c.dy;
        // The opponent is in place from the start, yet for 30 updates even the cases within the
        // bounds leave the mine in part 0. The 31st is the first that may trigger it.
        for (int i = 0; i < 30; ++i) Update();
        EXPECT_EQ(mine->part, 0);
        Update();
        EXPECT_EQ(mine->part, c.triggers ? 6 : 0) << c.dx << "," << c.dy;
        if (c.triggers) {
            EXPECT_EQ(Count(817, 4), 1u);   // the blast
            EXPECT_EQ(Count(817, 8), 14u);  // debris
        }
    }
}

TEST_F(TavrenSlot1Objects, MineLifetimeGrowsWithTheLevel) {
    for (int level : {0, 4}) {
        Reset();
        Level(109, level);
        // Far out of the trigger distance, so only the lifetime can end the mine.
        opponent->x = 1200.0f;
        TavrenObject* mine = Make(817, 300.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        // 180 updates at level 0 and 420 at level 4. The mine is still alive after the last of
        // them and gone one update later.
        const int lifetime = (level + 3) * 60;
        for (int i = 0; i < lifetime; ++i) Update();
        EXPECT_TRUE(mine->alive) << level;
        Update();
        EXPECT_FALSE(mine->alive) << level;
    }
}

TEST_F(TavrenSlot1Objects, SentMineTriggersOnlyOnceStopped) {
    opponent->x = 990.0f;  // where the mine stops: passed on the way, ignored until then
    TavrenObject* mine = Make(817, 600.0f, 0.0f, {0.0f, 20.0f, 9.0f});
    EXPECT_FLOAT_EQ(mine->vx, 20.0f);
    int updates = 0;
    // The count includes the update that leaves part 9. Covering 390 in 40 updates is well below
    // 20 each, so the mine slows down on the way.
    while (mine->part == 9 && updates < 100) {
        Update();
        ++updates;
    }
    EXPECT_EQ(updates, 40);
    // It goes straight from part 9 to the triggered part 6, without the thirty frames that a laid
    // mine waits.
    EXPECT_EQ(mine->part, 6);
}

TEST_F(TavrenSlot1Objects, NewMineReplacesTheOldOne) {
    opponent->x = 1200.0f;
    TavrenObject* mine = Make(817, 300.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    Update();
    // 531 has card index 9, the card 109 whose level sets the mine's lifetime. With the opponent
    // 900 away, starting this action is what removes the old mine, and it goes at once without a
    // blast part.
    fighter->SetAction(531);
    Update();
    EXPECT_FALSE(mine->alive);
}

}  // namespace tavren_skill_objects_slot1_test_local
}  // namespace
