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
        // High enough that the air streams play out before they land.
        if (action >= 404) fighter->y = 600.0f;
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
    const Case cases[] = {{400, false, 6},  {400, true, 10}, {401, false, 6}, {401, true, 10},
                          {402, false, 8},  {402, true, 8},  {404, false, 6}, {404, true, 10},
                          {405, false, 10}, {405, true, 10}, {406, false, 6}, {406, true, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Fire(c.action, c.held), c.bullets) << c.action << " held " << c.held;
        EXPECT_NE(fighter->action, c.action) << "played out";
    }
}

// Landing in a stream part moves to the recovery, which stands; played out in the air a
// stream part falls.
TEST_F(ZandowShots, AirStreamsLandIntoTheirRecoveryAndFallWhenPlayedOut) {
    for (const std::int16_t action : {404, 405, 406}) {
        Reset();
        fighter->y = 0.0f;
        fighter->airActionCount = 2;
        fighter->SetAction(action);
        fighter->vy = -3.0f;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->part, 2) << action;
        EXPECT_EQ(fighter->airActionCount, 0) << action;
        for (int i = 0; i < 60 && fighter->action == action; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->action, 0) << action;

        Reset();
        fighter->y = 1000.0f;
        fighter->SetAction(action);
        for (int i = 0; i < 200 && fighter->action == action; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->action, 9) << action;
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
