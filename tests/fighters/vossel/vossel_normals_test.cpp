// What Vossel's normal attacks do beyond their frames: the orb volley's shots and cost, the
// big orb's burst when fired again, the dash C's second hit.
#include <algorithm>

#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_normals_test_local {

constexpr std::int16_t kShotPart = 4;

class VosselNormals : public VosselFixture {
  protected:
    // The headings of the live shots of the orb family, lowest first.
    std::vector<float> ShotHeadings() {
        std::vector<float> headings;
        for (CharacterObject* o : Objects(*fighter, vossel::kObjectOrb)) {
            if (o->part == kShotPart) headings.push_back(o->Param(0));
        }
        std::sort(headings.begin(), headings.end());
        return headings;
    }
};

// The volley fires five shots 10 degrees apart about the aim, nine when held through its
// charge; either way the attack pays 200 spirit once.
TEST_F(VosselNormals, TheOrbVolleyFiresFiveShotsTenDegreesApartNineWhenCharged) {
    struct Case {
        const char* name;
        std::int16_t action;
        bool held;
        std::size_t shots;
    };
    const Case cases[] = {
        {"tapped", 400, false, 5}, {"held", 400, true, 9},     {"crouched", 402, false, 5},
        {"air", 404, false, 5},    {"air held", 406, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const ActionRun run = RunAction(
            c.action, {.button = kButtonB, .held = c.held, .air = c.action >= 404, .limit = 200});
        for (int k = 0; k < 12; ++k) RunFrame();  // the last shots leave the hand
        const std::vector<float> headings = ShotHeadings();
        ASSERT_EQ(headings.size(), c.shots);
        for (std::size_t k = 1; k < headings.size(); ++k) {
            EXPECT_NEAR(headings[k] - headings[k - 1], 10.0f, 0.001f);
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.Only(vossel::kObjectOrb).size(), 1u) << "one orb at the hand";
    }
}

// A volley let go of before its shot leaves its orb to fade without firing.
TEST_F(VosselNormals, AVolleyInterruptedBeforeItsShotFiresNothing) {
    fighter->SetAction(400);
    for (int k = 0; k < 4; ++k) RunFrame();
    fighter->SetAction(vossel::kStand);
    for (int k = 0; k < 30; ++k) RunFrame();
    EXPECT_TRUE(ShotHeadings().empty());
}

TEST_F(VosselNormals, ABigOrbFiredAgainMakesThePreviousOneBurst) {
    RunAction(401);
    CharacterObject* first = nullptr;
    for (CharacterObject* o : Objects(*fighter, vossel::kObjectBigOrb)) {
        if (o->part == 0) first = o;
    }
    ASSERT_NE(first, nullptr);
    // Started by the input step, as a player starts it: the orb sees its first tick.
    fighter->spirit = 1000;
    fighter->stickX = fighter->facing;
    fighter->heldCounts[kButtonB] = 2;
    RunFrame();
    ASSERT_EQ(fighter->action, 401);
    ASSERT_TRUE(StillLive(first, vossel::kObjectBigOrb));
    EXPECT_EQ(first->part, 1) << "the earlier orb bursts as the next one is started";
}

TEST_F(VosselNormals, TheDashCArmsASecondHit) {
    fighter->SetAction(418);
    EXPECT_EQ(fighter->hitsLeft, 2);
    while (fighter->action == 418 && !(fighter->part == 1 && fighter->frame == 6)) {
        fighter->hitResult = 1;  // as if the first hit had landed
        RunFrame();
    }
    EXPECT_EQ(fighter->hitResult, 0);
    EXPECT_EQ(fighter->hitsLeft, 1);
}

}  // namespace vossel_normals_test_local
}  // namespace
