// The story objects' edges: the fading-in bullet that cannot hit before it shows, the
// bullets' lifetimes and their end when the fighter is down, the gathered orb that fires
// once and fades once its fighter leaves the orb storm, and the drop's ground wave that still
// leaves its dust as it leaves the floor.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_story_objects_test_local {

constexpr std::int16_t kChasePiece = 901;
constexpr std::int16_t kStoryBullet = 902;
constexpr std::int16_t kStoryOrb = 903;
constexpr std::int16_t kBulletBurst = 4;
constexpr std::int16_t kOrbBigShot = 1;
constexpr std::int16_t kOrbSpentBullet = 4;
constexpr std::int16_t kOrbStorm = 741;

class DovrakStoryObjects : public DovrakFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float heading, float speed, std::int16_t part,
                          float y = 200.0f) {
        const float params[] = {heading, speed, static_cast<float>(part)};
        return fighter->CreateObject(id, 600.0f, y, 1, 1, params, 3);
    }
    void Update() { fighter->objects->UpdateAll(); }
    std::size_t InPart(std::int16_t id, std::int16_t part) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) count += o->part == part ? 1 : 0;
        return count;
    }
    // Frames until the one live object `id` of `part` is gone (at most `limit`), or -1.
    int FramesUntilGone(std::int16_t id, std::int16_t part, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Update();
            if (InPart(id, part) == 0) return frame;
        }
        return -1;
    }
};

// Alpha rises by 10 from 0: the 25th frame passes 245, shows it fully and arms it.
TEST_F(DovrakStoryObjects, AFadingBulletHitsOnlyOnceShownAndBurstsAtSixtyFrames) {
    CharacterObject* bullet = Make(kStoryBullet, 0.0f, 0.0f, 1);
    for (int frame = 1; frame <= 24; ++frame) {
        Update();
        ASSERT_EQ(bullet->hitsLeft, 0) << "frame " << frame;
        ASSERT_EQ(object_kit::Alpha(*bullet), 10 * frame);
    }
    Update();
    EXPECT_EQ(bullet->hitsLeft, 1);
    EXPECT_EQ(object_kit::Alpha(*bullet), 255);
    EXPECT_EQ(FramesUntilGone(kStoryBullet, 1, 60), 60 - 25 + 1);
    EXPECT_EQ(InPart(kStoryBullet, kBulletBurst), 1u);
}

// Each bullet kind's lifetime, in frames until it has gone (its part time reaches the limit
// one frame after the limit's count of updates), and what it leaves.
TEST_F(DovrakStoryObjects, TheBulletsEndAtTheirLifetimes) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::int16_t part;
        int frames;
        std::int16_t leaves;  // the part of the object it turns into, or bursts into
    };
    const Case cases[] = {
        {"accelerating bullet", kStoryBullet, 0, 121, kBulletBurst},
        {"straight bullet", kStoryBullet, 5, 241, kBulletBurst},
        {"storm bullet", kStoryOrb, 3, 241, kOrbSpentBullet},
    };
    for (const Case& c : cases) {
        Reset();
        // Heading up from the floor at no speed: the accelerating one rises, but nothing
        // leaves the field before its time.
        Make(c.id, 90.0f, 0.0f, c.part, 0.0f);
        EXPECT_EQ(FramesUntilGone(c.id, c.part, 400), c.frames) << c.name;
        EXPECT_EQ(InPart(c.id, c.leaves), 1u) << c.name;
    }
}

// With the fighter down every bullet bursts or is spent in its next frame; the big shot stops
// hitting and fades.
TEST_F(DovrakStoryObjects, TheBulletsEndWhenTheFighterIsDown) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::int16_t part;
        std::int16_t leaves;  // -1: it stays, unable to hit
    };
    const Case cases[] = {
        {"accelerating bullet", kStoryBullet, 0, kBulletBurst},
        {"fading bullet", kStoryBullet, 1, kBulletBurst},
        {"straight bullet", kStoryBullet, 5, kBulletBurst},
        {"storm bullet", kStoryOrb, 3, kOrbSpentBullet},
        {"big shot", kStoryOrb, kOrbBigShot, -1},
    };
    for (const Case& c : cases) {
        Reset();
        CharacterObject* bullet = Make(c.id, 0.0f, 5.0f, c.part);
        Update();
        fighter->hp = 0;
        Update();
        if (c.leaves < 0) {
            EXPECT_EQ(InPart(c.id, c.part), 1u) << c.name;
            EXPECT_EQ(bullet->hitsLeft, 0) << c.name;
            EXPECT_LT(object_kit::Alpha(*bullet), 255) << c.name;
        } else {
            EXPECT_EQ(InPart(c.id, c.part), 0u) << c.name;
            EXPECT_EQ(InPart(c.id, c.leaves), 1u) << c.name;
        }
    }
}

