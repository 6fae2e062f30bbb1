// Cradda's story objects at their edges: the countdown keeper 949 stopping while she is
// down, a pair of closing walls 900 that splashes once, the bouncing ring 911 turning only
// while it has bounces and ending at the bounds without, the flood 970 raising the floor only
// while it lives, the rising rock 941 bursting at its time or with its owner hit, a stone 920
// raising a water column where it lands, and a water bomb 930 bursting where it lands.
#include <vector>

#include "battle/floor_table.h"
#include "battle/object/common_object_ids.h"
#include "cradda_fixture.h"
#include "effects/battle_camera.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_objects_test_local {

using namespace cradda;

class CraddaStoryObjects : public CraddaFixture {};

TEST_F(CraddaStoryObjects, TheCountdownStopsWhileSheIsDown) {
    MakeObject(kObjectFinalCountdown, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    fighter->displayNumber = 30;
    fighter->displayAux = 60;
    for (int i = 0; i < 60; ++i) TickObjects();
    EXPECT_EQ(fighter->displayNumber, 29);
    fighter->hp = 0;
    for (int i = 0; i < 180; ++i) TickObjects();
    EXPECT_EQ(fighter->displayNumber, 29);
    EXPECT_EQ(fighter->displayAux, 60);
    EXPECT_EQ(Objects(*fighter, kObjectFinalCountdown).size(), 1u) << "it never ends itself";
}

// Two walls 100 apart close on the opponent at 640: only the wall facing right makes the
// crash's twelve drops and twelve sprays; both then fall away and end below y -200.
TEST_F(CraddaStoryObjects, AClosingPairOfWallsSplashesOnceAndFallsAway) {
    opponent->x = 640.0f;
    MakeObject(kObjectWaterWall, 540.0f, -300.0f, {0.0f, 100.0f, 8.0f, 40.0f}, 1);
    MakeObject(kObjectWaterWall, 740.0f, -300.0f, {0.0f, 100.0f, 8.0f, 40.0f}, -1);
    std::size_t sprays = 0;
    for (int tick = 0; tick < 200 && LiveInPart(kObjectWaterWall, 8) > 0; ++tick) {
        TickObjects();
        sprays =
            std::max(sprays, LiveInPart(kObjectWaterWall, 5) + LiveInPart(kObjectWaterWall, 6));
        for (CharacterObject* wall : Objects(*fighter, kObjectWaterWall)) {
            if (wall->part == 8) {
                EXPECT_GE(wall->y, -300.0f);
            }
        }
    }
    EXPECT_EQ(LiveInPart(kObjectWaterWall, 8), 0u) << "both walls fell away";
    EXPECT_EQ(sprays, 12u);
}

// The owner hit: a rising wall falls away at once without ever striking.
TEST_F(CraddaStoryObjects, AWallFallsAwayWhenItsOwnerIsHit) {
    opponent->x = 640.0f;
    CharacterObject* wall =
        MakeObject(kObjectWaterWall, 300.0f, -300.0f, {0.0f, 340.0f, 9.0f, 40.0f});
    fighter->SetAction(60);
    TickObjects();
    EXPECT_EQ(wall->hitsLeft, 0);
    int ticks = 0;
    while (StillLive(wall, kObjectWaterWall) && ticks < 200) {
        TickObjects();
        ++ticks;
    }
    EXPECT_FALSE(StillLive(wall, kObjectWaterWall));
    EXPECT_LT(ticks, 200);
}

// A ring rising into the ceiling turns back with a bounce left; without, it flies on and
// ends above y 1100.
TEST_F(CraddaStoryObjects, TheRingBouncesOnlyWhileItHasBouncesLeft) {
    BattleCamera& view = GetBattleCamera();
    view.viewLeft = 0.0f;
    view.viewRight = 1280.0f;
    for (const float bounces : {1.0f, 0.0f}) {
        SCOPED_TRACE(bounces);
        Reset();
        CharacterObject* ring =
            MakeObject(kObjectBouncingRing, 640.0f, 760.0f, {-90.0f, 7.0f, 0.0f, bounces});
        bool turned = false;
        int ticks = 0;
        while (StillLive(ring, kObjectBouncingRing) && ticks < 200) {
            TickObjects();
            ++ticks;
            turned = turned || (StillLive(ring, kObjectBouncingRing) && ring->vy < 0.0f);
        }
        EXPECT_EQ(turned, bounces > 0.0f);
        if (bounces == 0.0f) {
            EXPECT_LT(ticks, 200) << "gone past y 1100";
        }
    }
}

TEST_F(CraddaStoryObjects, TheFloodRaisesTheFloorOnlyWhileItLives) {
    MakeObject(kObjectStageWater, 640.0f, 0.0f, {0.0f, 0.0f, kWaterFlood});
    for (int i = 0; i < 30; ++i) TickObjects();
    EXPECT_GT(FloorHeightAt(100.0f), 0.0f);
    EXPECT_FLOAT_EQ(FloorHeightAt(100.0f), FloorHeightAt(1200.0f));
    for (int i = 0; i < 40; ++i) TickObjects();
    EXPECT_TRUE(Objects(*fighter, kObjectStageWater).empty());
    EXPECT_FLOAT_EQ(FloorHeightAt(100.0f), 0.0f);
    EXPECT_FLOAT_EQ(FloorHeightAt(1200.0f), 0.0f);
}

// The rock rises from deep below toward the floor line and bursts into 30 pieces at its tick
// 60, or at once when its owner is hit or the countdown has run out.
TEST_F(CraddaStoryObjects, TheRisingRockBurstsAtItsTimeOrWhenCut) {
    struct Case {
        bool ownerHit;
        std::int16_t seconds;
        int burstsWithin;
    };
    for (const Case c : {Case{false, 30, 62}, Case{true, 30, 2}, Case{false, 0, 2}}) {
        SCOPED_TRACE(c.burstsWithin);
        Reset();
        fighter->displayNumber = c.seconds;
        if (c.ownerHit) fighter->SetAction(60);
        CharacterObject* rock =
            MakeObject(kObjectRisingRock, 640.0f, -1380.0f, {-90.0f, 0.0f, 2.0f});
        int ticks = 0;
        while (StillLive(rock, kObjectRisingRock) && rock->part == 2 && ticks < 100) {
            EXPECT_LE(rock->y, 0.0f);
            TickObjects();
            ++ticks;
        }
        EXPECT_LE(ticks, c.burstsWithin);
        EXPECT_GE(ticks, c.burstsWithin - 1);
        EXPECT_EQ(LiveInPart(kObjectRisingRock, 0) + LiveInPart(kObjectRisingRock, 1), 30u);
    }
}

// A thrown stone landing raises a column head with its column; the column strikes while the
// head rises and both are gone once it has fallen back.
TEST_F(CraddaStoryObjects, AStoneRaisesAWaterColumnWhereItLands) {
    fighter->SetAction(kStoryHoverStones);
    fighter->GotoPart(3);
    CharacterObject* stone = MakeObject(kObjectStoneColumn, 640.0f, 200.0f, {90.0f, 50.0f, 6.0f});
    int ticks = 0;
    while (StillLive(stone, kObjectStoneColumn) && ticks < 200) {
        TickObjects();
        ++ticks;
    }
    ASSERT_LT(ticks, 200);
    ASSERT_EQ(LiveInPart(kObjectStoneColumn, 0), 1u);
    ASSERT_EQ(LiveInPart(kObjectStoneColumn, 1), 1u);
    TickObjects();
    for (CharacterObject* o : Objects(*fighter, kObjectStoneColumn)) {
        if (o->part == 1) {
            EXPECT_EQ(o->hitsLeft, 8);
        }
    }
    for (int i = 0; i < 300 && LiveInPart(kObjectStoneColumn, 0) > 0; ++i) TickObjects();
    EXPECT_EQ(LiveInPart(kObjectStoneColumn, 0), 0u);
    for (int i = 0; i < 100 && LiveInPart(kObjectStoneColumn, 1) > 0; ++i) TickObjects();
    EXPECT_EQ(LiveInPart(kObjectStoneColumn, 1), 0u);
}

// A bomb falling onto the floor bursts there into a mark, a ring and four splashes.
TEST_F(CraddaStoryObjects, ABombBurstsWhereItLands) {
    CharacterObject* bomb = MakeObject(kObjectWaterBomb, 640.0f, 100.0f, {90.0f, 5.0f, 1.0f});
    std::size_t splashesBefore = 0;
    int ticks = 0;
    while (StillLive(bomb, kObjectWaterBomb) && bomb->part == 1 && ticks < 100) {
        splashesBefore = LiveInPart(kObjectWaterBomb, 2);
        TickObjects();
        ++ticks;
    }
    EXPECT_LT(ticks, 100);
    EXPECT_EQ(LiveInPart(kObjectWaterBomb, 3), 1u);
    EXPECT_EQ(LiveInPart(kObjectWaterBomb, 4), 1u);
    EXPECT_EQ(LiveInPart(kObjectWaterBomb, 2), splashesBefore + 4);
}

// A ring grows, arms, and fades once 300 frames have passed or the countdown is out.
TEST_F(CraddaStoryObjects, ARainbowRingDisarmsAtItsTimeOrWithTheCountdown) {
    for (const std::int16_t seconds : {30, 0}) {
        SCOPED_TRACE(seconds);
        Reset();
        fighter->displayNumber = 30;
        CharacterObject* ring =
            MakeObject(kObjectRainbowRing, 640.0f, 400.0f, {0.0f, 0.0f, 0.0f, 0.0f});
        for (int i = 0; i < 20; ++i) TickObjects();
        ASSERT_TRUE(StillLive(ring, kObjectRainbowRing));
        EXPECT_EQ(ring->hitsLeft, 1) << "grown to its size and armed";
        fighter->displayNumber = seconds;
        const int until = seconds > 0 ? 290 : 1;
        for (int i = 0; i < until; ++i) TickObjects();
        EXPECT_EQ(ring->hitsLeft, 0);
    }
}

}  // namespace cradda_story_objects_test_local
}  // namespace
