// The shots' edge cases: what bursts a small shot and what it bursts into, the scatter shot
// that bursts on time whatever it hit, the blast fields' hits and re-arming, grazes that use
// nothing up, the bomb's throw by its charge, and the owner's hit ending a shot.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_shot_objects_test_local {

using namespace qolbey;

// Tests how single shots end, burst or live on, mostly without playing an attack. Each shot is
// made directly with CreateObject and advanced by UpdateAction alone, so no collision pass runs; a
// contact is imitated by writing hitResult and hitsLeft before the update that must react to it.
// What a burst leaves behind is counted by object id and part. Cases begin with Reset, which keeps
// one burst's pieces out of the next count.
class QolbeyShotObjects : public QolbeyFixture {
  protected:
    QolbeyObject* Make(std::int16_t id, float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            id, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
    static bool Alive(const CharacterObject* object) { return object->alive > 0; }
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* object : Objects(*fighter, id)) {
            if (object->part == part) ++n;
        }
        return n;
    }
};

TEST_F(QolbeyShotObjects, ASmallShotBurstsIntoSixSparksAndAFlash) {
    struct Case {
        const char* name;
        float y;
        std::int32_t result;
        int frames;  // frames flown before the burst
    };
    // A hit or the floor must burst the shot in its first update. The third case starts high and
    // has no contact, so only its age can end it.
    const Case cases[] = {
        {"a hit", 300.0f, kHitStaggered, 1},
        {"the floor", 0.0f, kHitNone, 1},
        {"its lifetime", 500.0f, kHitNone, 182},
    };
    for (const Case& c : cases) {
        Reset();
        QolbeyObject* shot = Make(kObjectShot, 600.0f, c.y, {-90.0f, 0.0f, 0.0f, 0.0f});
        shot->hitResult = c.result;
        int frames = 0;
        while (Alive(shot) && frames < 300) {
            shot->vx = shot->vy = 0.0f;
            // Renewed before each update because the counter climbs: it offsets a gain of 0.2 a
            // frame, so at counter 9 the value is -2.0. Without it the third shot would leave its
            // place before its lifetime was over.
            shot->params[1] = -0.2f * static_cast<float>(shot->counters[0] + 1);  // hover
            shot->UpdateAction();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(Count(kObjectShot, 7), 6u) << c.name;
        EXPECT_EQ(Count(kObjectShot, 8), 1u) << c.name;
    }
}

TEST_F(QolbeyShotObjects, OnlyAChargedFanShotHomes) {
    for (float homing : {0.0f, 0.5f}) {
        Reset();
        opponent->y = 400.0f;  // well above the shot's line
        // The last value is the homing, the most the shot may turn in one update.
        QolbeyObject* shot = Make(kObjectShot, 600.0f, 300.0f, {0.0f, 7.0f, 0.0f, homing});
        shot->UpdateAction();
        // Upward is negative here: from 0, one update gives -0.5 with homing and leaves 0 without
        // it.
        EXPECT_FLOAT_EQ(shot->params[0], -homing) << homing;  // turned up by at most 0.5
    }
}

TEST_F(QolbeyShotObjects, AScatterShotBurstsAtItsTenthFrameWhetherOrNotItHit) {
    for (std::int32_t result : {kHitNone, kHitStaggered}) {
        Reset();
        // The third value selects the part the shot starts in, here the scatter shot of part 3.
        QolbeyObject* shot = Make(kObjectShot, 600.0f, 300.0f, {0.0f, 0.0f, 3.0f});
        ASSERT_EQ(shot->part, 3);
        shot->hitResult = result;
        int frames = 0;
        while (Alive(shot) && frames < 30) {
            shot->UpdateAction();
            ++frames;
        }
        // The first update runs at time 0, so the one at time 10 is the eleventh, and a hit in
        // hand must not bring it forward.
        EXPECT_EQ(frames, 11) << result;  // the update at sequence time 10
        EXPECT_EQ(Count(kObjectShot, 7), 4u) << result;
        EXPECT_EQ(Count(kObjectShot, 8), 1u) << result << ": the flash, made by the fighter";
    }
}

// The field of a plain large shot hits three times, re-armed six frames after each contact;
// a charged one's five times, re-armed after eleven.
TEST_F(QolbeyShotObjects, BlastFieldsHitTheirCountAtTheirPace) {
    struct Case {
        float part;
        int hits;
        int gap;
    };
    // The gap is counted from contact to contact, so three hits give two gaps of 6 and five hits
    // give four gaps of 11.
    for (const Case& c : {Case{3.0f, 3, 6}, Case{4.0f, 5, 11}}) {
        Reset();
        QolbeyObject* field = Make(kObjectLargeShot, 600.0f, 300.0f, {0.0f, 0.0f, c.part});
        std::vector<int> contacts;
        for (int frame = 0; frame < 120 && Alive(field); ++frame) {
            // A contact needs a field with no result pending, a hit left and its frame at 0. The
            // update has to clear the result before the next one can count, which is the re-arming
            // measured here.
            if (field->hitResult == kHitNone && field->hitsLeft > 0 && field->frame == 0) {
                field->hitResult = kHitStaggered;  // what the collision pass does on contact
                --field->hitsLeft;
                contacts.push_back(frame);
            }
            field->UpdateAction();
        }
        ASSERT_EQ(contacts.size(), static_cast<std::size_t>(c.hits)) << c.part;
        for (std::size_t i = 1; i < contacts.size(); ++i) {
            EXPECT_EQ(contacts[i] - contacts[i - 1], c.gap) << c.part;
        }
        EXPECT_FALSE(Alive(field)) << c.part << ": it fades once its hits are used";
    }
}

TEST_F(QolbeyShotObjects, AGrazeUsesUpNeitherALargeShotNorAnAirShot) {
    for (std::int16_t id : {kObjectLargeShot, kObjectAirShot}) {
        Reset();
        QolbeyObject* shot = Make(id, 600.0f, 300.0f, {0.0f, 5.0f, 0.0f});
        shot->hitResult = kHitGrazed;
        // Leaves the shot as if the graze had taken its last hit; the update must give hits back
        // and clear the result, or the shot could not strike afterwards.
        shot->hitsLeft = 0;
        shot->UpdateAction();
        EXPECT_TRUE(Alive(shot)) << id;
        // Still in its first part, so it has not turned into a burst.
        EXPECT_EQ(shot->part, 0) << id;
        EXPECT_EQ(shot->hitResult, kHitNone) << id;
        EXPECT_GT(shot->hitsLeft, 0) << id;
    }
}

TEST_F(QolbeyShotObjects, TheBombsThrowGrowsWithItsCharge) {
    struct Case {
        float charge;
        float vx;
        float vy;
    };
    for (const Case& c :
         {Case{0.0f, 6.0f, 12.5f}, Case{0.5f, 9.0f, 15.5f}, Case{1.0f, 12.0f, 18.5f}}) {
        Reset();
        QolbeyObject* bomb = Make(kObjectBomb, 600.0f, 160.0f, {0.0f, c.charge, 0.0f});
        // The speed is set at creation, before any update. Both parts gain 6 times the charge: at
        // 0.5 that is 6 + 3 = 9 across and 12.5 + 3 = 15.5 up.
        EXPECT_FLOAT_EQ(bomb->vx, c.vx) << c.charge;
        EXPECT_FLOAT_EQ(bomb->vy, c.vy) << c.charge;
        bomb->UpdateAction();
        EXPECT_FLOAT_EQ(bomb->vy, c.vy - 0.85f) << c.charge << ": it falls by 0.85 a frame";
    }
}

TEST_F(QolbeyShotObjects, TheBombBurstsOnTheFloorThroughTheFighter) {
    QolbeyObject* bomb = Make(kObjectBomb, 600.0f, 1.0f, {0.0f, 0.0f, 0.0f});
    // Replaces the upward throw of 12.5, so that from a height of 1 the first update already
    // reaches the floor.
    bomb->vy = -5.0f;
    bomb->UpdateAction();  // moved onto the floor
    bomb->UpdateAction();
    EXPECT_FALSE(Alive(bomb));
    EXPECT_EQ(Count(kObjectBomb, 1), 1u) << "the blast field";
    EXPECT_EQ(Count(kObjectBomb, 2), 8u);
    EXPECT_EQ(Count(kObjectBomb, 3), 8u);
    EXPECT_EQ(Count(kObjectBomb, 4), 1u) << "the flash";
}

TEST_F(QolbeyShotObjects, TheOwnersHitEndsTheFlyingShots) {
    for (std::int16_t id : {kObjectShot, kObjectLargeShot, kObjectBomb}) {
        Reset();
        // High above the floor, slow and without a contact, so the owner's action is the only
        // reason to end.
        QolbeyObject* shot = Make(id, 600.0f, 300.0f, {0.0f, 1.0f, 0.0f, 0.0f});
        fighter->SetAction(50);
        shot->UpdateAction();
        EXPECT_FALSE(Alive(shot)) << id;
    }
}

}  // namespace qolbey_shot_objects_test_local
}  // namespace
