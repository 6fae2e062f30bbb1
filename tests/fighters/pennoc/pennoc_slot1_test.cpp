// Pennoc's slot 1 leap: the volley's size by level and by the held button, and the thrown
// unit's ends (armed only from level 2, stuck to the opponent for 120 frames, shot down).
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_slot1_test_local {

using namespace pennoc;

class PennocSlot1 : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
};

TEST_F(PennocSlot1, TheVolleyGrowsWithTheLevelAndTheHeldButton) {
    struct Case {
        int level;
        bool held;
        std::size_t units;
    };
    for (const Case& c :
         {Case{0, false, 3}, Case{0, true, 4}, Case{4, false, 5}, Case{4, true, 6}}) {
        Reset();
        SetLevel(1, c.level);
        fighter->heldCounts[kPennocButtonB] = c.held ? 9 : 0;
        fighter->SetAction(520);
        ASSERT_GT(RunUntil([&] { return !Units(kObjectThrownUnit, 0).empty(); }, 80), 0);
        EXPECT_EQ(Units(kObjectThrownUnit, 0).size(), c.units) << c.level << " " << c.held;
        EXPECT_LT(fighter->vx, 0.0f) << "the leap goes backwards";
    }
}

TEST_F(PennocSlot1, TheThrownUnitIsArmedFromLevelTwo) {
    for (const auto& [level, hits] : {std::pair{1, 0}, std::pair{2, 1}}) {
        Reset();
        SetLevel(1, level);
        EXPECT_EQ(Make(kObjectThrownUnit, 600.0f, 300.0f, 30.0f, 15.0f, 0.0f)->hitsLeft, hits);
    }
}

// Stuck to the opponent it rides along and bursts once stuck 120 frames; shot down it
// bursts at once and its body flies back against its motion.
TEST_F(PennocSlot1, AStuckUnitBurstsAfterOneHundredTwentyFramesAndAShotDownOneAtOnce) {
    PennocObject* unit = Make(kObjectThrownUnit, 780.0f, 120.0f, 30.0f, 15.0f, 0.0f);
    unit->hitResult = 1;
    StepObjects();
    ASSERT_EQ(unit->part, 6);
    opponent->x += 40.0f;
    int frames = 0;
    while (unit->part == 6 && frames < 200) {
        StepObjects();
        ++frames;
        if (frames == 1) {
            EXPECT_FLOAT_EQ(unit->x, 820.0f) << "it rides along";
        }
    }
    EXPECT_EQ(frames, 121);  // its part timer, 0 on the first frame after it stuck, reaches 120
    EXPECT_EQ(Units(kObjectThrownUnit, 5).size(), 1u) << "the burst's core";

    PennocObject* shot = Make(kObjectThrownUnit, 600.0f, 300.0f, 30.0f, 15.0f, 0.0f);
    const float vx = shot->vx;
    shot->hp = -1;
    StepObjects();
    EXPECT_EQ(shot->part, 1);
    EXPECT_FLOAT_EQ(shot->vx, -0.2f * vx);
    EXPECT_EQ(Units(kObjectThrownUnit, 2).size(), 1u);
}

// 525 and 526 lob 4 units at level 0 and 6 at level 4 when released; held, they skip that
// volley and lob 5 (525 at any level) or 5 to 7 (526) after the wind-up.
TEST_F(PennocSlot1, TheLobbedVolleyByLevelAndHold) {
    struct Case {
        std::int16_t skill;
        int level;
        bool held;
        std::size_t units;
    };
    const Case cases[] = {{525, 0, false, 4}, {525, 4, false, 6}, {525, 4, true, 5},
                          {526, 0, true, 5},  {526, 3, true, 6},  {526, 4, true, 7}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(5, c.level);
        fighter->heldCounts[c.skill == 525 ? kPennocButtonB : kPennocButtonC] = c.held ? 9 : 0;
        fighter->SetAction(c.skill);
        ASSERT_GT(RunUntil([&] { return !Units(kObjectLobbedUnit).empty(); }, 80), 0);
        const auto units = Units(kObjectLobbedUnit);
        EXPECT_EQ(units.size(), c.units) << c.skill << " at " << c.level << " " << c.held;
        EXPECT_NEAR(units.front()->x, fighter->x + 124.0f, 30.0f);
    }
}

// Rising through the opponent's middle a lobbed unit flies on; falling there it bursts.
TEST_F(PennocSlot1, ALobbedUnitBurstsNearTheOpponentOnlyOnItsWayDown) {
    for (const auto& [rise, bursts] : {std::pair{10.0f, false}, std::pair{-2.0f, true}}) {
        Reset();
        PennocObject* unit =
            Make(kObjectLobbedUnit, opponent->x, opponent->y + 110.0f, 0.0f, rise, 0.0f);
        StepObjects();
        EXPECT_EQ(unit->part == 1, bursts) << rise;
    }
}

// From level 2 a walker of the first kind jumps at an opponent above it, once; casting the
// skill again flings a walking or jumping walker (rising at 7.5) but not one in its hop.
TEST_F(PennocSlot1, WalkersJumpOnceAndACastFlingsAllButTheHopping) {
    SetLevel(9, 2);
    opponent->y = 150.0f;
    PennocObject* walker = Make(kObjectWalkerUnit, 700.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    StepObjects();
    EXPECT_EQ(walker->part, 7);
    EXPECT_FLOAT_EQ(walker->vy, 7.0f);
    walker->GotoPart(1);
    StepObjects();
    EXPECT_EQ(walker->part, 1) << "no second jump";

    struct Case {
        std::int16_t part;
        bool flung;
    };
    for (const Case& c : {Case{1, true}, Case{7, true}, Case{10, true}, Case{8, false}}) {
        Reset();
        fighter->SetAction(530);
        PennocObject* unit = Make(kObjectWalkerUnit, 300.0f, 200.0f, 0.0f, 0.0f, 1.0f);
        unit->GotoPart(c.part);
        StepObjects();
        EXPECT_EQ(unit->part == 6 && unit->vy == 7.5f, c.flung) << c.part;
    }
}

}  // namespace pennoc_slot1_test_local
}  // namespace
