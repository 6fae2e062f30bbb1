// Pirrel's slot 1 skills: when each lance fires and how its level cuts the wind-up and
// enlarges it, the beam fan's release and its strike only at an opponent inside the fan,
// the discs' held form; and the lance breaking when its owner is hit.
#include <gtest/gtest.h>

#include "battle/fighter_kit/skill_frame.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_skills_slot1_test_local {

using namespace pirrel;

class PirrelSkillsSlot1Test : public PirrelFixture {};

TEST_F(PirrelSkillsSlot1Test, TheLancesFireOnTheirFrameCutShortAndEnlargedByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        int tick;  // the run's frame that makes the lance
        std::vector<float> params;
    };
    // B: frames 0-7 of part 0 last 3+3+9+3+3+3+9+3 ticks of the pattern, frame 6 cut to 5
    // from level 1; C: frames 0-3 last 3+3+9+3, frame 2 cut to 6 from level 2.
    const Case cases[] = {
        {520, 0, 36, {0.0f, 0.0f, 0.0f}},    {520, 1, 32, {0.0f, 0.0f, 0.0f}},
        {520, 3, 32, {0.0f, 0.0f, 4.0f}},    {521, 1, 18, {-25.0f, -0.5f, 0.0f}},
        {521, 2, 15, {-25.0f, -0.5f, 0.0f}}, {521, 4, 15, {-25.0f, -0.5f, 4.0f}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(1, c.level);
        const ActionRun run = RunAction(c.action);
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        const std::vector<MadeObject> lances = run.Only(kObjectLance);
        ASSERT_EQ(lances.size(), 2u) << "the lance and its glow";
        EXPECT_EQ(lances[0].tick, c.tick);
        EXPECT_EQ(lances[0].params, c.params);
        EXPECT_EQ(lances[1].params, (std::vector<float>{0.0f, 0.0f, 3.0f}));
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
        EXPECT_EQ(run.ending, kStand);
    }
}

TEST_F(PirrelSkillsSlot1Test, TheFanAimsWhileHeldAndFiresWhenReleasedOrAfter180Ticks) {
    for (const bool held : {false, true}) {
        Reset();
        SetLevel(5, 1);
        const ActionRun run = RunAction(525, {fighter_kit::kSkillButtonB, held, false, 400});
        SCOPED_TRACE(held ? "held" : "released");
        // The two edges at 0:8, then the aiming sweeps in pairs every (8 - 1) x 5 ticks of
        // part 1, 0 included.
        const std::vector<MadeObject> fan = run.Only(kObjectBeamFan);
        ASSERT_GE(fan.size(), 4u);
        EXPECT_EQ(fan[0].params, (std::vector<float>{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(fan[1].params, (std::vector<float>{0.0f, 1.0f, 0.0f}));
        int sweeps = 0;
        for (const MadeObject& m : fan) sweeps += m.params[2] == 4.0f ? 1 : 0;
        EXPECT_EQ(sweeps, held ? 2 * 6 : 2) << "180 ticks of part 1 hold six pairs";
        EXPECT_EQ(run.parts, (std::vector<std::int16_t>{0, 1, 2, 3}));
        EXPECT_EQ(run.spent, 200);
    }
}

// The strike at the opponent comes on the tick after part 2 began: always the marker, and
// the hit only with the opponent in front, strictly inside the fan.
TEST_F(PirrelSkillsSlot1Test, TheFanStrikesOnlyAnOpponentInsideIt) {
    struct Case {
        const char* name;
        float dx, dy;  // the opponent from the fighter
        std::size_t strikes;
    };
    const Case cases[] = {
        {"in front, level", 300.0f, 0.0f, 1},
        {"in front, far above the fan", 300.0f, 280.0f, 0},
        {"behind", -300.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetActionAtPart(525, 2);
        fighter->spreadAngle = 20.0f;
        opponent->x = fighter->x + c.dx;
        opponent->y = fighter->y + c.dy;
        StartTrace();
        RunFrame();
        std::size_t markers = 0;
        std::size_t strikes = 0;
        for (const TracedObject& o : Trace(0).back().created) {
            if (o.action != kObjectBeamFan) continue;
            markers += o.params[2] == 3.0f ? 1 : 0;
            strikes += o.params[2] == 1.0f ? 1 : 0;
        }
        EXPECT_EQ(markers, 1u) << c.name;
        EXPECT_EQ(strikes, c.strikes) << c.name;
    }
}

TEST_F(PirrelSkillsSlot1Test, TheDiscsHeldFormThrowsASecondLargeDisc) {
    struct Case {
        std::int16_t action;
        bool held;
        std::vector<std::pair<int, float>> throws;  // the fighter's part and frame, the disc part
        std::vector<std::int16_t> parts;
    };
    const Case cases[] = {
        {530, false, {{6, 0.0f}}, {0}},
        {530, true, {{3, 1.0f}}, {0, 1}},
        {531, false, {{5, 0.0f}}, {0}},
        {531, true, {{2, 1.0f}}, {0, 1}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(9, 1);
        const ActionRun run = RunAction(c.action, {fighter_kit::SkillButton(c.action), c.held});
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " released"));
        const std::vector<MadeObject> discs = run.Only(kObjectRollingDisc);
        ASSERT_EQ(discs.size(), c.throws.size());
        for (std::size_t i = 0; i < discs.size(); ++i) {
            EXPECT_EQ(discs[i].fighterFrame, c.throws[i].first);
            EXPECT_EQ(discs[i].params[2], c.throws[i].second);
        }
        EXPECT_EQ(run.parts, c.parts);
        EXPECT_EQ(run.ending, kStand);
    }
}

// The large-lance level 3 makes part 4 and its glow; the owner hit breaks the lance at once.
TEST_F(PirrelSkillsSlot1Test, TheLanceBreaksWhenItsOwnerIsHit) {
    SetLevel(1, 3);
    fighter->SetAction(520);
    ASSERT_GT(RunUntil([&] { return !Live(kObjectLance).empty(); }, 60), 0);
    ASSERT_EQ(Live(kObjectLance).size(), 2u) << "the lance and its glow";
    EXPECT_EQ(Live(kObjectLance)[0]->part, 4);
    fighter->SetAction(50);
    RunFrame();
    for (PirrelObject* o : Live(kObjectLance)) EXPECT_NE(o->part, 4) << "the lance is gone";
}

}  // namespace pirrel_skills_slot1_test_local
}  // namespace
