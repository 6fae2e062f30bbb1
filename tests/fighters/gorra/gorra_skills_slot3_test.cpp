// Gorra's slot 3 by level and its orbs: the seekers' count, the orb count the rising orbs
// feed (never past 20) and the rain that spends it.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_skills_slot3_test_local {

using namespace gorra;

class GorraSkillsSlot3 : public GorraFixture {};

// Six seekers at levels 0-1, eight, ten and twelve at levels 2-4, from behind the fighter's
// edge of the stage, paid once.
TEST_F(GorraSkillsSlot3, TheSeekersComeByLevelFromTheEdgeBehind) {
    const int want[] = {6, 6, 8, 10, 12};
    for (int level = 0; level <= 4; ++level) {
        Reset();
        SetLevel(3, level);
        fighter->SetAction(560);
        const std::int32_t spirit = fighter->spirit;
        const auto made = RunWhileIn(560, -1, 200);
        EXPECT_EQ(Count(made, kObjectSeeker), want[level]) << level;
        EXPECT_FLOAT_EQ(made.front().object.x, -100.0f) << level;
        EXPECT_EQ(spirit - fighter->spirit, kShotSpirit) << level;
    }
}

// A seeker struck down (HP below 0) drops into its fall: at rest while it was closing in,
// at a tenth of its speed while it dived; HP 0 keeps it going.
TEST_F(GorraSkillsSlot3, ASeekerStruckDownFallsAway) {
    struct Case {
        const char* name;
        std::int16_t part;
        std::int32_t hp;
        std::int16_t wantPart;
        float wantVx;
    };
    for (const Case& c :
         {Case{"closing in, struck", 0, -1, 2, 0.0f}, Case{"diving, struck", 1, -1, 2, 3.0f},
          Case{"closing in, HP 0", 0, 0, 0, -1.0f}}) {
        Reset();
        const float params[] = {900.0f, 400.0f, static_cast<float>(c.part)};
        CharacterObject* seeker =
            fighter->CreateObject(kObjectSeeker, 600.0f, 400.0f, 1, kLayerFront, params, 3);
        RunFrame();
        seeker->vx = 30.0f;
        seeker->vy = -30.0f;
        seeker->hp = c.hp;
        RunFrame();
        EXPECT_EQ(seeker->part, c.wantPart) << c.name;
        if (c.wantVx >= 0.0f) {
            EXPECT_FLOAT_EQ(seeker->vx, c.wantVx) << c.name;
        }
    }
}

// A rising orb that passes 720 adds one to the orb count, which stops at 20.
TEST_F(GorraSkillsSlot3, ARisingOrbFeedsTheOrbCountUpToTwenty) {
    for (const auto& [before, after] :
         {std::pair<std::int16_t, std::int16_t>{0, 1}, {19, 20}, {20, 20}}) {
        Reset();
        fighter->orbCount = before;
        const float params[] = {-90.0f, 35.0f, 1.0f};
        fighter->CreateObject(kObjectOrb, 600.0f, 700.0f, 1, kLayerFront, params, 3);
        for (int frame = 0; frame < 3; ++frame) RunFrame();
        EXPECT_EQ(fighter->orbCount, after) << before;
    }
}

// The rain's emitter drops one orb for each orb gathered, then ends; a hit on Gorra scatters
// what is left.
TEST_F(GorraSkillsSlot3, TheRainSpendsTheOrbsGathered) {
    fighter->orbCount = 3;
    const float params[] = {0.0f, 0.0f, 5.0f};
    CharacterObject* rain =
        fighter->CreateObject(kObjectOrb, 800.0f, 0.0f, 1, kLayerFront, params, 3);
    int dropped = 0;
    StartTrace();
    for (int frame = 0; frame < 20; ++frame) {
        RunFrame();
        for (const TracedObject& o : Trace(0).back().created) {
            dropped += o.action == kObjectOrb && o.params[2] == 3.0f ? 1 : 0;
        }
    }
    EXPECT_EQ(dropped, 3);
    EXPECT_EQ(fighter->orbCount, 0);
    EXPECT_EQ(rain->alive, 0);
}

}  // namespace gorra_skills_slot3_test_local
}  // namespace
