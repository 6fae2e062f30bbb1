// The objects of Cradda's card skills where they can go wrong: the hopper 811 settling,
// hopping and bursting by range and level; the volley rock 812 breaking where it is; the
// orbit drops 821 falling away when the skill ends early and bouncing on only from the air
// form at level 3; the ring orb 817 firing at the opponent; the hex spring's pulse 826 laying
// the hex and slowing until the owner is hit.
#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_card_skill_objects_test_local {

using namespace cradda;

class CraddaCardSkillObjects : public CraddaFixture {
  protected:
    CraddaObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return static_cast<CraddaObject*>(fighter->CreateObject(
            id, x, y, 1, kLayerFront, params.begin(), static_cast<std::int32_t>(params.size())));
    }
    int Count(std::int16_t id, std::int16_t part) {
        int n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->part == part;
        return n;
    }
};

// A thrown hopper that comes down more than 30 under the floor line bursts at once; one that
// lands on it settles to rest.
TEST_F(CraddaCardSkillObjects, AHopperSinkingTooDeepBurstsInsteadOfSettling) {
    for (const auto& [depth, bursts] : {std::pair{-31.0f, true}, {-10.0f, false}}) {
        Reset();
        CraddaObject* hopper = Make(kObjectHopper, 600.0f, depth, {3.0f, 10.0f, 1.0f});
        const ObjectHandle handle = hopper->handle;
        hopper->vx = 0.0f;
        hopper->vy = -1.0f;
        RunFrame();
        EXPECT_EQ(StillLive(hopper, handle), !bursts) << depth;
        EXPECT_EQ(Count(kObjectHopper, 3) == 1, bursts) << depth;
        if (!bursts && StillLive(hopper, handle)) {
            EXPECT_EQ(hopper->part, 0);
            EXPECT_FLOAT_EQ(hopper->y, 0.0f);
        }
    }
}

// At rest for 45 ticks, it bursts by an opponent closer than its level's range (the blast's
// part by level) and otherwise hops on; exactly at the range it hops.
TEST_F(CraddaCardSkillObjects, ARestingHopperBurstsOnlyWithinItsLevelsRange) {
    struct Case {
        int level;
        float distance;
        bool bursts;
        std::int16_t blast;
    };
    const Case cases[] = {{0, 99.0f, true, 7},   {0, 100.0f, false, 7}, {2, 124.0f, true, 8},
                          {3, 130.0f, false, 8}, {4, 149.0f, true, 9},  {4, 400.0f, false, 9}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(4, c.level);
        CraddaObject* hopper = Make(kObjectHopper, 600.0f, 0.0f, {3.0f, 10.0f, 0.0f});
        const ObjectHandle handle = hopper->handle;
        opponent->x = 600.0f + c.distance;
        Run(45);
        ASSERT_TRUE(StillLive(hopper, handle));
        EXPECT_EQ(hopper->part, 0) << "resting until tick 45";
        RunFrame();
        EXPECT_EQ(!StillLive(hopper, handle), c.bursts) << c.level << " at " << c.distance;
        EXPECT_EQ(Count(kObjectHopper, c.blast), c.bursts ? 1 : 0) << c.level;
        if (!c.bursts && StillLive(hopper, handle)) {
            EXPECT_EQ(hopper->part, 1) << "hops on";
        }
    }
}

// The level-4 blast hits a second time from its frame 30.
TEST_F(CraddaCardSkillObjects, TheBiggestBlastHitsAgainFromFrameThirty) {
    CraddaObject* blast = Make(kObjectHopper, 600.0f, 0.0f, {0.0f, 0.0f, 9.0f});
    const ObjectHandle handle = blast->handle;
    blast->hitsLeft = 0;
    blast->hitResult = 1;
    RunUntil([&] { return !StillLive(blast, handle) || blast->frame == 30; }, 40);
    RunFrame();
    ASSERT_TRUE(StillLive(blast, handle));
    EXPECT_EQ(blast->hitsLeft, 1);
    EXPECT_EQ(blast->hitResult, 0);
}

// A rock that hit leaves its puff and sparks where it is; one that reaches the floor leaves
// its mark at the floor's height under it.
TEST_F(CraddaCardSkillObjects, ARockBreaksWhereItHitsAndMarksTheFloorWhereItLands) {
    CraddaObject* rock = Make(kObjectVolleyRock, 600.0f, 200.0f, {0.0f, 0.0f, 0.0f});
    ObjectHandle handle = rock->handle;
    rock->hitsLeft = 0;
    RunFrame();
    EXPECT_FALSE(StillLive(rock, handle));
    for (CharacterObject* piece : Objects(*fighter, kObjectVolleyRock)) {
        EXPECT_TRUE(piece->part == 1 || piece->part == 2) << piece->part;
        EXPECT_NEAR(piece->x, 600.0f, 10.0f);
        EXPECT_NEAR(piece->y, 200.0f, 10.0f);
    }
    EXPECT_EQ(Count(kObjectVolleyRock, 2), 1);
    EXPECT_EQ(Count(kObjectVolleyRock, 1), 2);

    Reset();
    rock = Make(kObjectVolleyRock, 600.0f, 30.0f, {2.0f, -5.0f, 0.0f});
    handle = rock->handle;
    RunUntil([&] { return !StillLive(rock, handle); }, 30);
    ASSERT_FALSE(StillLive(rock, handle));
    ASSERT_EQ(Count(kObjectVolleyRock, 3), 1);
    for (CharacterObject* piece : Objects(*fighter, kObjectVolleyRock)) {
        if (piece->part == 3) {
            EXPECT_FLOAT_EQ(piece->y, 0.0f);
        }
    }
}

