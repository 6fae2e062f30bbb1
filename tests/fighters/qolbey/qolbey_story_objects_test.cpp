// Qolbey's story objects run on their own: the bouncing star's bounces and bursts by
// difficulty, the ring star's orbit, release and ends, the beams' sub-shots by difficulty,
// the charge glow's end, the charge spark's gathering and the carrier.
#include <cmath>

#include "fighters/qolbey/qolbey_story_fixture.h"

namespace {
namespace qolbey_story_objects_test_local {

using namespace qolbey;

class QolbeyStoryObjects : public QolbeyStoryFixture {
  protected:
    QolbeyStoryObjects() { opponent->x = 1200.0f; }
    void Update(int frames) {
        for (int i = 0; i < frames; ++i) fighter->objects->UpdateAll();
    }
    // Frames until `o` is gone (at most `limit`).
    int UntilGone(const CharacterObject* o, int limit) {
        int frames = 0;
        while (Alive(o) && frames < limit) {
            fighter->objects->UpdateAll();
            ++frames;
        }
        return frames;
    }
};

TEST_F(QolbeyStoryObjects, ADroppedStarBurstsOnTheFloorOnceItHasBouncedEnough) {
    struct Case {
        std::uint32_t difficulty;
        std::int16_t bounces;  // before it bursts
        std::int16_t groundBurst;
    };
    // Dropped straight down: at difficulty 0 it bursts on the floor at once; above, it
    // bounces up off the floor and back down off the ceiling, then bursts.
    for (const Case& c : {Case{0, 0, 5}, Case{1, 2, 5}, Case{2, 2, 6}, Case{3, 2, 7}}) {
        Reset();
        opponent->x = 1200.0f;
        frontEnd.difficulty = c.difficulty;
        QolbeyObject* star = Make(kObjectBouncingStar, 640.0f, 200.0f, {90.0f, 10.0f, 0.0f});
        std::int16_t bounces = 0;
        int frames = 0;
        while (Alive(star) && frames < 400) {
            bounces = star->counters[0];
            fighter->objects->UpdateAll();
            ++frames;
        }
        EXPECT_LT(frames, 400) << c.difficulty;
        EXPECT_EQ(bounces, c.bounces) << c.difficulty;
        EXPECT_EQ(Count(kObjectBouncingStar, c.groundBurst), 1u) << c.difficulty;
        EXPECT_EQ(Count(kObjectBouncingStar, 2), 7u) << c.difficulty << ": its sparks";
    }
}

TEST_F(QolbeyStoryObjects, WallsTurnAStarBackOnlyWhileBouncesRemain) {
    frontEnd.difficulty = 0;  // one bounce in all
    QolbeyObject* star = Make(kObjectBouncingStar, 1275.0f, 500.0f, {0.0f, 10.0f, 0.0f});
    Update(2);
    EXPECT_LT(star->facing * star->vx, 0.0f) << "turned back at the right wall";
    EXPECT_EQ(star->counters[0], 1);
    star->x = 5.0f;
    EXPECT_LT(UntilGone(star, 200), 200) << "past the left wall it flies off and ends";
    EXPECT_EQ(Count(kObjectBouncingStar, 3), 0u) << "without a burst";
}

TEST_F(QolbeyStoryObjects, AStarThatHitsBurstsAndAStarWhoseOwnerIsHitEnds) {
    QolbeyObject* star = Make(kObjectBouncingStar, 640.0f, 500.0f, {0.0f, 8.0f, 0.0f});
    star->hitResult = 1;
    Update(1);
    EXPECT_FALSE(Alive(star));
    EXPECT_EQ(Count(kObjectBouncingStar, 3), 1u);
    EXPECT_EQ(Count(kObjectBouncingStar, 9), 1u);
    EXPECT_EQ(Count(kObjectBouncingStar, 1), 5u);

    QolbeyObject* other = Make(kObjectBouncingStar, 640.0f, 500.0f, {0.0f, 8.0f, 0.0f});
    fighter->SetAction(60);
    Update(1);
    EXPECT_FALSE(Alive(other));
}

TEST_F(QolbeyStoryObjects, RingStarsOrbitWhileTheOwnerChargesAndFlyOffWhenReleased) {
    fighter->SetAction(kStoryStarRing);
    fighter->GotoPart(1);
    QolbeyObject* star = Make(kObjectStoryStar, 540.0f, 110.0f, {0.0f, 100.0f, 0.0f, 2.0f});
    Update(10);
    EXPECT_FLOAT_EQ(star->params[1], 110.0f) << "the orbit widens by 1 a frame";
    EXPECT_FLOAT_EQ(star->params[0], 20.0f);
    EXPECT_EQ(star->counters[0], 0);
    fighter->GotoPart(3);
    Update(1);
    EXPECT_EQ(star->counters[0], 1);
    EXPECT_FLOAT_EQ(star->params[0], 110.0f);
    EXPECT_NEAR(star->params[1], std::tan(2.0f * 3.14159265f / 180.0f) * 110.0f, 0.05f);
    EXPECT_EQ(star->hitsLeft, 1);

    // A released star leaving the stage ends without a burst; one that hits bursts.
    star->x = 1379.0f;
    star->params[0] = 0.0f;
    star->params[1] = 5.0f;
    EXPECT_LT(UntilGone(star, 10), 10);
    EXPECT_EQ(Count(kObjectStoryStar, 12), 0u);
    QolbeyObject* hitter = Make(kObjectStoryStar, 640.0f, 300.0f, {0.0f, 100.0f, 1.0f, 2.0f});
    Update(1);
    hitter->hitResult = 1;
    Update(1);
    EXPECT_FALSE(Alive(hitter));
    EXPECT_EQ(Count(kObjectStoryStar, 12), 1u);
}

// A star made while its owner charges the ring is released if the owner leaves the ring some
// other way, instead of hanging where it stopped for the rest of the round.
TEST_F(QolbeyStoryObjects, ARingStarWhoseOwnerLeftTheRingFliesOffAndEnds) {
    fighter->SetAction(kStoryStarRing);
    fighter->GotoPart(1);
    QolbeyObject* star = Make(kObjectStoryStar, 540.0f, 110.0f, {-90.0f, 100.0f, 0.0f, 3.0f});
    Update(3);
    fighter->SetAction(kStoryStand);
    Update(1);
    EXPECT_EQ(star->counters[0], 1);
    EXPECT_LT(UntilGone(star, 2000), 2000);
}

TEST_F(QolbeyStoryObjects, TheBeamsDropSubShotsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t shots;  // in 12 frames
    };
    for (const Case& c : {Case{0, 0u}, Case{1, 2u}, Case{2, 4u}, Case{3, 6u}}) {
        Reset();
        opponent->x = 1200.0f;
        frontEnd.difficulty = c.difficulty;
        fighter->SetAction(kStoryBeam);
        fighter->GotoPart(3);
        QolbeyObject* beam = Make(kObjectStoryBeam, 540.0f, 110.0f, {0.0f, 25.0f, 10.0f, 1.0f});
        EXPECT_EQ(Count(kObjectStoryBeam, 9), 1u);
        EXPECT_EQ(Count(kObjectStoryBeam, 11), 1u);
        Update(12);
        EXPECT_EQ(Count(kObjectStoryBeam, 2), c.shots) << c.difficulty;
        EXPECT_GT(beam->values[1], 300.0f) << "it grows";
        EXPECT_EQ(beam->hitsLeft, 99);
        // The owner letting go narrows it away without further hits; being hit ends it.
        fighter->GotoPart(4);
        Update(1);
        EXPECT_EQ(beam->hitsLeft, 0);
        EXPECT_LT(UntilGone(beam, 100), 100);
    }
    frontEnd.difficulty = 3;
    QolbeyObject* beam = Make(kObjectStoryBeam, 540.0f, 110.0f, {0.0f, 25.0f, 10.0f, 1.0f});
    fighter->SetAction(kStoryBeam);
    fighter->GotoPart(3);
    Update(2);
    fighter->SetAction(60);
    Update(1);
    EXPECT_FALSE(Alive(beam));
}

TEST_F(QolbeyStoryObjects, TheChargeGlowStaysUntilTheOwnerLetsGo) {
    fighter->SetAction(kStoryBeam);
    fighter->GotoPart(1);
    QolbeyObject* glow = Make(kObjectStoryBeam, 540.0f, 110.0f, {0.0f, 0.0f, 4.0f});
    Update(20);
    EXPECT_TRUE(Alive(glow));
    EXPECT_GT(Count(kObjectStoryBeam, 5), 0u) << "its flares";
    fighter->GotoPart(4);
    Update(1);
    EXPECT_FALSE(Alive(glow));
}

TEST_F(QolbeyStoryObjects, AChargeSparkGathersOnItsCentreFadingInThenOut) {
    QolbeyObject* spark = Make(kObjectStoryChargeParticle, 800.0f, 110.0f, {0.0f, 300.0f, 1.0f});
    const float cx = spark->values[1];
    Update(20);
    EXPECT_NEAR(spark->params[1], 300.0f * std::pow(0.95f, 20.0f), 0.01f);
    EXPECT_NEAR(spark->x, cx + spark->params[1], 0.01f);
    EXPECT_EQ(spark->counters[0], 1) << "faded in";
    EXPECT_LT(UntilGone(spark, 100), 100);
    // The owner's hit sends a fresh spark straight to fading out, and one that has not yet
    // faded in is already below the floor: it is gone in that frame.
    QolbeyObject* other = Make(kObjectStoryChargeParticle, 800.0f, 110.0f, {0.0f, 300.0f, 1.0f});
    fighter->SetAction(60);
    Update(1);
    EXPECT_FALSE(Alive(other));
}

TEST_F(QolbeyStoryObjects, TheCarrierPinsItsOwnerThenFliesOff) {
    QolbeyObject* carrier = Make(kObjectScriptCarrier, 300.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    fighter->x = 500.0f;
    for (int i = 0; i < 30; ++i) {
        fighter->objects->UpdateAll();
        EXPECT_FLOAT_EQ(fighter->x, 300.0f) << "frame " << i;
    }
    EXPECT_LT(UntilGone(carrier, 400), 400);
}

}  // namespace qolbey_story_objects_test_local
}  // namespace
