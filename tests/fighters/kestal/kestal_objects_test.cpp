// The edges of Kestal's attack objects: the wave emitter that lays its count of segment pairs
// and goes, the wave's aim held within ten degrees of its base, the thrown blade that answers
// only the projectiles it turned back (up to its level's limit), the ground wave whose time
// is already up, the spinning blade's return, and the normals' effect that freezes with the
// fighter.
#include <set>

#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"

namespace {
namespace kestal_objects_test_local {

using namespace kestal;

class KestalObjects : public KestalFixture {
  protected:
    CharacterObject* Make(std::int16_t id, std::initializer_list<float> params, float y = 0.0f) {
        return fighter->CreateObject(id, 600.0f, y, 1, 1, params.begin(),
                                     static_cast<std::int32_t>(params.size()));
    }
    void Update() { fighter->objects->UpdateAll(); }
    std::size_t InPart(std::int16_t id, std::int16_t part) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) count += o->part == part ? 1 : 0;
        return count;
    }
};

// The emitter lays a pair (one segment of each part) every second frame from its first, and
// is gone once its count is laid; a count of 0 still lays one pair.
TEST_F(KestalObjects, TheEmitterLaysItsPairsAndGoes) {
    for (const auto& [count, pairs] : {std::pair{0, 1u}, std::pair{1, 1u}, std::pair{3, 3u}}) {
        Reset();
        Make(kObjectSlashWave, {0.0f, 0.0f, 0.0f, static_cast<float>(count), 0.0f}, 100.0f);
        int frames = 0;
        while (InPart(kObjectSlashWave, 0) > 0 && frames < 20) {
            Update();
            ++frames;
        }
        EXPECT_EQ(frames, 2 * static_cast<int>(pairs) - 1) << count;
        EXPECT_EQ(InPart(kObjectSlashWave, 2), pairs) << count;
        EXPECT_EQ(InPart(kObjectSlashWave, 3), pairs) << count;
    }
}

// A wave aims at the point 100 above the target, but no further than ten degrees from its
// base angle (below 0 is upward).
TEST_F(KestalObjects, TheWaveAimsWithinTenDegreesOfItsBase) {
    struct Case {
        const char* name;
        float waveY, targetY;
        float base;
        float want;
    };
    const Case cases[] = {
        {"target far above", 0.0f, 3000.0f, 0.0f, -10.0f},
        {"target far below", 3000.0f, 0.0f, 0.0f, 10.0f},
        {"target far above, base 30", 0.0f, 3000.0f, 30.0f, 20.0f},
        {"target level", 100.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->y = c.targetY;
        CharacterObject* wave = Make(kObjectSlashWave, {0.0f, 5.0f, 1.0f, 0.0f, c.base}, c.waveY);
        EXPECT_NEAR(wave->params[0], c.want, 0.01f) << c.name;
    }
}

// The thrown blade sends one follow-up slash (a pair from part 2) for each projectile it turned
// back, at most its level's limit plus one; none when it turned back nothing.
TEST_F(KestalObjects, TheThrownBladeAnswersOnlyWhatItTurnedBack) {
    struct Case {
        int level;
        std::uint8_t reflected;
        float part;
        std::size_t slashes;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0},   {0, 2, 0.0f, 2},   {0, 20, 0.0f, 4},
        {4, 20, 0.0f, 11}, {4, 20, 2.0f, 22}, {2, 1, 3.0f, 2},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(0, c.level);
        CharacterObject* blade = Make(kObjectSkillBlade, {0.0f, 0.0f, c.part}, 100.0f);
        blade->reflectCount = c.reflected;
        std::set<std::uint32_t> slashes;
        for (int frame = 0; frame < 300 && !Objects(*fighter, kObjectSkillBlade).empty(); ++frame) {
            Update();
            for (CharacterObject* o : Objects(*fighter, kObjectSkillBlade)) {
                if (o->part == 4) slashes.insert(o->handle);
            }
        }
        EXPECT_EQ(slashes.size(), c.slashes)
            << "level " << c.level << ", " << int{c.reflected} << " turned back, part " << c.part;
    }
}

// A ground wave whose lifetime is already past goes to its slowing part on its first frame.
TEST_F(KestalObjects, AGroundWavePastItsTimeSlowsAtOnce) {
    for (const auto& [start, slowing] : {std::pair{0, 2}, std::pair{3, 5}}) {
        Reset();
        CharacterObject* wave =
            Make(kObjectGroundWave, {10.0f, 0.0f, static_cast<float>(start), 0.0f});
        Update();
        EXPECT_EQ(wave->part, slowing) << start;
        EXPECT_EQ(wave->hitsLeft, 0) << start;
    }
}

// The spinning blade's speed falls by 1 a frame, to -20 at the lowest, so it turns back.
TEST_F(KestalObjects, TheSpinningBladeSlowsAndTurnsBack) {
    for (const float speed : {20.0f, 0.0f}) {
        Reset();
        CharacterObject* blade = Make(kObjectSpinningBlade, {0.0f, speed, 0.0f}, 100.0f);
        for (int frame = 1; frame <= 30; ++frame) {
            Update();
            ASSERT_FLOAT_EQ(blade->params[1], std::max(-20.0f, speed - static_cast<float>(frame)))
                << "from " << speed << ", frame " << frame;
        }
    }
}

// The normals' effect steps with the fighter: made while the fighter is in hit-stop it stands
// on the start of its part after its first update and is removed; otherwise it plays on.
TEST_F(KestalObjects, TheNormalsEffectFreezesWithTheFighter) {
    for (const bool inHitStop : {true, false}) {
        Reset();
        fighter->SetAction(302);
        fighter->hitStop = inHitStop ? 5 : 0;
        Make(kObjectNormalEffect, {0.0f, 0.0f, 0.0f}, 100.0f);
        Update();
        EXPECT_EQ(Objects(*fighter, kObjectNormalEffect).empty(), inHitStop)
            << (inHitStop ? "in hit-stop" : "moving");
    }
}

}  // namespace kestal_objects_test_local
}  // namespace
