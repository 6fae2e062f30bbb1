// Morvath's skills of slots 0 and 1: where and when they release their objects, what they
// pay, and how they end.
#include <cmath>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_skills_test_local {

using namespace morvath;

// Starts skills directly with SetAction, steps the bench to a chosen moment and reads the fighter
// and its live objects there. A drop in spirit marks the release for the pillar and explosive
// tests, while the whirlwind test stops on a change of part. Table-driven cases call Reset first,
// so position, levels and leftover objects do not carry from one skill to the next.
class MorvathSkills : public MorvathFixture {
  protected:
    // The skill started from standing with full spirit; frames until the release point
    // (spirit spent), or -1.
    int RunUntilSpiritSpent(std::int16_t skill, int limit) {
        fighter->SetAction(skill);
        // Read after SetAction, so only spending in the frames that follow counts as the release.
        const std::int16_t before = fighter->spirit;
        return RunUntil([&] { return fighter->spirit < before; }, limit);
    }
};

TEST_F(MorvathSkills, ThePillarRisesWithinReachOfTheFighterOrBeyondIt) {
    struct Case {
        std::int16_t skill;
        float opponentAhead;
        float wantAhead;
    };
    // Skill 520 reaches at most 512 ahead: an opponent at 700 gives 512, one at 300 gives 300.
    // Skill 521 reaches at least 512, so 100 gives 512 and 700 stays 700.
    const Case cases[] = {
        {520, 700.0f, 512.0f}, {520, 300.0f, 300.0f}, {521, 100.0f, 512.0f}, {521, 700.0f, 700.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->x = 100.0f;
        opponent->x = fighter->x + c.opponentAhead;
        ASSERT_GE(RunUntilSpiritSpent(c.skill, 30), 0) << c.skill;
        // The eruption point (part 4), with the first of the rings it marks the floor with.
        int points = 0;
        for (CharacterObject* object : Objects(*fighter, kObjectPillar)) {
            if (object->part != 4) continue;
            ++points;
            EXPECT_FLOAT_EQ(object->x - fighter->x, c.wantAhead)
                << c.skill << " " << c.opponentAhead;
            EXPECT_FLOAT_EQ(object->Param(1), 30.0f) << "the eruption's delay";
        }
        // Without this count the loop would pass when no part 4 object exists at all.
        EXPECT_EQ(points, 1) << c.skill;
    }
}

TEST_F(MorvathSkills, EachSkillEndsStandingOrFalling) {
    for (std::int16_t skill : {500, 501, 505, 506, 510, 511, 520, 521, 540, 541}) {
        Reset();
        fighter->SetAction(skill);
        // A result equal to the limit would mean the skill was still running after 200 frames.
        EXPECT_LT(RunWhileAction(skill, 200), 200) << skill;
        EXPECT_EQ(fighter->action, 0) << skill;
    }
}

TEST_F(MorvathSkills, TheWhirlwindRisesAndSetsThePushAsItsSecondPartStarts) {
    struct Case {
        std::int16_t skill;
        float rise;
        float push;
    };
    for (const Case& c : {Case{540, 7.0f, 14.5f}, Case{541, 12.5f, 18.5f}}) {
        Reset();
        fighter->SetAction(c.skill);
        // The values must be read on the frame part 1 begins, since the push decays: at level 0,
        // 14.5 is already 14.1 after one more UpdateAction.
        ASSERT_GE(RunUntil([&] { return fighter->part == 1; }, 30), 0) << c.skill;
        EXPECT_FLOAT_EQ(fighter->pushAwaySpeed, c.push) << c.skill;
        EXPECT_FLOAT_EQ(fighter->vy, c.rise) << c.skill;
        EXPECT_FLOAT_EQ(fighter->gravity, 0.4f) << c.skill;
    }
}

TEST_F(MorvathSkills, TheExplosiveTakesItsScatteringKindFromLevelThreeAndBurstsAtTheFloor) {
    struct Case {
        std::uint8_t level;
        std::int16_t wantPart;
    };
    for (const Case& c : {Case{2, 0}, Case{3, 6}}) {
        Reset();
        fighter->skillLevels[0] = c.level;
        // Carries the raw slot level into the effective levels before the skill starts.
        fighter->RefreshEffectiveSkillLevels();
        ASSERT_GE(RunUntilSpiritSpent(500, 30), 0);
        CharacterObject* explosive = nullptr;
        for (CharacterObject* object : Objects(*fighter, kObjectExplosive)) {
            if (object->part == c.wantPart) explosive = object;
        }
        ASSERT_NE(explosive, nullptr) << "level " << int{c.level};
        // Dropped onto the floor it becomes a blast and a flash.
        explosive->y = 0.0f;
        // Positive vy rises, as in the whirlwind, so this makes the explosive fall; one update of
        // the object alone must then end it.
        explosive->vy = -1.0f;
        explosive->UpdateUnlessFrozen();
        EXPECT_EQ(explosive->alive, 0);
        int blasts = 0;
        int flashes = 0;
        // Blast and flash share the explosive's id and differ only by part, 2 and 3.
        for (CharacterObject* object : Objects(*fighter, kObjectExplosive)) {
            blasts += object->part == 2 ? 1 : 0;
            flashes += object->part == 3 ? 1 : 0;
        }
        EXPECT_EQ(blasts, 1);
        EXPECT_EQ(flashes, 1);
    }
}

}  // namespace morvath_skills_test_local
}  // namespace