// Drops whose owner leaves the splash before its attack frame lose their hit and fall.
TEST_F(CraddaCardSkillObjects, OrbitDropsLeftBehindLoseTheirHitAndFall) {
    fighter->SetAction(545);
    RunUntil([this] { return !Objects(*fighter, kObjectOrbitDrop).empty(); }, 30);
    fighter->SetAction(kStand);
    RunFrame();
    const auto drops = Objects(*fighter, kObjectOrbitDrop);
    ASSERT_FALSE(drops.empty());
    for (CharacterObject* drop : drops) {
        if (drop->part != 0 && drop->part != 1) continue;
        EXPECT_EQ(static_cast<CraddaObject*>(drop)->counters[0], 2);
        EXPECT_EQ(drop->hitsLeft, 0);
    }
}

// Only the air form's drops at level 3 or more bounce on when they splash on the floor; a
// contact above the floor throws none.
TEST_F(CraddaCardSkillObjects, OnlyTheAirFormsDropsBounceOnFromLevelThree) {
    struct Case {
        float part;
        int level;
        float y;
        std::int8_t contact;
        int bouncing;
    };
    const Case cases[] = {{4.0f, 3, 0.0f, 0, 2},
                          {5.0f, 4, 0.0f, 0, 2},
                          {4.0f, 2, 0.0f, 0, 0},
                          {4.0f, 3, 200.0f, 1, 0},
                          {0.0f, 4, 0.0f, 0, 0}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(6, c.level);
        fighter->SetAction(c.part < 4.0f ? 545 : 547);
        CraddaObject* drop = Make(kObjectOrbitDrop, 600.0f, c.y, {30.0f, 100.0f, c.part});
        const ObjectHandle handle = drop->handle;
        drop->counters[0] = 1;
        drop->params[1] = 10.0f;
        drop->x = 600.0f;
        drop->y = c.y;
        drop->hitResult = c.contact;
        RunFrame();
        EXPECT_FALSE(StillLive(drop, handle)) << c.part << " level " << c.level;
        EXPECT_EQ(Count(kObjectOrbitDrop, 7) + Count(kObjectOrbitDrop, 8), c.bouncing)
            << c.part << " level " << c.level << " at " << c.y;
    }
}

// At its tick 20 the orb fires a shot aimed at the opponent's body (with a flash and spark)
// and ends.
TEST_F(CraddaCardSkillObjects, TheRingOrbFiresAtTheOpponentAtTickTwenty) {
    opponent->x = 900.0f;
    CraddaObject* orb = Make(kObjectRingOrb, 600.0f, 100.0f, {0.0f, 0.0f, 0.0f, 0.0f});
    const ObjectHandle handle = orb->handle;
    const int fired = RunUntil([&] { return !StillLive(orb, handle); }, 40);
    EXPECT_GE(fired, 20);
    EXPECT_LE(fired, 21);
    const auto shots = Objects(*fighter, kObjectRingOrb);
    int shotsFired = 0;
    for (CharacterObject* shot : shots) {
        if (shot->part != 4) continue;
        ++shotsFired;
        EXPECT_NEAR(static_cast<CraddaObject*>(shot)->Param(0), 0.0f, 1.0f)
            << "level with the opponent's body";
        EXPECT_EQ(shot->hitsLeft, 1);
    }
    EXPECT_EQ(shotsFired, 1);
}

// A pulse over a standing opponent lays the spring's hex and slows it; once the owner is hit
// it does nothing more.
TEST_F(CraddaCardSkillObjects, ASpringsPulseLaysItsHexAndSlowsUntilTheOwnerIsHit) {
    SetLevel(7, 2);
    opponent->x = 650.0f;
    CraddaObject* pulse = Make(kObjectHexSpring, 600.0f, 0.0f, {3.0f, 1.0f, 2.0f});
    const ObjectHandle handle = pulse->handle;
    // The slow holds for the frame it is laid in (the counter step sets it back).
    pulse->UpdateAction();
    EXPECT_EQ(fighter->hexKind, 3);
    EXPECT_GE(fighter->hexTimer, 20);
    EXPECT_NEAR(opponent->moveFactorX, 0.6f, 1e-5f);

    fighter->hexTimer = 0;
    fighter->SetAction(60);
    RunFrame();
    ASSERT_TRUE(StillLive(pulse, handle));
    EXPECT_EQ(pulse->counters[0], 1);
    EXPECT_EQ(fighter->hexTimer, 0);
}

// The spring pulses every 80 ticks and is taken away by a new spring.
TEST_F(CraddaCardSkillObjects, TheSpringPulsesEveryEightyTicksUntilReplaced) {
    CraddaObject* spring = Make(kObjectHexSpring, 600.0f, 0.0f, {0.0f, 1.0f, 0.0f});
    const ObjectHandle handle = spring->handle;
    const int kind = spring->counters[1];
    EXPECT_GE(kind, 1);
    EXPECT_LE(kind, 3);
    StartTrace();
    Run(81);
    int pulses = 0;
    for (const TracedFrame& frame : Trace(0)) {
        for (const TracedObject& o : frame.created) {
            pulses += o.action == kObjectHexSpring && o.part == 2;
        }
    }
    EXPECT_EQ(pulses, 2);
    fighter->SetAction(565);
    RunFrame();
    EXPECT_FALSE(StillLive(spring, handle));
}

}  // namespace cradda_card_skill_objects_test_local
}  // namespace