// The gathering orb fires the big shot when the fighter's counter turns 2, and only once
// however long the counter stays there; then it fades out.
TEST_F(DovrakStoryObjects, TheGatheredOrbFiresOnce) {
    fighter->SetAction(kOrbStorm);
    CharacterObject* orb = Make(kStoryOrb, 30.0f, 0.0f, 0);
    Update();
    EXPECT_FLOAT_EQ(orb->x, fighter->x);
    EXPECT_FLOAT_EQ(orb->y, fighter->y + 230.0f);
    EXPECT_EQ(InPart(kStoryOrb, kOrbBigShot), 0u);
    fighter->actionCounters[0] = 2;
    Update();
    ASSERT_EQ(InPart(kStoryOrb, kOrbBigShot), 1u);
    for (CharacterObject* o : Objects(*fighter, kStoryOrb)) {
        if (o->part == kOrbBigShot) {
            EXPECT_FLOAT_EQ(o->params[0], 30.0f) << "the orb's heading";
        }
    }
    // The shot leaves the stage long before the orb has faded; no second one follows it.
    bool shotGone = false;
    for (int frame = 0; frame < 80 && InPart(kStoryOrb, 0) == 1; ++frame) {
        Update();
        const std::size_t shots = InPart(kStoryOrb, kOrbBigShot);
        ASSERT_LE(shots, shotGone ? 0u : 1u) << "frame " << frame;
        shotGone = shots == 0;
    }
    EXPECT_TRUE(shotGone);
    EXPECT_EQ(InPart(kStoryOrb, 0), 0u) << "the orb faded out";
}

// Only the orb storm sustains the gathering orb: once its fighter is in another action (hit,
// or the pattern moved on) it fades out within its fade of 5 a frame, and fires nothing even
// if the fighter's counter reads 2 there.
TEST_F(DovrakStoryObjects, TheGatheringOrbFadesOnceItsFighterLeavesTheOrbStorm) {
    constexpr std::int16_t kHitReaction = 50;
    constexpr std::int16_t kStanding = 0;
    constexpr int kFadeFrames = 255 / 5 + 1;
    for (const std::int16_t next : {kHitReaction, kStanding}) {
        for (const std::int32_t counter : {0, 2}) {
            Reset();
            fighter->SetAction(kOrbStorm);
            Make(kStoryOrb, 30.0f, 0.0f, 0);
            for (int frame = 0; frame < 100; ++frame) Update();
            ASSERT_EQ(InPart(kStoryOrb, 0), 1u) << "the storm keeps it";
            fighter->SetAction(next);
            fighter->actionCounters[0] = counter;
            Update();
            EXPECT_EQ(InPart(kStoryOrb, kOrbBigShot), 0u)
                << "action " << next << ", counter " << counter;
            EXPECT_GT(FramesUntilGone(kStoryOrb, 0, kFadeFrames), 0)
                << "action " << next << ", counter " << counter;
        }
    }
}

// A ground wave that leaves the floor's band of 10 is removed, but first finishes its frame
// with its dust puff; within the band it goes on.
TEST_F(DovrakStoryObjects, AGroundWaveOffTheFloorLeavesItsDustAndGoes) {
    struct Case {
        float height;
        bool goesOn;
    };
    for (const Case& c : {Case{10.0f, true}, Case{11.0f, false}, Case{-11.0f, false}}) {
        Reset();
        Make(kChasePiece, 0.0f, 35.0f, 4, c.height);
        Update();
        EXPECT_EQ(InPart(kChasePiece, 4), c.goesOn ? 1u : 0u) << c.height;
        EXPECT_EQ(InPart(kChasePiece, 5), 1u) << c.height;
    }
}

}  // namespace dovrak_story_objects_test_local
}  // namespace
