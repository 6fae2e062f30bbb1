// Heltor's objects of the story attacks and scenario events: the seeker's lock and its bolt
// by difficulty, the hopping bombs' hops and their blast near the target, the falling great
// body's flags, the event picture's fade and the mount that carries the fighter.
#include <algorithm>

#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_spell_ids.h"

namespace {
namespace heltor_scenario_objects_test_local {

using namespace heltor;

class HeltorScenarioObjects : public HeltorFixture {
  protected:
    HeltorObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params,
                       std::int8_t facing = 1) {
        const std::vector<float> values(params);
        return static_cast<HeltorObject*>(
            fighter->CreateObject(id, x, y, facing, kLayerFront, values.data(),
                                  static_cast<std::int32_t>(values.size())));
    }
    // Whether `o` is still a live object of the pool (a released one must not be read: its
    // slot is torn down, and may be made again as another object).
    bool Alive(const CharacterObject* o) const {
        for (CharacterObject* live : fighter->objects->GetObjectList()) {
            if (live == o && live->alive > 0) return true;
        }
        return false;
    }
    std::size_t CountInPart(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->alive > 0 && o->part == part;
        return n;
    }
};

TEST_F(HeltorScenarioObjects, TheSeekerLocksOnByDifficultyAndItsBoltTurnsAsFast) {
    struct Case {
        std::uint32_t difficulty;
        std::int16_t tolerance;
        float turn;
    };
    const Case cases[] = {{0, 10, 0.0f}, {1, 15, 0.5f}, {2, 20, 1.0f}, {3, 25, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        fighter->objects->ReleaseAll();
        frontEnd.difficulty = c.difficulty;
        HeltorObject* seeker = Make(kObjectSeeker, 480.0f, 300.0f, {-90.0f, 15.0f, 0.0f});
        EXPECT_EQ(seeker->counters[0], c.tolerance);
        HeltorObject* bolt = Make(kObjectSeeker, 480.0f, 300.0f, {0.0f, 5.0f, 1.0f});
        EXPECT_FLOAT_EQ(bolt->values[0], c.turn);
        EXPECT_EQ(bolt->hitsLeft, 1);
        EXPECT_EQ(CountInPart(kObjectSeeker, 2), 1u) << "the bolt's weaving companion";
    }
}

TEST_F(HeltorScenarioObjects, ASeekerPointingAtTheTargetFiresAtOnce) {
    // The target's body is 100 above its feet, straight ahead along the seeker's heading.
    opponent->x = 800.0f;
    opponent->y = 0.0f;
    HeltorObject* seeker = Make(kObjectSeeker, 480.0f, 100.0f, {0.0f, 15.0f, 0.0f});
    RunFrame();
    EXPECT_FALSE(Alive(seeker));
    EXPECT_EQ(CountInPart(kObjectSeeker, 1), 1u);
    EXPECT_EQ(CountInPart(kObjectSeeker, 3), 1u);
    EXPECT_EQ(CountInPart(kObjectSeeker, 4), 1u);
}

TEST_F(HeltorScenarioObjects, AHoppingBombBlastsNearTheTargetOrAfterItsHops) {
    struct Case {
        const char* what;
        float x;        // the creature's place; the target stands at 800
        float targetY;  // the target held this high (out of reach) or on the floor
        std::uint32_t difficulty;
        int hops;
    };
    const Case cases[] = {
        {"within 75 of the target: at once", 740.0f, 0.0f, 3, 0},
        {"difficulty 0: three hops", 200.0f, 600.0f, 0, 3},
        {"difficulty 3: six hops", 200.0f, 600.0f, 3, 6},
    };
    opponent->x = 800.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter->objects->ReleaseAll();
        frontEnd.difficulty = c.difficulty;
        opponent->y = c.targetY;
        HeltorObject* creature = Make(kObjectPod, c.x, 0.0f, {-90.0f, 10.0f, 5.0f});
        int hops = 0;
        for (int i = 0; i < 600 && Alive(creature) && creature->action == kObjectPod &&
                        (creature->part == 5 || creature->part == 6);
             ++i) {
            const std::int16_t part = creature->part;
            RunFrame();
            opponent->x = 800.0f;  // keep the target where it stands
            opponent->y = c.targetY;
            if (part == 5 && creature->part == 6) ++hops;
        }
        EXPECT_EQ(hops, c.hops);
        EXPECT_EQ(CountInPart(kObjectPod, 7), 1u) << "the blast";
    }
}

TEST_F(HeltorScenarioObjects, TheGreatBodyWarnsThenLandsAndTheSkyGlowGoes) {
    HeltorObject* body = Make(kObjectGreatBodyFalling, 640.0f, 3000.0f, {0.0f, 0.0f, 0.0f});
    HeltorObject* glow = Make(kObjectGreatBodyFalling, 640.0f, 1000.0f, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(glow->color >> 24, 0u);
    RunFrame();
    EXPECT_FLOAT_EQ(body->y, 2970.0f);
    EXPECT_EQ(fighter->moduleCounters[kImpactWarningWord], 0);
    int frames = 1;
    while (fighter->moduleCounters[kImpactWord] == 0 && frames < 200) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(fighter->moduleCounters[kImpactWarningWord], 1);
    EXPECT_EQ(frames, 101) << "3000 at 30 a frame, then the impact";
    RunFrame();
    EXPECT_FALSE(Alive(glow));
}

TEST_F(HeltorScenarioObjects, TheEventPictureFadesOnceTheFlagIsCleared) {
    fighter->eventFlag = 1;
    HeltorObject* picture = Make(kObjectEventPicture, 640.0f, 960.0f, {0.0f, 0.0f, 1.0f});
    Run(5);
    EXPECT_EQ(picture->color >> 24, 255u);
    fighter->eventFlag = 0;
    Run(2);
    EXPECT_EQ(picture->color >> 24, 255u - 16u);
}

TEST_F(HeltorScenarioObjects, TheMountCarriesTheFighterUntilItLeavesTheStage) {
    HeltorObject* mount = Make(kObjectMount, 500.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    bool tookOff = false;
    for (int i = 0; i < 400 && Alive(mount); ++i) {
        const float before = mount->x;
        RunFrame();
        // The fighter is put where the mount stood before its move, within the stage walls.
        if (Alive(mount)) {
            EXPECT_FLOAT_EQ(fighter->x, std::min(before, 1240.0f)) << i;
        }
        tookOff = tookOff || (Alive(mount) && mount->part == 1);
    }
    EXPECT_TRUE(tookOff);
    EXPECT_FALSE(Alive(mount)) << "it leaves the stage";
}

}  // namespace heltor_scenario_objects_test_local
}  // namespace
