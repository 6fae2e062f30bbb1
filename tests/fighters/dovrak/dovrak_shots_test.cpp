// The normals' shots: the bullet 800 bursts into six fragments on contact or when its frame
// has run 25 ticks; the homing bullet 801 slows to 2 after a contact and keeps flying.
#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_shots_test_local {

constexpr std::int16_t kBullet = 800;
constexpr std::int16_t kHoming = 801;

class DovrakShots : public DovrakFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float speed) {
        const float params[] = {0.0f, speed, 0.0f};
        return fighter->CreateObject(id, 300.0f, 200.0f, 1, 1, params, 3);
    }
    std::size_t FragmentsInPart(std::int16_t part) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, kBullet)) count += o->part == part ? 1 : 0;
        return count;
    }
};

TEST_F(DovrakShots, ABulletBurstsIntoSixFragmentsOnContactOrByItsTimer) {
    for (const bool contact : {true, false}) {
        SCOPED_TRACE(contact ? "contact" : "timer");
        Reset();
        CharacterObject* bullet = Make(kBullet, 1.0f);
        if (contact) bullet->hitResult = 1;
        int frames = 0;
        while (frames < 40 && FragmentsInPart(2) == 0) {
            fighter->objects->UpdateAll();
            ++frames;
        }
        EXPECT_EQ(FragmentsInPart(0), 0u) << "the bullet is gone";
        EXPECT_EQ(FragmentsInPart(2), 3u);
        EXPECT_EQ(FragmentsInPart(3), 3u);
        // By the timer: the frame after its 25th tick.
        EXPECT_EQ(frames, contact ? 1 : 26);
    }
}

TEST_F(DovrakShots, AHomingBulletFliesOnSlowlyAfterAContact) {
    CharacterObject* bullet = Make(kHoming, 12.0f);
    fighter->objects->UpdateAll();
    bullet->hitResult = 1;
    bullet->hitsLeft = 5;
    for (int frame = 0; frame < 3; ++frame) {
        fighter->objects->UpdateAll();
        EXPECT_FLOAT_EQ(bullet->params[1], 2.5f) << "frame " << frame;
    }
    EXPECT_EQ(bullet->hitResult, 0) << "armed again in the third frame";
    EXPECT_EQ(Objects(*fighter, kHoming).size(), 1u);
}

}  // namespace dovrak_shots_test_local
}  // namespace
