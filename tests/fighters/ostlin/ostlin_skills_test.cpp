// Ostlin's skills of slots 1 and 4 at levels 0 and 4: what each costs, how many objects it
// puts out and when, and the level branches (the volley's charge, the beam's length, the
// burst's shorter wind-up, the wave's spear count, the high leap).
#include <algorithm>

#include "battle/fighter_kit/skill_frame.h"
#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_skills_test_local {

using namespace ostlin;

class OstlinSkills : public OstlinFixture {
  protected:
    struct Outcome {
        int spent = 0;       // spirit paid
        int made = 0;        // objects of the watched id and part made by the fighter's action
        int firstMade = -1;  // the frame of the first of them
    };
    // Starts `action` at `level` and runs up to `frames` frames with its button held for
    // `held` frames, watching the objects of `id` in `part` that the action makes.
    Outcome RunSkill(std::int16_t action, int level, int held, int frames, std::int16_t id,
                     std::int16_t part) {
        Reset();
        opponent->x = 1200.0f;
        const std::int16_t airActions[] = {502, 503, 512, 527, 528, 532, 533, 547, 548, 562, 563};
        if (std::find(std::begin(airActions), std::end(airActions), action) !=
            std::end(airActions)) {
            fighter->y = 300.0f;
        }
        SetLevel(fighter_kit::SkillCardIndex(action), level);
        const std::int16_t spirit = fighter->spirit;
        std::int16_t lowest = spirit;
        fighter->SetAction(action);
        StartTrace();
        const int button = fighter_kit::SkillButton(action);
        Outcome outcome;
        for (int i = 0; i < frames; ++i) {
            fighter->heldCounts[button] = i < held ? i + 10 : 0;
            RunFrame();
            lowest = std::min(lowest, fighter->spirit);
            for (const TracedObject& made : Trace(0).back().created) {
                if (made.action != id || made.part != part || !made.byAction) continue;
                if (outcome.firstMade < 0) outcome.firstMade = i;
                ++outcome.made;
            }
        }
        outcome.spent = spirit - lowest;
        return outcome;
    }
};

TEST_F(OstlinSkills, EachSkillAtLevelsZeroAndFourCostsAndFiresWhatItShould) {
    struct Case {
        std::int16_t action;
        int level;
        int held;
        std::int16_t id;
        std::int16_t part;
        int made;
    };
    const Case cases[] = {
        // The volley released at once fires its starting charge, a spike and its flash at a
        // time: 3 at level 0, 5 at level 4; held, it gathers more (one every 15 frames at
        // level 0, every 8 at level 4, up to 10; 15 for the C form).
        {500, 0, 0, kObjectCloud, 5, 3},
        {500, 4, 0, kObjectCloud, 5, 5},
        {500, 0, 60, kObjectCloud, 5, 6},
        {500, 4, 60, kObjectCloud, 5, 10},
        {501, 4, 80, kObjectCloud, 5, 14},
        {502, 0, 0, kObjectCloud, 5, 3},
        // The trap and its flash.
        {505, 0, 0, kObjectTrap, 10, 1},
        {506, 4, 0, kObjectTrap, 4, 1},
        // Three beams.
        {510, 0, 0, kObjectBeam, 0, 3},
        {512, 4, 0, kObjectBeam, 0, 3},
        // Eight cones on the circle and one from the middle.
        {560, 0, 0, kObjectCone, 0, 8},
        {561, 4, 0, kObjectCone, 3, 1},
        {562, 0, 0, kObjectCone, 0, 8},
        // Spears while held: level + 5 (565), 2 x level + 7 (566).
        {565, 0, 100, kObjectSpear, 6, 5},
        {565, 4, 100, kObjectSpear, 6, 9},
        {566, 0, 100, kObjectSpear, 6, 7},
        {566, 4, 100, kObjectSpear, 6, 15},
        // The leap's aura: kind 7 below level 3, kind 10 from it.
        {570, 0, 0, kObjectLeapEffect, 7, 1},
        {571, 4, 0, kObjectLeapEffect, 10, 1},
        // The ball (part 5, the C form's part 6) with its flash; the rush's armour.
        {520, 0, 0, kObjectBall, 5, 1},
        {521, 4, 0, kObjectBall, 6, 1},
        {525, 0, 0, kObjectArmour, 5, 1},
        {528, 4, 0, kObjectArmour, 5, 1},
        // The dive trails its particles (-1: some).
        {530, 0, 0, kObjectTrail, 3, -1},
        {533, 4, 0, kObjectTrail, 3, -1},
        // The held block, the mine, the three grab boxes.
        {540, 0, 0, kObjectThrownBlock, 5, 1},
        {541, 4, 30, kObjectThrownBlock, 5, 1},
        {545, 0, 0, kObjectMine, 0, 1},
        {548, 4, 0, kObjectMine, 0, 1},
        {550, 0, 0, kObjectGrab, 0, 3},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunSkill(c.action, c.level, c.held, 200, c.id, c.part);
        if (c.made < 0) {
            EXPECT_GT(outcome.made, 0) << c.action << " level " << c.level;
        } else {
            EXPECT_EQ(outcome.made, c.made)
                << c.action << " level " << c.level << " held " << c.held;
        }
        EXPECT_EQ(outcome.spent, 200) << c.action << " level " << c.level;
    }
}

