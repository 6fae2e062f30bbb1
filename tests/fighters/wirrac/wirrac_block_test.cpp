// Wirrac's planted block 530 / 531 and its object 817 by the numbers their text gives: taken
// in hand at 0:1, thrown down as the frame passes 9 (steeper for 530), planted with a glow and
// a ring of dust; one block per variant; its four stages by level, the last ending in an
// impact; a kick near it setting off a tremor as strong as the block is old.
#include <algorithm>

#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_block_test_local {

class WirracBlock : public WirracFixture {
  protected:
    std::vector<WirracObject*> InPart(std::int16_t part) {
        std::vector<WirracObject*> found;
        for (CharacterObject* o : Objects(*fighter, 817)) {
            if (o->part == part) found.push_back(static_cast<WirracObject*>(o));
        }
        return found;
    }
    WirracObject* Planted(float x) {
        const float params[] = {0.0f, 0.0f, 5.0f, 0.0f};
        return static_cast<WirracObject*>(fighter->CreateObject(817, x, 0.0f, 1, 1, params, 4));
    }
};

TEST_F(WirracBlock, TheBlockIsThrownAsTheFramePassesNineAndPlanted) {
    struct Case {
        std::int16_t action;
        float heading;
        float variant;
    };
    for (const Case c : {Case{530, 70.0f, 0.0f}, Case{531, 45.0f, 1.0f}}) {
        SCOPED_TRACE(c.action);
        Reset();
        const ActionRun run = RunAction(c.action);
        std::vector<MadeObject> held;
        for (const MadeObject& m : run.Only(817)) {
            if (m.part == 1) held.push_back(m);
        }
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].params, (std::vector<float>{0.0f, 0.0f, 1.0f, c.variant}));
        EXPECT_EQ(held[0].fighterFrame, 1);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
        // Thrown at 40 along its heading, down into the floor.
        RunUntil([&] { return InPart(5).size() == 1; }, 60);
        ASSERT_EQ(InPart(5).size(), 1u);
        EXPECT_FLOAT_EQ(InPart(5)[0]->params[0], c.heading);
        EXPECT_FLOAT_EQ(InPart(5)[0]->params[1], 40.0f);
        EXPECT_FLOAT_EQ(InPart(5)[0]->y, 0.0f);
        EXPECT_EQ(InPart(6).size(), 1u) << "its glow";
        EXPECT_EQ(InPart(10).size(), 8u) << "the ring of dust";
    }
}

// A second throw of the same variant breaks the first block; the other variant's stays.
TEST_F(WirracBlock, ASecondThrowOfTheSameVariantBreaksTheFirstBlock) {
    RunAction(530);
    RunUntil([&] { return InPart(5).size() == 1; }, 60);
    RunAction(531);
    RunUntil([&] { return InPart(5).size() == 2; }, 60);
    ASSERT_EQ(InPart(5).size(), 2u) << "one of each variant";
    RunAction(530);
    RunUntil([&] { return InPart(5).size() == 2 && InPart(4).empty(); }, 60);
    std::vector<float> variants;
    for (WirracObject* block : InPart(5)) variants.push_back(block->params[3]);
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (std::vector<float>{0.0f, 1.0f}));
}

// The stages last (12 - L) * 10, (16 - L) * 15, (21 - L) * 20 and (L + 8) * 60 ticks; the
// last ends in an impact (part 12) and the block is gone.
TEST_F(WirracBlock, TheStagesLastByLevelAndTheLastEndsInAnImpact) {
    for (const int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(9, level);
        WirracObject* block = Planted(300.0f);
        const int stages[] = {(12 - level) * 10, (16 - level) * 15, (21 - level) * 20,
                              (level + 8) * 60};
        for (int stage = 0; stage < 4; ++stage) {
            int lasted = 0;
            while (block->alive && block->part == 5 && block->counters[0] == stage &&
                   lasted < 2000) {
                fighter->objects->UpdateAll();
                ++lasted;
            }
            EXPECT_EQ(lasted, stages[stage]) << "stage " << stage;
        }
        EXPECT_FALSE(block->alive && block->action == 817 && block->part == 5);
        EXPECT_EQ(InPart(12).size(), 1u);
    }
}

// The sweep (frame value 2 of 1) within 75 of the block sets off a tremor under the opponent
// of strength 1, 2 and 4 in stages 1-3; in stage 0 the block only breaks.
TEST_F(WirracBlock, AKickSetsOffATremorAsStrongAsTheBlockIsOld) {
    struct Case {
        std::int16_t stage;
        float strength;  // 0: no tremor
    };
    for (const Case c : {Case{0, 0.0f}, Case{1, 1.0f}, Case{2, 2.0f}, Case{3, 4.0f}}) {
        SCOPED_TRACE(c.stage);
        Reset();
        WirracObject* block = Planted(fighter->x + 40.0f);
        block->counters[0] = c.stage;
        fighter->SetAction(304);
        int frames = 0;
        while (block->alive && block->action == 817 && block->part == 5 && frames < 60) {
            RunFrame();
            ++frames;
        }
        EXPECT_LT(frames, 60) << "kicked";
        const std::vector<WirracObject*> tremors = InPart(9);
        if (c.strength == 0.0f) {
            EXPECT_TRUE(tremors.empty());
            continue;
        }
        ASSERT_EQ(tremors.size(), 1u);
        EXPECT_FLOAT_EQ(tremors[0]->x, opponent->x);
        EXPECT_FLOAT_EQ(tremors[0]->params[1], c.strength - 1.0f) << "its first strike";
    }
}

}  // namespace wirrac_block_test_local
}  // namespace
