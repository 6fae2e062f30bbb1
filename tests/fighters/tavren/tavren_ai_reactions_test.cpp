// The CPU's follow-ups during its own actions: the contact roll and the first rule that holds.
#include "fighters/tavren/tavren_ai_fixture.h"

namespace {
namespace tavren_ai_reactions_test_local {

using namespace cpu_input;
using tavren::ai::CpuFrame;
using tavren::ai::RunReactions;

// Runs the CPU's reaction rules on a fighter put by hand into an action, a contact result and a
// roll, then compares the input they leave with the expected press. The table test plants the
// roll, so its rows depend on no random draw; the later tests on the roll and on action 200 steer
// or foretell the draws instead. Where presses are compared, input is cleared before the rules
// run, since a press left from an earlier run would pass for a new one.
constexpr int kA = 0, kB = 1, kC = 2, kCard = 5;

struct ReactionCase {
    const char* name;
    std::int16_t action;
    std::int16_t roll;  // with contact: kept, nothing drawn
    CpuInput expected;
    // The rows are filled by position, so one that changes a late field must spell out the
    // defaults before it, and a new field belongs at the end. In the rows 1 stands for a hit and 2
    // for a guard.
    std::int32_t hitResult = 2;
    std::int16_t spirit = 1000;
    float x = 500.0f;
    float opponentDx = 200.0f;
    float opponentY = 0.0f;
    std::uint16_t card = 0;  // 0: no card in hand
    std::uint8_t level105 = 0;
    std::uint8_t level107 = 0;
};

class TavrenAiReactions : public TavrenAiFixture {
  protected:
    // All rows share one fighter, so spirit, contact and both skill levels are written every time;
    // a value left over could decide the next row. The opponent's x is relative: x 900 with
    // opponentDx 200 puts it at 1100.
    CpuInput Run(const ReactionCase& c) {
        Place(c.x, 0.0f, c.x + c.opponentDx, c.opponentY);
        fighter->SetAction(c.action);
        fighter->hitResult = c.hitResult;
        fighter->spirit = c.spirit;
        fighter->effectiveSkillLevels[5] = c.level105;
        fighter->effectiveSkillLevels[7] = c.level107;
        if (c.card != 0) GiveCard(c.card);
        Roll() = c.roll;
        ClearInput();
        CpuFrame frame(*fighter);
        RunReactions(frame);
        return Input();
    }
};

TEST_F(TavrenAiReactions, TheFirstRuleWhoseRangeAndConditionsHoldPresses) {
    // Roll 62 in action 302 lies in the ranges of two rules. After a hit at x 900 the 623B wins;
    // at x 500, or with level107 at 1, the search goes on and 2B presses. Distance limits are
    // exclusive: in action 400, card 209 is pressed at 299 but not at 300.
    const ReactionCase cases[] = {
        {"300 low roll", 300, 5, None()},
        {"300 A", 300, 50, Button(kA)},
        {"300 forward A", 300, 95, Button(kA, 1)},
        {"301 B needs 400 spirit", 301, 70, None(), 2, 300},
        {"301 B", 301, 70, Button(kB)},
        {"301 2B on a grounded opponent", 301, 85, Button(kB, 0, 1)},
        {"301 2B not on an airborne one", 301, 85, None(), 2, 1000, 500.0f, 200.0f, 150.0f},
        {"302 overlapping ranges: the earlier wins", 302, 30, Button(kB)},
        {"302 C", 302, 40, Button(kC)},
        {"302 623B in the corner after a hit", 302, 62, Command(Motion::k623, kB), 1, 1000, 900.0f},
        {"302 623B only without card 107", 302, 62, Button(kB, 0, 1), 1, 1000, 900.0f, 200.0f, 0.0f,
         0, 0, 1},
        {"302 623B only in the corner", 302, 62, Button(kB, 0, 1), 1},
        {"302 214B not after a hit", 302, 80, None(), 1},
        {"302 214B after a guard", 302, 80, Command(Motion::k214, kB)},
        {"302 214C needs card 105", 302, 83, None()},
        {"302 214C", 302, 83, Command(Motion::k214, kC), 2, 1000, 500.0f, 200.0f, 0.0f, 0, 1},
        {"302 card 209", 302, 97, Button(kCard, 0, 0), 2, 1000, 500.0f, 200.0f, 0.0f, 209},
        {"302 card 203 is not listed", 302, 97, None(), 2, 1000, 500.0f, 200.0f, 0.0f, 203},
        {"302 card 214 away from the corner", 302, 97, None(), 1, 1000, 900.0f, 200.0f, 0.0f, 214},
        {"302 card 214 in the far corner", 302, 97, Button(kCard), 1, 1000, 1000.0f, 200.0f, 0.0f,
         214},
        {"302 no card in hand", 302, 97, None()},
        {"303 card 209 in the corner", 303, 97, Button(kCard), 1, 1000, 900.0f, 200.0f, 0.0f, 209},
        {"305 card 214 from 85", 305, 86, Button(kCard), 1, 1000, 500.0f, 200.0f, 0.0f, 214},
        {"306 held A toward a higher opponent", 306, 10, Button(kA, 1, 0, 1), 2, 1000, 500.0f,
         200.0f, 100.0f},
        {"306 nothing toward one no higher", 306, 10, None()},
        {"307 B aimed level", 307, 20, Button(kB)},
        {"400 card 209 near", 400, 97, Button(kCard), 1, 1000, 500.0f, 299.0f, 0.0f, 209},
        {"400 card 209 far", 400, 97, None(), 1, 1000, 500.0f, 300.0f, 0.0f, 209},
        {"401 shares 400's rules", 401, 5, Button(kC, 0, 1)},
        {"404 2C first", 404, 3, Button(kC, 0, 1)},
        {"406 236B", 406, 10, Command(Motion::k236, kB)},
        {"406 236B only near in height", 406, 10, None(), 2, 1000, 500.0f, 200.0f, 150.0f},
        {"414 needs 600 spirit", 414, 10, None(), 2, 599},
        {"416 421C", 416, 27, Command(Motion::k421, kC)},
        {"an action without rules", 309, 50, None()},
    };
    for (const ReactionCase& c : cases) {
        PredictedDraws before;
        EXPECT_EQ(Run(c), c.expected) << c.name;
        // The snapshot predates Run, so even a draw whose result went unused would show here.
        EXPECT_EQ(DrawsSince(before), 0) << c.name;
    }
}

TEST_F(TavrenAiReactions, BAimedGoesDownOnlyBelowTheAngle) {
    // 307: B aimed at -29 degrees; the fighter in the air above a grounded opponent.
    struct Aim {
        // The opponent is 200 away, so height 100 gives about -26.6 degrees and stays level, while
        // 120 gives about -31, truncated to -30, and goes down.
        float height;
        std::int32_t stickY;
    };
    // -29.9 degrees truncates to -29, which is not below -29.
    for (const Aim& aim : {Aim{100.0f, 0}, Aim{115.0f, 0}, Aim{120.0f, 1}, Aim{300.0f, 1}}) {
        Place(500.0f, aim.height, 700.0f, 0.0f);
        fighter->SetAction(307);
        fighter->hitResult = 2;
        Roll() = 10;
        ClearInput();
        CpuFrame frame(*fighter);
        RunReactions(frame);
        // Checked at every height, so that a stickY of 0 means a level shot and not a rule that
        // failed to press.
        EXPECT_EQ(fighter->heldCounts[kB], 2);
        EXPECT_EQ(fighter->stickY, aim.stickY) << "height " << aim.height;
    }
}

TEST_F(TavrenAiReactions, TheRollIsDrawnAtTheFirstContactAndKept) {
    fighter->SetAction(300);
    fighter->hitResult = 0;
    Roll() = 37;
    // One CpuFrame serves all four runs below; only the fighter's hitResult changes between them,
    // so the rules have to read it from the fighter at each run.
    CpuFrame frame(*fighter);
    RunReactions(frame);
    EXPECT_EQ(Roll(), 0) << "no contact: r is 0";

    // A clash never starts the roll, and draws nothing.
    fighter->hitResult = 3;
    PredictedDraws beforeClash;
    RunReactions(frame);
    EXPECT_EQ(Roll(), 0);
    EXPECT_EQ(DrawsSince(beforeClash), 0);

    // A hit draws random(100) once; later frames keep it.
    SeedRandom(36);
    // Must be taken after seeding and before the run: it foretells the number without moving the
    // generator the rules draw from.
    PredictedDraws draws;
    const auto expected = static_cast<std::int16_t>(draws.Int(100));
    fighter->hitResult = 1;
    RunReactions(frame);
    EXPECT_EQ(Roll(), expected);
    PredictedDraws beforeKept;
    RunReactions(frame);
    EXPECT_EQ(Roll(), expected);
    EXPECT_EQ(DrawsSince(beforeKept), 0);
}

TEST_F(TavrenAiReactions, Action320PressesAFromItsFirstFrameWithoutContact) {
    fighter->SetAction(320);
    fighter->hitResult = 0;
    for (int frame = 0; frame < 3; ++frame) {
        // Without this the press of the first pass would still be there, and the later passes
        // would prove nothing.
        ClearInput();
        CpuFrame cpu(*fighter);
        RunReactions(cpu);
        EXPECT_EQ(Input(), Button(kA)) << "frame " << frame;
    }
}

TEST_F(TavrenAiReactions, TheDashAttacksOutOfTheRunInReach) {
    // Near: r becomes 100 without a draw, then one draw decides the A (stick forward, y kept).
    const std::uint32_t seed = SeedWhere([](PredictedDraws& d) { return d.Int(1000) < 85; });
    ASSERT_NE(seed, 0u);
    Place(500.0f, 0.0f, 700.0f, 0.0f);
    fighter->SetAction(200);
    fighter->hitResult = 0;
    ClearInput();
    // Set after ClearInput, so the 1 expected in y can only be this value left untouched by the
    // press.
    fighter->stickY = 1;
    CpuFrame near(*fighter);
    RunReactions(near);
    EXPECT_EQ(Roll(), 100);
    EXPECT_EQ(Input(), Button(kA, 1, 1));

    // Behind the fighter: nothing, and nothing drawn.
    Place(500.0f, 0.0f, 300.0f, 0.0f);
    // Facing right with the opponent 200 to the left is what puts it behind.
    fighter->facing = 1;
    ClearInput();
    PredictedDraws behind;
    CpuFrame back(*fighter);
    RunReactions(back);
    EXPECT_EQ(Input(), None());
    EXPECT_EQ(DrawsSince(behind), 0);

    // From 700 away r is drawn as random(100) + 1 every frame of the run.
    Place(300.0f, 0.0f, 1000.0f, 0.0f);
    ClearInput();
    PredictedDraws draws;
    const auto r = static_cast<std::int16_t>(draws.Int(100) + 1);
    CpuFrame far(*fighter);
    RunReactions(far);
    EXPECT_EQ(Roll(), r);
    // The prediction has already taken one number, so 0 here means the rules drew exactly one as
    // well, not that they drew none.
    EXPECT_EQ(DrawsSince(draws), 0) << "only the roll: out of every reach";
}

TEST_F(TavrenAiReactions, TheDashPicksBOrCByDistance) {
    struct DashCase {
        float dx;
        int button;
    };
    for (const DashCase& c : {DashCase{500.0f, kB}, DashCase{300.0f, kC}}) {
        // The draw below 50: the first rule is out of reach and draws nothing.
        SeedWhere([](PredictedDraws& d) { return d.Int(1000) < 50; });
        // Both distances must still count as near. If r were drawn first, it would use up the
        // seeded number and the button's chance would fall on an unknown one.
        Place(300.0f, 0.0f, 300.0f + c.dx, 0.0f);
        fighter->SetAction(200);
        fighter->hitResult = 0;
        ClearInput();
        CpuFrame frame(*fighter);
        RunReactions(frame);
        EXPECT_EQ(Input(), Button(c.button, 1, 0)) << "dx " << c.dx;
    }
}

}  // namespace tavren_ai_reactions_test_local
}  // namespace