TEST_F(OstlinSkills, TheBurstsWindUpShortensWithTheLevel) {
    const int level0 = RunSkill(560, 0, 0, 60, kObjectCone, 0).firstMade;
    const int level2 = RunSkill(560, 2, 0, 60, kObjectCone, 0).firstMade;
    const int level4 = RunSkill(560, 4, 0, 60, kObjectCone, 0).firstMade;
    EXPECT_EQ(level0 - level2, 3) << "one tick off each of frames 0-2";
    EXPECT_EQ(level0 - level4, 6) << "two ticks off each";
}

TEST_F(OstlinSkills, TheVolleysFollowUpNeedsLevelOne) {
    for (int level : {0, 1}) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(0, level);
        fighter->SetAction(500);
        for (int i = 0; i < 20; ++i) {
            fighter->heldCounts[kButtonB] = i + 10;
            fighter->heldCounts[kButtonC] = fighter->part == 1 ? i + 10 : 0;
            fighter->UpdateAction();
        }
        EXPECT_EQ(fighter->part == 5, level == 1) << "level " << level;
    }
}

TEST_F(OstlinSkills, TheLeapGoesHighAtLevelThreeAndReArmsEveryTenFrames) {
    for (int level : {0, 3}) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(11, level);
        fighter->SetAction(570);
        for (int i = 0; i < 20 && fighter->part == 0; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->part, level >= 3 ? 3 : 1) << "level " << level;
        EXPECT_FLOAT_EQ(fighter->vx, 17.5f);
        fighter->hitResult = 1;
        int rearmedAfter = 0;
        while (fighter->hitResult != 0 && rearmedAfter < 20) {
            fighter->UpdateAction();
            ++rearmedAfter;
        }
        EXPECT_EQ(rearmedAfter, 10) << "level " << level;
        EXPECT_GT(RunUntilAction(kStand, 200), 0) << "it lands and stands";
    }
}

TEST_F(OstlinSkills, TheSlidingChargeEndsAfterOneHundredTwentyFramesWhenItNeverConnects) {
    opponent->x = 1200.0f;
    fighter->SetAction(520);
    int sliding = 0;
    for (int i = 0; i < 400 && fighter->action == 520; ++i) {
        fighter->heldCounts[kButtonB] = i + 10;
        fighter->actionCounter() = 0;  // the ball never reports a contact
        fighter->UpdateAction();
        if (fighter->part == 1) ++sliding;
    }
    EXPECT_EQ(sliding, 120);
}

TEST_F(OstlinSkills, TheGrabWhiffsIntoStandingUp) {
    opponent->x = 1200.0f;
    fighter->SetAction(550);
    bool stoodUp = false;
    for (int i = 0; i < 200 && fighter->action == 550; ++i) {
        fighter->UpdateAction();
        stoodUp = fighter->action == 3;
    }
    EXPECT_TRUE(stoodUp) << "action " << fighter->action;
}

}  // namespace ostlin_skills_test_local
}  // namespace
