// The edge cases of Cradda's spell objects: the ball 854 bouncing only while it has bounces
// left, the fan drop 853 ringing out at the size it had reached, the pillar 852 let go when
// its spell ends, the runner 855 without its source, the homing orb 859 of an interrupted
// spell and the pit 858 catching only in its spell's part 1.
#include <vector>

#include "battle/floor_table.h"
#include "cradda_fixture.h"
#include "effects/battle_camera.h"

namespace {
namespace cradda_spell_objects_test_local {

class CraddaSpellObjects : public CraddaFixture {};

// Thrown level at the view's right edge, a ball with a bounce left turns back once; one with
// none flies on through the edge and ends past x 1480.
TEST_F(CraddaSpellObjects, TheBallTurnsAtTheViewEdgeOnlyWithABounceLeft) {
    BattleCamera& view = GetBattleCamera();
    view.viewLeft = 0.0f;
    view.viewRight = 1280.0f;
    view.viewTop = 960.0f;
    for (const float bounces : {1.0f, 0.0f}) {
        SCOPED_TRACE(bounces);
        Reset();
        CharacterObject* ball = MakeObject(854, 1180.0f, 400.0f, {0.0f, 12.5f, 0.0f, bounces});
        const ObjectHandle handle = ball->handle;
        bool turned = false;
        for (int tick = 0; tick < 60 && StillLive(ball, handle); ++tick) {
            TickObjects();
            turned = turned || (StillLive(ball, handle) && ball->vx < 0.0f);
        }
        EXPECT_EQ(turned, bounces > 0.0f);
        EXPECT_EQ(!StillLive(ball, handle), bounces == 0.0f) << "gone past 1480";
    }
}

// A drop that meets the floor before it has grown to full size rings out at its scale then:
// grown 0.15 of its full size a tick, it meets the floor on its second tick at twice the
// scale of its first.
TEST_F(CraddaSpellObjects, TheFanDropRingsOutAtTheSizeItReached) {
    const float floor = FloorHeightAt(640.0f);
    CharacterObject* drop = MakeObject(853, 640.0f, floor + 2.0f, {90.0f, 2.0f, 0.0f});  // down
    const ObjectHandle handle = drop->handle;
    TickObjects();
    ASSERT_TRUE(StillLive(drop, handle));
    const float scale = drop->scaleX;
    ASSERT_GT(scale, 0.0f);
    ASSERT_LT(scale, 1.0f) << "still growing";
    for (int tick = 0; tick < 5 && StillLive(drop, handle); ++tick) TickObjects();
    EXPECT_FALSE(StillLive(drop, handle));
    ASSERT_EQ(LiveInPart(853, 3), 1u);
    EXPECT_NEAR(Objects(*fighter, 853)[0]->scaleX, 2.0f * scale, 0.031f) << "its spread may begin";
}

// A pillar whose spell has ended no longer hits and fades out.
TEST_F(CraddaSpellObjects, APillarLetGoBySpellsEndStopsHittingAndFades) {
    fighter->SetActionAtPart(602, 2);
    CharacterObject* pillar = MakeObject(852, 480.0f, -350.0f, {0.0f, 0.0f, 0.0f});
    const ObjectHandle handle = pillar->handle;
    TickObjects();
    EXPECT_EQ(pillar->hitsLeft, 1);
    fighter->SetAction(0);
    TickObjects();  // the pillar finds its spell gone
    int lived = 1;
    while (StillLive(pillar, handle) && lived < 60) {
        TickObjects();
        ++lived;
        if (!StillLive(pillar, handle)) break;
        EXPECT_EQ(pillar->hitsLeft, 0);
    }
    EXPECT_FALSE(StillLive(pillar, handle));
    EXPECT_LE(lived, 27);
}

// A runner whose source has gone stops hitting and fades out within 43 frames.
TEST_F(CraddaSpellObjects, ARunnerWithoutItsSourceFadesWithinFortyThreeFrames) {
    CharacterObject* source = MakeObject(855, -200.0f, 0.0f, {0.0f, 0.0f, 5.0f});
    TickObjects();
    std::vector<CharacterObject*> runners;
    for (CharacterObject* o : Objects(*fighter, 855)) {
        if (o->part <= 1) runners.push_back(o);
    }
    ASSERT_FALSE(runners.empty());
    const ObjectHandle handle = runners[0]->handle;
    source->alive = 0;
    int lived = 0;
    while (StillLive(runners[0], handle) && lived < 60) {
        TickObjects();
        ++lived;
        if (!StillLive(runners[0], handle)) break;
        EXPECT_EQ(runners[0]->hitsLeft, 0);
    }
    EXPECT_FALSE(StillLive(runners[0], handle));
    EXPECT_LE(lived, 43);
}

// Hovering, an orb whose spell goes on chases the opponent; one whose spell was interrupted
// bursts into twelve sparks and a flash instead.
TEST_F(CraddaSpellObjects, AnOrbWhoseSpellWasInterruptedBurstsInsteadOfChasing) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted);
        Reset();
        fighter->SetActionAtPart(609, 3);
        CharacterObject* orb = MakeObject(859, 600.0f, 200.0f, {600.0f, 200.0f, 0.0f, -10.0f});
        const ObjectHandle handle = orb->handle;
        if (interrupted) fighter->SetAction(0);
        for (int tick = 0; tick < 60 && StillLive(orb, handle) && orb->part != 2; ++tick)
            TickObjects();
        ASSERT_TRUE(StillLive(orb, handle));
        ASSERT_EQ(orb->part, 2);
        for (int tick = 0; tick < 40 && StillLive(orb, handle) && orb->part == 2; ++tick)
            TickObjects();
        EXPECT_EQ(!StillLive(orb, handle), interrupted);
        EXPECT_EQ(LiveInPart(859, 7), interrupted ? 1u : 0u) << "the burst's flash";
        if (!interrupted && StillLive(orb, handle)) {
            EXPECT_EQ(orb->part, 0) << "after the opponent";
            EXPECT_FLOAT_EQ(orb->params[0], opponent->x);
        }
    }
}

// The pit catches only while its spell is in part 1; in any other part it closes at once and
// can no longer hit.
TEST_F(CraddaSpellObjects, ThePitCatchesOnlyInItsSpellsPartOne) {
    for (const std::int16_t part : {1, 2}) {
        SCOPED_TRACE(part);
        Reset();
        fighter->SetActionAtPart(608, part);
        CharacterObject* pit = MakeObject(858, 500.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        const ObjectHandle handle = pit->handle;
        pit->hitResult = 1;
        TickObjects();
        EXPECT_EQ(fighter->actionCounters[0], part == 1 ? 1 : 0);
        TickObjects();
        ASSERT_TRUE(StillLive(pit, handle));
        EXPECT_EQ(pit->hitsLeft, 0);
    }
}

}  // namespace cradda_spell_objects_test_local
}  // namespace
