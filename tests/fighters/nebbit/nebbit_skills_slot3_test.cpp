// Nebbit's slot 3 skills by the numbers their text gives: the shot's heading, level part and
// held variant, the charged shot (aimed at once with side shots at level 4), the volleys
// (three or four, 6 ticks apart, from the tick after the release), the homing shots' cone by
// level, the air forms' hang, and the bar's budget, creep and what the fighter's hit does to it.
#include <cmath>

#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_skills_slot3_test_local {

class NebbitSkillsSlot3 : public NebbitFixture {
  protected:
    // The one live object `id` in `part` (null when there is none or more than one).
    CharacterObject* OnlyLive(std::int16_t id, std::int16_t part) {
        CharacterObject* found = nullptr;
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part != part) continue;
            if (found) return nullptr;
            found = o;
        }
        return found;
    }
    // The objects `id` the action made itself, without the pieces they made at once (their
    // flashes, carriers and puffs: parts above 0 and below 5).
    static std::vector<MadeObject> Shots(const ActionRun& run, std::int16_t id) {
        std::vector<MadeObject> shots;
        for (const MadeObject& m : run.Only(id)) {
            if (m.params[2] == 0.0f || m.params[2] >= 5.0f) shots.push_back(m);
        }
        return shots;
    }
    std::size_t LiveInPart(std::int16_t id, std::int16_t part) {
        std::size_t count = 0;
        for (const CharacterObject* o : Objects(*fighter, id)) count += o->part == part ? 1 : 0;
        return count;
    }
};

// Let go at once, each form fires one shot at (99, 145) with its heading, in part 6 from
// level 2, pays 200 and ends in part 0; level 1 cuts frame 5 to its first tick.
TEST_F(NebbitSkillsSlot3, TheShotTakesItsHeadingAndTheLevelsPart) {
    struct Case {
        std::int16_t action;
        int level;
        float angle;
        float part;
        int frames;
    };
    const Case cases[] = {{560, 0, 0.0f, 0.0f, 34},
                          {561, 1, -45.0f, 0.0f, 30},
                          {560, 2, 0.0f, 6.0f, 30},
                          {563, 4, 45.0f, 6.0f, 30}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(3, c.level);
        const bool air = c.action >= 562;
        const ActionRun run = RunAction(c.action, {.button = c.action == 560 ? 1 : 2, .air = air});
        const std::vector<MadeObject> shots = Shots(run, 813);
        ASSERT_EQ(shots.size(), 1u) << c.action;
        EXPECT_FLOAT_EQ(shots[0].params[0], c.angle) << c.action;
        EXPECT_FLOAT_EQ(shots[0].params[1], 17.5f);
        EXPECT_FLOAT_EQ(shots[0].params[2], c.part) << c.action << " level " << c.level;
        EXPECT_FLOAT_EQ(shots[0].x, 480.0f + 99.0f);
        EXPECT_FLOAT_EQ(shots[0].y, (air ? 300.0f : 0.0f) + 145.0f) << "the air forms hang";
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.parts, (std::vector<std::int16_t>{0})) << c.action;
        EXPECT_EQ(run.frames, c.frames) << c.action << " level " << c.level;
        EXPECT_EQ(run.ending, air ? 9 : 0);
    }
}

// Held past frame 8 the fighter stands on in part 1, and after 25 ticks the shot stops to
// become the charged shot; let go, it flies on. At level 4 the charged shot aims at once,
// 100 above the opponent, with two side shots 20 degrees to either side.
TEST_F(NebbitSkillsSlot3, TheHeldButtonTurnsTheShotIntoTheChargedShot) {
    struct Case {
        int level;
        bool held;
        std::size_t charged;
        std::size_t sides;
    };
    const Case cases[] = {{0, false, 0, 0}, {0, true, 1, 0}, {4, true, 1, 2}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(3, c.level);
        const ActionRun run = RunAction(560, {.button = 1, .held = c.held, .limit = 30});
        EXPECT_EQ(run.parts.back(), c.held ? 1 : 0) << "level " << c.level;
        RunUntil([&] { return OnlyLive(813, 3) != nullptr; }, 20);
        const CharacterObject* charged = OnlyLive(813, 3);
        // Where both stand as the charged shot takes its first tick.
        const float dx = opponent->x - (charged ? charged->x : 0.0f);
        const float dy = opponent->y + 100.0f - (charged ? charged->y : 0.0f);
        Run(1);
        EXPECT_EQ(LiveInPart(813, 3), c.charged) << "level " << c.level << " held " << c.held;
        EXPECT_EQ(LiveInPart(813, 5), c.sides) << "level " << c.level;
        if (c.sides == 0) continue;
        ASSERT_NE(charged, nullptr);
        EXPECT_NEAR(charged->params[0], -std::atan2(dy, dx) * 180.0f / 3.14159265f, 0.5f);
        for (const CharacterObject* side : Objects(*fighter, 813)) {
            if (side->part != 5) continue;
            EXPECT_NEAR(std::fabs(side->params[0] - charged->params[0]), 20.0f, 0.01f);
        }
    }
}

