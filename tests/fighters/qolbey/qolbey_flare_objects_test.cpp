// The objects of the A attacks: the air shot 804 (what bursts it, what re-arms it, where it
// ends) and the sparkle 848 (the flare that throws one spark and plays once, the spark).
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace qolbey_flare_objects_test_local {

using namespace qolbey;

// Objects here are stepped by calling UpdateAction on them directly, and no test runs a whole
// frame. The fighter therefore keeps the position, action and hit stop a test gives it until the
// test changes them.
class QolbeyFlareObjects : public QolbeyFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::vector<float> params) {
        return fighter->CreateObject(id, x, y, 1, 1, params.data(),
                                     static_cast<std::int32_t>(params.size()));
    }
    // Tests go on reading an object's fields after it has ended, so an ended object has to stay
    // allocated while only UpdateAction is being called.
    static bool Alive(const CharacterObject* object) { return object->alive > 0; }
};

TEST_F(QolbeyFlareObjects, TheAirShotBurstsOnContactOrTheFloorAndAGrazeReArmsIt) {
    struct Case {
        const char* name;
        float y;
        std::int32_t result;
        bool bursts;
        std::int8_t hitsLeft;
    };
    // Each shot starts with one hit left, so the graze row expects 1 + 1 = 2. At speed 20 and 60
    // degrees a step drops about 17 units, which takes the last row's shot from 5 to below 0 in
    // its single update.
    const Case cases[] = {
        {"flying", 300.0f, kHitNone, false, 1},
        {"a hit", 300.0f, kHitStaggered, true, 1},
        {"guarded", 300.0f, kHitGuarded, true, 1},
        {"grazed: armed again", 300.0f, kHitGrazed, false, 2},
        {"the floor", 5.0f, kHitNone, true, 1},
    };
    for (const Case& c : cases) {
        Reset();
        CharacterObject* shot = Make(kObjectAirShot, 600.0f, c.y, {60.0f, 20.0f, 0.0f});
        ASSERT_EQ(shot->hitsLeft, 1) << c.name;
        // The result is written by hand in place of a collision, so the opponent plays no part in
        // the outcome.
        shot->hitResult = c.result;
        shot->UpdateAction();
        EXPECT_EQ(shot->part, c.bursts ? 1 : 0) << c.name;
        EXPECT_EQ(shot->hitsLeft, c.hitsLeft) << c.name;
        if (!c.bursts) {
            EXPECT_EQ(shot->hitResult, kHitNone) << c.name;
            EXPECT_GT(shot->x, 600.0f) << c.name << ": flies along its angle";
            EXPECT_LT(shot->y, c.y) << c.name << ": 60 degrees is downward";
        }
    }
}

TEST_F(QolbeyFlareObjects, TheAirShotEndsOffTheStageAndItsBurstFades) {
    // At angle 0 and speed 20 the first step leads to 1398, so a single update is enough to cross
    // the limit.
    CharacterObject* shot = Make(kObjectAirShot, 1378.0f, 300.0f, {0.0f, 20.0f, 0.0f});
    shot->UpdateAction();
    EXPECT_FALSE(Alive(shot)) << "past x 1380";

    CharacterObject* burst = Make(kObjectAirShot, 600.0f, 300.0f, {0.0f, 20.0f, 0.0f});
    burst->hitResult = kHitStaggered;
    burst->UpdateAction();
    ASSERT_EQ(burst->part, 1);
    // Taken after the update that started the burst, so only movement during the burst itself
    // would fail the comparison below.
    const float x = burst->x;
    int frames = 0;
    for (; frames < 100 && Alive(burst); ++frames) burst->UpdateAction();
    EXPECT_LT(frames, 100) << "the burst ends";
    EXPECT_FLOAT_EQ(burst->x, x) << "the burst stays where it hit";
}

TEST_F(QolbeyFlareObjects, AMuzzleFlareRidesItsStrikeThrowsOneSparkAndPlaysOnce) {
    fighter->y = 300.0f;
    fighter->SetAction(307);
    fighter->SetFrame(5);
    // The third parameter picks the starting part. The flare is made at 0, 0 on purpose: the
    // offsets of 67 and 110 checked below can then only come from the fighter's position.
    CharacterObject* flare = Make(kObjectSparkle, 0.0f, 0.0f, {0.0f, 0.0f, 1.0f});
    ASSERT_EQ(flare->part, 1);
    flare->UpdateAction();
    EXPECT_FLOAT_EQ(flare->x, fighter->x + 67.0f);
    EXPECT_FLOAT_EQ(flare->y, fighter->y + 110.0f);
    fighter->SetAction(9);  // the strike is over: the flare stays where it is
    // Moving the fighter after the action change exposes a flare that still follows: it would sit
    // 50 further on, while the expected x takes those 50 off again.
    fighter->x += 50.0f;
    flare->UpdateAction();
    EXPECT_FLOAT_EQ(flare->x, fighter->x - 50.0f + 67.0f);
    for (int i = 0; i < 60 && Alive(flare); ++i) flare->UpdateAction();
    EXPECT_FALSE(Alive(flare)) << "it plays once";
    // The spark is never updated in this test, so it cannot fade out before it is counted, however
    // long the flare took to end.
    std::size_t sparks = 0;
    for (CharacterObject* object : Objects(*fighter, kObjectSparkle)) {
        if (object != flare && object->part == 2) ++sparks;
    }
    EXPECT_EQ(sparks, 1u);
}

TEST_F(QolbeyFlareObjects, ASparkDriftsFadesAndHoldsItsAnimationInHitStop) {
    CharacterObject* spark = Make(kObjectSparkle, 600.0f, 300.0f, {0.0f, 2.0f, 2.0f});
    ASSERT_EQ(spark->part, 2);
    const std::int32_t ticks = spark->partTicks;
    fighter->hitStop = 3;
    spark->UpdateAction();
    EXPECT_EQ(spark->partTicks, ticks) << "frozen animation";
    // The third parameter chose the part and the second is the speed, so one update at speed 2
    // leads from 600 to 604.
    EXPECT_FLOAT_EQ(spark->x, 600.0f + 2.0f * 2.0f) << "but it moves twice at its speed";
    fighter->hitStop = 0;
    int frames = 0;
    for (; frames < 200 && Alive(spark); ++frames) spark->UpdateAction();
    EXPECT_LT(frames, 200) << "faded or played out";
}

}  // namespace qolbey_flare_objects_test_local
}  // namespace
