// Gorra's spells: the barrage's 61 seekers, the rush springing back, the push field's end,
// the aura spell's air form and the ground rush's pauses.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace gorra_spells_test_local {

using namespace gorra;

class GorraSpells : public SpellCardBench<GorraFixture> {};

// The barrage makes exactly 61 seekers, one every 3 ticks, then moves on to part 2.
TEST_F(GorraSpells, TheBarrageRainsSixtyOneSeekers) {
    HoldCard(208);
    fighter->SetAction(608);
    const auto made = RunWhileIn(608, -1, 600);
    EXPECT_EQ(Count(made, kObjectRainingSeeker), 61);
    for (const auto& m : made) {
        if (m.object.action != kObjectRainingSeeker) continue;
        EXPECT_GE(m.object.y, 900.0f);
        EXPECT_FLOAT_EQ(m.object.params[0], 45.0f);
    }
}

// The rush springs back (-10, 14) off a guard, a hit without stagger or a wall; a clean hit
// lets it run on.
TEST_F(GorraSpells, TheSpellRushSpringsBackFromAGuardOrAWall) {
    struct Case {
        const char* name;
        std::int32_t contact;
        float x;
        bool springs;
    };
    for (const Case& c : {Case{"guarded", 2, 480.0f, true}, Case{"no stagger", 7, 480.0f, true},
                          Case{"at the wall", 0, 1240.0f, true}, Case{"hit", 1, 480.0f, false}}) {
        Reset();
        fighter->x = c.x;
        opponent->x = c.x > 640.0f ? 200.0f : 800.0f;
        HoldCard(212);
        fighter->SetAction(612);
        for (int frame = 0; frame < 60 && fighter->part != 1; ++frame) RunFrame();
        ASSERT_EQ(fighter->part, 1) << c.name;
        fighter->hitResult = c.contact;
        RunFrame();
        EXPECT_EQ(fighter->part == 2, c.springs) << c.name;
        if (c.springs) {
            EXPECT_FLOAT_EQ(fighter->vx, -10.0f) << c.name;
        }
    }
}

// The push emitter pushes the opponent while the push timer runs and is removed once it
// drops below 1 or either fighter is knocked out.
TEST_F(GorraSpells, ThePushFieldEndsWithItsTimerOrAKnockOut) {
    struct Case {
        const char* name;
        std::int16_t timer;
        bool opponentOut;
        bool alive;
    };
    for (const Case& c : {Case{"running", 200, false, true}, Case{"run out", 0, false, false},
                          Case{"knocked out", 200, true, false}}) {
        Reset();
        fighter->pushTimer = 200;
        const float params[] = {0.0f, 0.0f, 0.0f};
        CharacterObject* emitter =
            fighter->CreateObject(kObjectPushField, 480.0f, 0.0f, 1, kLayerFront, params, 3);
        for (int frame = 0; frame < 20; ++frame) RunFrame();
        fighter->pushTimer = c.timer;
        if (c.opponentOut) opponent->hp = 0;
        RunFrame();
        EXPECT_EQ(emitter->alive != 0, c.alive) << c.name;
    }
}

// 611's aura takes its air form (1) whenever the fighter is off height 0.
TEST_F(GorraSpells, TheAuraSpellTakesItsAirFormOffTheGround) {
    for (const auto& [action, y, form] :
         {std::tuple<std::int16_t, float, float>{611, 0.0f, 0.0f}, {661, 200.0f, 1.0f}}) {
        Reset();
        HoldCard(211);
        fighter->y = y;
        fighter->SetAction(action);
        const auto made = RunWhileIn(action);
        ASSERT_EQ(Count(made, kObjectSpellAura), 1) << action;
        EXPECT_FLOAT_EQ(made.front().object.params[0], form) << action;
    }
}

// A ground rush that hits stands still while its pause counts 1-3 and runs on at 30 as the
// count reaches 4, until its 7 hits are spent.
TEST_F(GorraSpells, TheGroundRushPausesAtEachHit) {
    CharacterObject* rush =
        fighter->CreateObject(kObjectGroundRush, 100.0f, 100.0f, 1, kLayerFront, nullptr, 0);
    for (int frame = 0; frame < 40 && rush->part != 1; ++frame) RunFrame();
    ASSERT_EQ(rush->part, 1);
    rush->hitResult = 1;
    rush->hitsLeft = 6;
    int still = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const float x = rush->x;
        RunFrame();
        still += rush->x == x ? 1 : 0;
    }
    EXPECT_EQ(still, 3);
    rush->hitsLeft = 0;
    RunFrame();
    EXPECT_EQ(rush->part, 2);
}

// 603's chain reaches down from where the fighter leapt: a link every 75 while it is that
// high up, then the blast on the floor.
TEST_F(GorraSpells, TheChainReachesDownToTheFloorInStepsOfSeventyFive) {
    const float params[] = {0.0f, 0.0f, 9.0f};
    fighter->CreateObject(kObjectSpellBody, 600.0f, 200.0f, 1, kLayerFront, params, 3);
    StartTrace();
    for (int frame = 0; frame < 30; ++frame) RunFrame();
    std::vector<float> links;
    int blasts = 0;
    for (const TracedFrame& f : Trace(0)) {
        for (const TracedObject& o : f.created) {
            if (o.action != kObjectSpellBody) continue;
            if (o.params[2] == 9.0f) links.push_back(o.y);
            if (o.params[2] == 12.0f) {
                ++blasts;
                EXPECT_FLOAT_EQ(o.y, 0.0f);
            }
        }
    }
    EXPECT_EQ(links, (std::vector<float>{125.0f, 50.0f}));
    EXPECT_EQ(blasts, 1);
}

}  // namespace gorra_spells_test_local
}  // namespace
