// Wirrac's closing jaws 545-548 and their object 821 by the numbers their text gives: the two
// jaws at 0:8 (200 above, 100 below, wider for the C form, stronger from level 3), part 1 held
// at least 12 ticks and at most 40 (18 and 120 for the C form) while the button is held, the
// jaws shutting on the point 100 above the fighter with the impact of their strength.
#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_jaws_test_local {

class WirracJaws : public WirracFixture {};

TEST_F(WirracJaws, TheJawsOpenAtFrameEightAndShutOnTheFightersFront) {
    struct Case {
        std::int16_t action;
        int level;
        bool air;
        float strength;
        float open;
        std::int16_t impactPart;
    };
    const Case cases[] = {{545, 0, false, 1.0f, 0.0f, 7},
                          {546, 2, false, 1.0f, 100.0f, 7},
                          {545, 3, false, 9.0f, 0.0f, 12},
                          {547, 0, true, 1.0f, 0.0f, 7},
                          {548, 4, true, 9.0f, 100.0f, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        SetLevel(6, c.level);
        const ActionRun run = RunAction(c.action, {.air = c.air});
        const std::vector<MadeObject> jaws = run.Only(821);
        ASSERT_EQ(jaws.size(), 2u);
        EXPECT_EQ(jaws[0].params, (std::vector<float>{0.0f, 1.0f, c.strength, c.open}));
        EXPECT_EQ(jaws[1].params, (std::vector<float>{0.0f, -1.0f, c.strength, c.open}));
        EXPECT_FLOAT_EQ(jaws[0].y - jaws[1].y, 300.0f);
        EXPECT_EQ(jaws[0].fighterFrame, 8);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
        Reset();
        SetLevel(6, c.level);
        if (c.air) fighter->y = 300.0f;
        fighter->SetAction(c.action);
        bool impact = false;
        RunUntil(
            [&] {
                for (CharacterObject* o : Objects(*fighter, 821)) {
                    impact = impact || o->part == c.impactPart;
                }
                return impact || fighter->action != c.action;
            },
            200);
        EXPECT_TRUE(impact) << "the upper jaw strikes as they shut";
    }
}

// Part 1 lasts 12 ticks (18 for 546) with the button up, 40 (120) with it held throughout.
TEST_F(WirracJaws, TheButtonHoldsTheJawsOpenWithinItsLimits) {
    struct Case {
        std::int16_t action;
        bool held;
        int ticks;
    };
    for (const Case c :
         {Case{545, false, 12}, Case{545, true, 40}, Case{546, false, 18}, Case{546, true, 120}}) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " released"));
        Reset();
        if (c.held) Script(0, 0, c.action == 545 ? 0x20 : 0x40);
        fighter->SetAction(c.action);
        RunUntil([&] { return fighter->part == 1; }, 60);
        const int held = RunUntil([&] { return fighter->part != 1; }, 200);
        EXPECT_EQ(held, c.ticks + 1);
    }
}

}  // namespace wirrac_jaws_test_local
}  // namespace
