// Orvane's normal attacks by what their text pins: the B fans (three bullets a volley, five
// when held, at most five volleys, the spirit paid once), the down B's volleys stepping
// forward, the air C's recoil and landing part, and the dash strikes' body effect.
#include <map>

#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_normals_test_local {

constexpr std::int16_t kBullet = 800;
constexpr std::int16_t kTurningShot = 801;
constexpr std::int16_t kStrikeEffect = 848;
constexpr int kButtonB = 1;

class OrvaneNormals : public OrvaneFixture {
  protected:
    // The bullets the fighter's actions made, frame by frame (frames without none left out).
    std::map<int, std::vector<TracedObject>> BulletsByFrame(int frames) {
        StartTrace();
        Run(frames);
        std::map<int, std::vector<TracedObject>> volleys;
        const auto& trace = Trace(0);
        for (int i = 0; i < static_cast<int>(trace.size()); ++i) {
            for (const TracedObject& o : trace[static_cast<std::size_t>(i)].created) {
                if (o.action == kBullet && o.params.at(2) != 3.0f) volleys[i].push_back(o);
            }
        }
        return volleys;
    }
};

TEST_F(OrvaneNormals, TheForwardBFiresFiveVolleysOfThreeOrFiveWhenHeld) {
    struct Case {
        const char* name;
        bool held;
        std::size_t perVolley;
    };
    for (const Case& c : {Case{"tapped", false, 3}, Case{"held", true, 5}}) {
        Reset();
        if (c.held) Script(0, 0, 0x20);  // B held through the charge frame
        fighter->SetAction(400);
        const auto volleys = BulletsByFrame(40);
        EXPECT_EQ(volleys.size(), 5u) << c.name;
        for (const auto& [frame, bullets] : volleys) {
            EXPECT_EQ(bullets.size(), c.perVolley) << c.name << " frame " << frame;
            EXPECT_FLOAT_EQ(bullets.front().params.at(1), 10.0f);
        }
        EXPECT_EQ(fighter->spirit, 1000 - 200) << c.name << ": one payment, not yet regained";
        EXPECT_EQ(fighter->hitResult, 1) << c.name;
    }
}

TEST_F(OrvaneNormals, TheDownBStepsItsVolleysForward) {
    fighter->SetAction(402);
    const auto volleys = BulletsByFrame(60);
    ASSERT_EQ(volleys.size(), 5u);
    float ahead = 20.0f;
    for (const auto& [frame, bullets] : volleys) {
        ASSERT_EQ(bullets.size(), 3u);
        EXPECT_FLOAT_EQ(bullets.front().x, fighter->x + ahead) << frame;
        EXPECT_FLOAT_EQ(bullets.front().y, -20.0f);
        EXPECT_FLOAT_EQ(bullets.front().params.at(2), 1.0f) << "out of the floor";
        ahead += 15.0f;
    }
}

TEST_F(OrvaneNormals, AnAirCPushesBackUpAndLandsInItsLandingPart) {
    fighter->y = 200.0f;
    fighter->SetAction(414);
    StartTrace();
    const int fired = RunUntil([this] { return fighter->vx < 0.0f; }, 30);
    ASSERT_GE(fired, 0);
    EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 7.5f);
    EXPECT_EQ(Objects(*fighter, kTurningShot).size(), 5u);
    EXPECT_EQ(fighter->spirit, 800);
    fighter->y = 0.0f;
    fighter->vy = -2.0f;
    RunFrame();
    EXPECT_EQ(fighter->action, 414);
    EXPECT_EQ(fighter->part, 1);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
}

// The strike effect rides with its attack and ends with it.
TEST_F(OrvaneNormals, TheStrikeEffectEndsWithItsAttack) {
    fighter->SetAction(408);
    const int made = RunUntil([this] { return !Objects(*fighter, kStrikeEffect).empty(); }, 10);
    ASSERT_GE(made, 0);
    RunFrame();
    EXPECT_EQ(Objects(*fighter, kStrikeEffect).size(), 1u);
    fighter->SetAction(0);
    fighter->objects->UpdateAll();
    EXPECT_TRUE(Objects(*fighter, kStrikeEffect).empty());
}

// A turning shot flies straight for its delay, turns and speeds up; a contact bursts it into
// one flash and eight sparks.
TEST_F(OrvaneNormals, ATurningShotTurnsAfterItsDelayAndBurstsOnContact) {
    const float params[] = {90.0f, 10.0f, 0.0f, 5.0f};
    CharacterObject* shot = fighter->CreateObject(kTurningShot, 600.0f, 200.0f, 1, 1, params, 4);
    // Part time 5 comes on its sixth frame.
    for (int i = 0; i < 6; ++i) fighter->objects->UpdateAll();
    EXPECT_EQ(shot->part, 1);
    EXPECT_FLOAT_EQ(shot->params[0], 0.0f);
    EXPECT_FLOAT_EQ(shot->params[1], 10.0f);
    fighter->objects->UpdateAll();
    EXPECT_FLOAT_EQ(shot->params[1], 11.0f) << "speeding up";
    shot->hitResult = 1;
    fighter->objects->UpdateAll();
    EXPECT_EQ(shot->part, 2);
    EXPECT_EQ(Objects(*fighter, kTurningShot).size(), 10u);
}

}  // namespace orvane_normals_test_local
}  // namespace
