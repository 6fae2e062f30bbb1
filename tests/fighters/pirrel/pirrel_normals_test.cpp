// Pirrel's shooting normals: the volleys and fans by hold and by mirror image, the first shot
// paying the spirit and counting as contact, the aim's clamp and spread; the vanishing
// forward A released or held, and the burst 412 bound to each image.
#include <gtest/gtest.h>

#include "pirrel_fixture.h"

namespace {
namespace pirrel_normals_test_local {

using namespace pirrel;

class PirrelNormalsTest : public PirrelFixture {
  protected:
    // The shots and flashes the fighter's action fired with `images` mirror images (the
    // sparks their flashes throw left out).
    std::size_t Shots(std::int16_t action, std::int16_t id, int button, bool held, bool air,
                      std::int16_t images) {
        Reset();
        KeepImages(images);
        std::size_t fired = 0;
        for (const MadeObject& o : RunAction(action, {button, held, air}).Only(id)) {
            if (o.part != 2 && o.part != 3) ++fired;
        }
        return fired;
    }
    // The hold keeps the images; the one behind only comes at the mirror field's level 3.
    void KeepImages(std::int16_t images) {
        fighter->mirrorCount = images;
        fighter->mirrorHold = images ? 1000 : 0;
        fighter->effectiveSkillLevels[kMirrorFieldIndex] = images == 2 ? 4 : 0;
    }
};

// A B volley makes 2 bullets, 2 more per image: three volleys tapped, five held.
TEST_F(PirrelNormalsTest, VolleysByHoldAndByImage) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        std::int16_t images;
        std::size_t bullets;
    };
    for (const Case& c : {Case{400, false, false, 0, 6}, Case{400, false, true, 0, 10},
                          Case{401, false, false, 1, 12}, Case{402, false, true, 2, 30},
                          Case{404, true, false, 0, 6}, Case{406, true, true, 1, 20}}) {
        EXPECT_EQ(Shots(c.action, kObjectBullet, kPirrelButtonB, c.held, c.air, c.images),
                  c.bullets)
            << c.action << (c.held ? " held" : "") << " images " << c.images;
    }
}

// A C shot makes the shot and its glow (2 per image more); the fan five and a closing shot
// (6 per image more).
TEST_F(PirrelNormalsTest, ShotsAndFansByHoldAndByImage) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        std::int16_t images;
        std::size_t shots;
    };
    for (const Case& c : {Case{410, false, false, 0, 2}, Case{410, false, true, 0, 6},
                          Case{411, false, true, 1, 12}, Case{414, true, true, 2, 18},
                          Case{416, true, false, 2, 6}}) {
        EXPECT_EQ(Shots(c.action, kObjectRisingShot, kPirrelButtonC, c.held, c.air, c.images),
                  c.shots)
            << c.action << (c.held ? " held" : "") << " images " << c.images;
    }
}

// The first volley pays 200 spirit and counts as contact; the B aim straight up clamps to
// -20 and spreads by -4..4; 402 shoots straight ahead within -4..4.
TEST_F(PirrelNormalsTest, TheFirstVolleyPaysAndTheAimClamps) {
    opponent->x = fighter->x;
    opponent->y = 600.0f;
    const std::int32_t spirit = fighter->spirit;
    fighter->SetAction(400);
    for (int i = 0; i < 6 && fighter->hitResult == 0; ++i) RunFrame();
    EXPECT_EQ(fighter->hitResult, 1);
    EXPECT_EQ(spirit - fighter->spirit, 200);
    EXPECT_GE(fighter->actionValues[2], -24.0f);
    EXPECT_LE(fighter->actionValues[2], -16.0f);
    Reset();
    opponent->y = 600.0f;
    for (const MadeObject& o : RunAction(402).Only(kObjectBullet)) {
        if (o.part != 0) continue;
        EXPECT_GE(o.params[0], -4.0f);
        EXPECT_LE(o.params[0], 4.0f);
    }
}

// 302 released before part 1 vanishes (a still image, the alpha level 0) and is thrown back
// for a frame; held, it goes to part 3 and stays visible.
TEST_F(PirrelNormalsTest, TheForwardStepVanishesOnlyWhenReleased) {
    for (const bool held : {false, true}) {
        Reset();
        const float start = fighter->x;
        fighter->SetAction(302);
        int frames = 0;
        while (fighter->part == 0 && frames++ < 60) {
            fighter->heldCounts[kPirrelButtonA] = held ? frames + 1 : 0;
            RunFrame();
        }
        if (held) {
            EXPECT_EQ(fighter->part, 3);
            EXPECT_TRUE(Live(kObjectStillImage).empty());
        } else {
            EXPECT_EQ(fighter->part, 1);
            EXPECT_EQ(Live(kObjectStillImage).size(), 1u);
            EXPECT_EQ(fighter->alphaLevel, 0);
            EXPECT_LE(fighter->x, start - 200.0f) << "thrown back unseen";
        }
    }
}

// 412 binds one shot to the fighter and one to each image, at the image's distance.
TEST_F(PirrelNormalsTest, TheBurstBindsAShotToEachImage) {
    KeepImages(2);
    const std::vector<MadeObject> shots = RunAction(412).Only(kObjectBoundShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FLOAT_EQ(shots[0].params[0], 0.0f);
    EXPECT_FLOAT_EQ(shots[1].params[0], kMirrorOffset);
    EXPECT_FLOAT_EQ(shots[2].params[0], -kMirrorOffset);
    EXPECT_EQ(shots[1].part, 4);
}

}  // namespace pirrel_normals_test_local
}  // namespace
