// Vossel's sun 600/650: declared with a 60-frame freeze and the band of thirteen objects 970
// across the screen, the sun 850 thrown from the hand (the air form hopping back), and the
// sun's six hits as it grows and speeds up.
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_sun_spell_test_local {

constexpr float kSunPart = 7.0f;
constexpr float kFlashPart = 6.0f;

class VosselSunSpell : public VosselFixture {};

TEST_F(VosselSunSpell, TheSunIsThrownFromTheHandAfterTheBand) {
    struct Case {
        std::int16_t action;
        bool air;
        float sunAhead, flashAhead, angle;
        float hopBack;  // how far the throw's frame moved the fighter back after the throw
    };
    const Case cases[] = {{600, false, 85.0f, 23.0f, 0.0f, 0.0f},
                          {650, true, 51.0f, 51.0f, 45.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        fighter->hand = {{200, 1, {}}, {200, 1, {}}};
        fighter->handCount = 2;
        const ActionRun run = RunAction(c.action, {.air = c.air, .limit = 900});
        const auto band = run.Only(vossel::kObjectBand);
        ASSERT_EQ(band.size(), 13u);
        for (const MadeObject& piece : band) {
            EXPECT_EQ(piece.facing, 1) << "stage coordinates";
            EXPECT_EQ(piece.params.size(), 4u);
        }
        EXPECT_EQ(band[12].params, (std::vector<float>{240.0f, 1.0f, 6.0f, 120.0f}));
        std::vector<MadeObject> suns;
        for (const MadeObject& m : run.Only(vossel::kObjectSpellSun)) {
            if (m.params[2] == kSunPart || m.params[2] == kFlashPart) suns.push_back(m);
        }
        ASSERT_EQ(suns.size(), 2u);
        EXPECT_EQ(suns[0].params, (std::vector<float>{c.angle, 0.0f, kSunPart}));
        EXPECT_FLOAT_EQ(suns[0].x, suns[0].fighterX + c.hopBack + c.sunAhead);
        EXPECT_EQ(suns[1].params, (std::vector<float>{c.angle, 0.0f, kFlashPart}));
        EXPECT_FLOAT_EQ(suns[1].x, suns[1].fighterX + c.hopBack + c.flashAhead);
        EXPECT_EQ(suns[0].fighterPart, 2);
        EXPECT_EQ(suns[0].fighterFrame, 1);
        EXPECT_EQ(run.ending, c.air ? vossel::kFall : vossel::kStand);
    }
}

// The sun hurts six times, one hit per 5 frames, growing and speeding up by half a unit a
// frame; spent, it slows and fades.
TEST_F(VosselSunSpell, TheSunHitsSixTimesOncePerFiveFrames) {
    const float params[] = {0.0f, 0.0f, kSunPart};
    auto* sun = static_cast<VosselObject*>(
        fighter->CreateObject(vossel::kObjectSpellSun, 600.0f, 136.0f, 1, 1, params, 3));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->hitsLeft, 6);
    RunFrame();
    const float speed = sun->params[1];
    const float scale = sun->scaleX;
    RunFrame();
    EXPECT_FLOAT_EQ(sun->params[1], speed + 0.5f);
    EXPECT_GT(sun->scaleX, scale);
    sun->hitResult = 1;
    int frames = 0;
    while (sun->hitResult != 0 && frames < 20) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    sun->hitsLeft = 0;
    const float before = sun->params[1];
    RunFrame();
    EXPECT_LT(sun->params[1], before) << "spent, it slows";
}

// The band's pieces run through the freeze on the screen; its timer hums every 60 frames and
// ends at 120.
TEST_F(VosselSunSpell, TheBandRunsThroughTheFreezeOnTheScreen) {
    const float timer[] = {240.0f, 1.0f, 6.0f, 120.0f};
    auto* hum = static_cast<VosselObject*>(
        fighter->CreateObject(vossel::kObjectBand, 960.0f, 240.0f, 1, 1, timer, 4));
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->screenSpace);
    EXPECT_EQ(hum->freezeExempt, 1);
    int frames = 0;
    while (!Objects(*fighter, vossel::kObjectBand).empty() && frames < 200) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 121);
}

}  // namespace vossel_sun_spell_test_local
}  // namespace
