// The B streams: how many bullets each part fires, the spirit they cost, and the bullet's
// bounce and its ends.
#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

namespace {
namespace zandow_shots_test_local {

using namespace zandow;

class ZandowShots : public ZandowFixture {
  protected:
    // Plays the stream with B held or not; the bullets fired.
    std::size_t Fire(std::int16_t action, bool held) {
        Reset();
        fighter->SetAction(action);
        std::size_t most = 0;
        for (int i = 0; i < 120 && fighter->action == action; ++i) {
            // Held past the first frames: a count of 3 is no new press.
            fighter->heldCounts[kZandowButtonB] = held ? 3 : 0;
            RunFrame();
            most = std::max(most, Objects(*fighter, kObjectBullet).size());
        }
        return most;
    }
};

TEST_F(ZandowShots, EachStreamFiresItsCountOnce) {
    struct Case {
        std::int16_t action;
        bool held;
        std::size_t bullets;
    };
    const Case cases[] = {{400, false, 6}, {400, true, 10}, {401, false, 6},
                          {401, true, 10}, {402, false, 8}, {402, true, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(Fire(c.action, c.held), c.bullets) << c.action << " held " << c.held;
        EXPECT_NE(fighter->action, c.action) << "played out";
    }
}

TEST_F(ZandowShots, StreamCostsTwoHundredSpiritAtTheAimFrame) {
    fighter->SetAction(400);
    const std::int32_t spirit = fighter->spirit;
    for (int i = 0; i < 30 && Objects(*fighter, kObjectBullet).empty(); ++i) RunFrame();
    EXPECT_EQ(fighter->spirit, spirit - 200);
}

TEST_F(ZandowShots, BulletBouncesOnContactAndEndsOnTheOwnersHitOrResultFive) {
    struct Case {
        const char* name;
        std::int32_t result;
        bool ownerHit;
        bool alive;
        std::int16_t frame;
    };
    const Case cases[] = {{"flying", 0, false, true, 0},
                          {"contact bounces", 1, false, true, 1},
                          {"result 5 ends it", 5, false, false, 0},
                          {"owner hit ends it", 0, true, false, 0}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(400);
        for (int i = 0; i < 30 && Objects(*fighter, kObjectBullet).empty(); ++i) RunFrame();
        auto bullets = Objects(*fighter, kObjectBullet);
        ASSERT_FALSE(bullets.empty()) << c.name;
        CharacterObject* bullet = bullets.front();
        const float vx = bullet->vx;
        bullet->hitResult = c.result;
        if (c.ownerHit) fighter->SetAction(50);
        bullet->UpdateAction();
        bullets = Objects(*fighter, kObjectBullet);
        const bool alive = std::find(bullets.begin(), bullets.end(), bullet) != bullets.end();
        EXPECT_EQ(alive, c.alive) << c.name;
        if (!c.alive) continue;
        EXPECT_EQ(bullet->frame, c.frame) << c.name;
        if (c.result == 1) {
            EXPECT_LT(bullet->vx, 0.0f) << c.name;
            EXPECT_NEAR(bullet->vx, -0.5f * vx, 0.2f) << c.name;
            EXPECT_GE(bullet->vy, 5.0f) << c.name;
        }
    }
}

}  // namespace zandow_shots_test_local
}  // namespace
