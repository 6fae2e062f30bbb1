// Wirrac's skills of slot 3 by the numbers their text gives: the charging dash's speeds by
// level and the burst forward once near (or after 3 ticks), its motes at level 4; the
// repeatable strike repeating on every fresh press, 565 paying once and 566 every swing; the
// rising burst's leap and its ring of dust, the air form once a jump and falling sooner by
// level.
#include <algorithm>
#include <utility>

#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_skills_slot3_test_local {

class WirracSkillsSlot3 : public WirracFixture {};

TEST_F(WirracSkillsSlot3, TheDashRunsBySpeedLevelAndBurstsForwardOnceNear) {
    struct Case {
        std::int16_t action;
        int level;
        float opponentX;
        float speed;
        int runTicks;  // frames of part 1 up to the burst (its part ticks passing 3, or 7)
        bool motes;
    };
    const Case cases[] = {{560, 0, 1200.0f, 10.0f, 5, false}, {561, 0, 1200.0f, 15.0f, 9, false},
                          {560, 2, 1200.0f, 11.5f, 5, false}, {561, 3, 1200.0f, 17.0f, 9, false},
                          {560, 4, 1200.0f, 13.0f, 5, true},  {561, 4, 1200.0f, 19.0f, 9, true},
                          {561, 0, 600.0f, 15.0f, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.action << " level " << c.level << " at " << c.opponentX);
        Reset();
        SetLevel(3, c.level);
        opponent->x = c.opponentX;
        fighter->SetAction(c.action);
        RunUntil([&] { return fighter->part == 1; }, 20);
        EXPECT_FLOAT_EQ(fighter->vx, c.speed);
        EXPECT_EQ(fighter->spirit, 1000 - 200);
        const int ran = RunUntil([&] { return fighter->part == 2; }, 40);
        EXPECT_EQ(ran, c.runTicks);
        EXPECT_FLOAT_EQ(fighter->vx, 25.0f) << "the burst";
        EXPECT_EQ(Objects(*fighter, 825).empty(), !c.motes);
        RunUntil([&] { return fighter->action != c.action; }, 60);
        EXPECT_EQ(fighter->action, 0);
    }
}

// Frame 11 strikes again from frame 2 once two fresh presses are counted: the one that
// started the strike and one more for the first repeat, two more for each later one (the
// count starts over at 0 on a repeat). 565 pays once, 566 on every swing.
TEST_F(WirracSkillsSlot3, TheStrikeRepeatsOnEveryFreshPress) {
    struct Case {
        std::int16_t action;
        int button;
        std::vector<int> presses;  // the frames of the fresh presses after the first
        int repeats;
        std::int32_t spent;
    };
    const Case cases[] = {{565, 1, {}, 0, 200},       {565, 1, {10}, 1, 200},
                          {565, 1, {10, 30}, 1, 200}, {565, 1, {10, 30, 36}, 2, 200},
                          {566, 2, {}, 0, 200},       {566, 2, {10, 30, 36}, 2, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " presses " << c.presses.size());
        Reset();
        const InputWord button = c.button == 1 ? 0x20 : 0x40;
        Script(0, 0, button);
        Script(0, 2, 0);
        for (const int at : c.presses) {
            Script(0, at, button);
            Script(0, at + 2, 0);
        }
        fighter->SetAction(c.action);
        int repeats = 0;
        std::int32_t spent = 0;
        for (int frame = 0; frame < 200 && fighter->action == c.action; ++frame) {
            const std::int32_t spirit = fighter->spirit;
            const std::int16_t before = fighter->frame;
            RunFrame();
            spent += std::max(0, spirit - fighter->spirit);
            if (fighter->action == c.action && before >= 10 && fighter->frame == 2) ++repeats;
        }
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(spent, c.spent);
    }
}

// The burst leaps 7 forward and 12 up (the C form 8 and 14.5) off a ring of 15 puffs 24
// degrees apart (18, 20 apart); the air form spends the air skill until the fighter lands.
TEST_F(WirracSkillsSlot3, TheBurstLeapsOffARingOfDust) {
    struct Case {
        std::int16_t action;
        bool air;
        float vx, vy;
        std::size_t puffs;
        float apart;
    };
    const Case cases[] = {{570, false, 7.0f, 12.0f, 15, 24.0f},
                          {571, false, 8.0f, 14.5f, 18, 20.0f},
                          {572, true, 7.0f, 12.0f, 15, 24.0f},
                          {573, true, 8.0f, 14.5f, 18, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        const ActionRun run = RunAction(c.action, {.air = c.air});
        const std::vector<MadeObject> puffs = run.Only(827);
        ASSERT_EQ(puffs.size(), c.puffs);
        for (std::size_t k = 0; k < puffs.size(); ++k) {
            const float base = c.apart * static_cast<float>(k);
            EXPECT_GE(puffs[k].params[0], base);
            EXPECT_LT(puffs[k].params[0], base + 10.0f);
            EXPECT_EQ(puffs[k].fighterFrame, c.air ? 5 : 7);
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
        Reset();
        if (c.air) fighter->y = 300.0f;
        fighter->SetAction(c.action);
        RunUntil([&] { return fighter->part == 1; }, 40);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx);
        EXPECT_FLOAT_EQ(fighter->vy, c.vy);
        if (c.air) {
            EXPECT_EQ(fighter->airSkillSpent, 1) << "once a jump";
        }
    }
}

// The air form falls (the common fall 9) after 24 ticks of its part 3, 18 from level 3 and
// 12 at level 4.
TEST_F(WirracSkillsSlot3, TheAirBurstFallsSoonerByLevel) {
    for (const auto& [level, ticks] : {std::pair{0, 24}, std::pair{3, 18}, std::pair{4, 12}}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(11, level);
        fighter->y = 600.0f;
        fighter->SetAction(572);
        RunUntil([&] { return fighter->part == 3; }, 100);
        const int held = RunUntil([&] { return fighter->action != 572; }, 100);
        EXPECT_EQ(fighter->action, 9);
        EXPECT_EQ(held, ticks + 1);
    }
}

}  // namespace wirrac_skills_slot3_test_local
}  // namespace