// Let go before frame 5, 565 fires 3 volleys (6 shots); held through it, 4 volleys (8 shots).
// The first comes the tick after the release, the next every 6 ticks, each pair from the
// table; 200 is paid once.
TEST_F(NebbitSkillsSlot3, TheVolleysCountThreeOrFourWhenCharged) {
    const float a[] = {-30.0f, -20.0f, -10.0f, -5.0f};
    const float b[] = {-15.0f, -10.0f, -5.0f, -2.5f};
    const float v[] = {10.0f, 20.0f, 30.0f, 40.0f};
    for (const bool held : {false, true}) {
        Reset();
        const ActionRun run = RunAction(565, {.button = 1, .held = held});
        const std::vector<MadeObject> shots = Shots(run, 818);
        const std::size_t volleys = held ? 4 : 3;
        ASSERT_EQ(shots.size(), 2 * volleys) << "held " << held;
        for (std::size_t n = 0; n < volleys; ++n) {
            const MadeObject& first = shots[2 * n];
            const MadeObject& second = shots[2 * n + 1];
            EXPECT_FLOAT_EQ(first.params[0], a[n]) << n;
            EXPECT_FLOAT_EQ(second.params[0], b[n]) << n;
            EXPECT_FLOAT_EQ(first.params[1], v[n]) << n;
            EXPECT_EQ(first.tick, second.tick);
            EXPECT_EQ(first.tick, shots[0].tick + 6 * static_cast<int>(n));
            EXPECT_EQ(first.fighterPart, held ? 1 : 0);
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.ending, 0);
    }
}

// Turned at its 12th tick on a point 100 above the opponent, steeply below the first shot
// (more than 60 degrees down), a homing shot keeps within the level's cone: clamped to 30 up
// to level 1, pulled back to 35 past 45 at levels 2-3 and to 40 past 60 at level 4; its
// speed 25, 27.5 or 30.
TEST_F(NebbitSkillsSlot3, TheHomingShotsTurnWithinTheLevelsCone) {
    struct Case {
        int level;
        float angle;
        float speed;
    };
    const Case cases[] = {{1, 30.0f, 25.0f}, {2, 35.0f, 27.5f}, {4, 40.0f, 30.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(7, c.level);
        opponent->x = 300.0f;
        fighter->SetAction(565);
        RunUntil([&] { return !Objects(*fighter, 818).empty(); }, 60);
        const CharacterObject* shot = nullptr;
        for (const CharacterObject* o : Objects(*fighter, 818)) {
            if (o->part == 0 && o->params[0] == -30.0f) shot = o;
        }
        ASSERT_NE(shot, nullptr);
        RunUntil([&] { return shot->partTicks == 12; }, 20);
        const float aim = -std::atan2(opponent->y + 100.0f - shot->y, opponent->x - shot->x) *
                          180.0f / 3.14159265f;
        ASSERT_GT(aim, 60.0f) << "the fixture's point lies beyond every cone";
        Run(1);
        EXPECT_FLOAT_EQ(shot->params[0], c.angle) << c.level;
        EXPECT_FLOAT_EQ(shot->params[1], c.speed);
        EXPECT_EQ(shot->hitsLeft, 1);
    }
}

// The air forms of 560 and 570 stop dead at entry and hang until frame 9; 565's keeps a
// fifth of its velocity without gravity until 0:10. Low enough, they land into their landing
// part.
TEST_F(NebbitSkillsSlot3, TheAirFormsHangUntilTheirGravity) {
    struct Case {
        std::int16_t action;
        std::int16_t landing;
        float fall;  // a frame while hanging, from a fall of 20 a frame
    };
    const Case cases[] = {{562, 2, 0.0f}, {567, 2, -4.0f}, {572, 1, 0.0f}, {573, 1, 0.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->y = 30.0f;
        fighter->vx = 5.0f;
        fighter->vy = -20.0f;
        fighter->SetAction(c.action);
        Run(3);
        EXPECT_NEAR(fighter->y, 30.0f + 3.0f * c.fall, 0.01f) << c.action;
        EXPECT_NEAR(fighter->x, 480.0f + (c.fall != 0.0f ? 3.0f : 0.0f), 0.01f) << c.action;
        RunUntil([&] { return fighter->action != c.action || fighter->part == c.landing; }, 200);
        EXPECT_EQ(fighter->action, c.action) << "lands into its landing part";
        EXPECT_EQ(fighter->part, c.landing) << c.action;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

// The bar: hit budget 2, 3 or 4 by level; it turns by its spin, grows 0.05 a tick and creeps
// 4 a tick along the facing. Once its fighter is hit it stops, hits no more, thins and fades,
// but is not removed at once.
TEST_F(NebbitSkillsSlot3, TheBarTurnsAndCreepsUntilItsFighterIsHit) {
    struct Case {
        std::int16_t action;
        int level;
        std::int8_t budget;
        float spin;
    };
    const Case cases[] = {{570, 0, 2, 2.0f}, {571, 2, 3, -2.0f}, {570, 4, 4, 2.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(11, c.level);
        opponent->x = 1200.0f;
        fighter->SetAction(c.action);
        ASSERT_NE(RunUntil([&] { return OnlyLive(823, 2) != nullptr; }, 60), -1);
        const CharacterObject* bar = OnlyLive(823, 2);
        EXPECT_EQ(bar->hitsLeft, c.budget) << c.level;
        EXPECT_EQ(LiveInPart(823, 0), 2u) << "two end caps";
        const float x = bar->x;
        const float turn = bar->rotationZ;
        Run(10);
        EXPECT_FLOAT_EQ(bar->x - x, 40.0f);
        EXPECT_FLOAT_EQ(bar->rotationZ - turn, 10.0f * c.spin);
        fighter->SetAction(50);
        Run(1);
        const float stopped = bar->x;
        Run(5);
        EXPECT_TRUE(bar->alive) << "not removed at once";
        EXPECT_EQ(bar->hitsLeft, 0);
        EXPECT_FLOAT_EQ(bar->x, stopped);
        EXPECT_LT(bar->scaleY, 1.0f);
        Run(120);
        EXPECT_TRUE(Objects(*fighter, 823).empty()) << "the bar and its pieces fade away";
    }
}

}  // namespace nebbit_skills_slot3_test_local
}  // namespace
