// Pirrel's slot 2 skills: each field where it opens, its radius and hold by level; the field
// granting its hold only with the opponent strictly inside it; the orb grazing through its
// gathering at level 4 and skipping a frame from level 2.
#include <gtest/gtest.h>

#include <algorithm>

#include "pirrel_fixture.h"

namespace {
namespace pirrel_skills_slot2_test_local {

using namespace pirrel;

class PirrelSkillsSlot2Test : public PirrelFixture {};

TEST_F(PirrelSkillsSlot2Test, EachFieldOpensAtItsPlaceWithItsRadiusAndHold) {
    struct Case {
        std::int16_t action;
        int level;
        std::int16_t object;
        bool onOpponent;
        float radius, hold;
    };
    const Case cases[] = {
        {540, 0, kObjectStealthField, false, 2.5f, 120.0f},
        {540, 4, kObjectStealthField, false, 2.5f, 300.0f},
        {541, 0, kObjectStealthField, true, 1.5f, 60.0f},
        {541, 4, kObjectStealthField, true, 1.5f, 140.0f},
        {545, 0, kObjectMirrorField, false, 2.2f, 180.0f},
        {545, 4, kObjectMirrorField, false, 3.4f, 180.0f},
        {546, 0, kObjectMirrorField, true, 1.5f, 90.0f},
        {546, 4, kObjectMirrorField, true, 2.5f, 90.0f},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(c.action >= 545 ? 6 : 2, c.level);
        const ActionRun run = RunAction(c.action);
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        const std::vector<MadeObject> fields = run.Only(c.object);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].fighterPart, 1);
        EXPECT_FLOAT_EQ(fields[0].x, c.onOpponent ? opponent->x : fighter->x - 8.0f);
        EXPECT_FLOAT_EQ(fields[0].params[0], c.radius);
        EXPECT_FLOAT_EQ(fields[0].params[1], c.hold);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.ending, kStand);
    }
}

// The field of radius factor 1 (100 across) holds the stealth only while the opponent's body,
// 100 above its feet, stands strictly closer than 100.
TEST_F(PirrelSkillsSlot2Test, AFieldHoldsItsStealthOnlyWithTheOpponentStrictlyInside) {
    for (const float distance : {99.0f, 100.0f}) {
        Reset();
        const float params[] = {1.0f, 200.0f, 1.0f};
        fighter->CreateObject(kObjectStealthField, 300.0f, 120.0f, 1, kLayerFront, params, 3);
        PirrelObject* field = Live(kObjectStealthField).front();
        field->scaleX = 1.0f;
        field->scaleY = 1.0f;
        opponent->x = 300.0f + distance;
        opponent->y = 20.0f;
        RunFrame();
        EXPECT_EQ(fighter->stealthHold > 0, distance < 100.0f) << distance;
    }
}

TEST_F(PirrelSkillsSlot2Test, TheOrbGrazesAtLevelFourAndSkipsAFrameFromLevelTwo) {
    struct Case {
        std::int16_t action;
        int level;
        bool grazes;
        int framesBeforeOrb;
    };
    // Part 0 of the orbs is five frames of 3 ticks; 550 skips its frame 3 from level 2.
    const Case cases[] = {
        {550, 0, false, 15},
        {550, 2, false, 12},
        {550, 4, true, 12},
        {551, 4, true, 15},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(10, c.level);
        fighter->SetAction(c.action);
        bool grazedThroughout = true;
        int frames = 0;
        while (fighter->part == 0 && frames < 60) {
            RunFrame();
            ++frames;
            if (fighter->part == 0) grazedThroughout = grazedThroughout && fighter->grazeTimer > 0;
        }
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        EXPECT_EQ(grazedThroughout, c.grazes);
        EXPECT_EQ(frames, c.framesBeforeOrb);
        const std::vector<PirrelObject*> orbs = Live(kObjectOrb);
        EXPECT_EQ(std::count_if(orbs.begin(), orbs.end(), [](auto* o) { return o->part == 0; }), 1);
    }
}

}  // namespace pirrel_skills_slot2_test_local
}  // namespace
