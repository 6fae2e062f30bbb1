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

}  // namespace pennoc_slot1_test_local
}  // namespace
