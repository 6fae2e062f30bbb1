// Wirrac's skills and spells by the numbers their text gives: the ground wave's pair of
// waves (speeds, facings, where), what it costs and what its level lengthens, its air form
// landing before it sends them; the beam emitter; the wave spell's pair of long waves; the
// ground shock's strikes; the armour spell's 900 frames and its aura.
#include <algorithm>

#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_skills_test_local {

class WirracSkills : public WirracFixture {};

constexpr float kStartX = 480.0f;

TEST_F(WirracSkills, TheGroundWaveSendsAPairBothWaysAtItsFrameTen) {
    struct Case {
        std::int16_t action;
        bool air;
        float speed;
    };
    const Case cases[] = {
        {500, false, 15.0f}, {501, false, 30.0f}, {502, true, 15.0f}, {503, true, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        // In the air it starts low enough to send the waves before it lands.
        if (c.air) fighter->gravity = 0.0f;
        const ActionRun run = RunAction(c.action, {.air = c.air});
        std::vector<MadeObject> waves;
        for (const MadeObject& m : run.Only(810)) {
            if (m.part == 0) waves.push_back(m);
        }
        ASSERT_EQ(waves.size(), 2u);
        EXPECT_EQ(waves[0].facing, 1);
        EXPECT_EQ(waves[1].facing, -1);
        for (const MadeObject& wave : waves) {
            EXPECT_EQ(wave.params, (std::vector<float>{0.0f, c.speed, 0.0f}));
            EXPECT_FLOAT_EQ(wave.x, kStartX);
            EXPECT_FLOAT_EQ(wave.y, 0.0f) << "along the floor, also from the air";
            EXPECT_EQ(wave.fighterFrame, 10);
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// The air form that lands before its frame 10 (here pushed down just over the floor) sends
// nothing and costs nothing.
TEST_F(WirracSkills, TheAirWaveLandingEarlySendsNothing) {
    fighter->y = 20.0f;
    fighter->SetAction(502);
    fighter->vy = -5.0f;
    fighter->gravity = 0.7f;
    const std::int32_t spirit = fighter->spirit;
    const int landed = RunUntil([&] { return fighter->part == 1; }, 40);
    ASSERT_GT(landed, 0);
    EXPECT_LT(landed, 20) << "landed before frame 10";
    RunUntil([&] { return fighter->action != 502; }, 100);
    EXPECT_TRUE(Objects(*fighter, 810).empty());
    EXPECT_EQ(fighter->spirit, spirit);
}

// A wave runs 20 ticks, 25 from level 2 and 35 at level 4, throwing up the floor every
// fifth tick (its first tick included).
TEST_F(WirracSkills, TheWaveRunsLongerByLevel) {
    struct Case {
        int level;
        int ticks;
    };
    for (const Case c : {Case{0, 20}, Case{1, 20}, Case{2, 25}, Case{3, 25}, Case{4, 35}}) {
        SCOPED_TRACE(c.level);
        Reset();
        SetLevel(0, c.level);
        const float params[] = {0.0f, 15.0f, 0.0f};
        CharacterObject* wave = fighter->CreateObject(810, 300.0f, 0.0f, 1, 1, params, 3);
        int impacts = 0;
        int lived = 0;
        std::vector<CharacterObject*> seen;
        while (wave->alive && lived < 100) {
            fighter->objects->UpdateAll();
            ++lived;
            std::vector<CharacterObject*> now;
            for (CharacterObject* o : Objects(*fighter, 810)) {
                if (o->part != 6) continue;
                now.push_back(o);
                if (std::find(seen.begin(), seen.end(), o) == seen.end()) ++impacts;
            }
            seen = now;
        }
        EXPECT_EQ(lived, c.ticks + 1);
        EXPECT_EQ(impacts, c.ticks / 5);
    }
}

// The emitter goes out at 0:8 from (70, 115), its reach 3 (10 for the C form); the fighter
// fires 30 ticks in part 1 and 30 more in part 2 below level 3 of card 102.
TEST_F(WirracSkills, TheBeamEmitterGoesOutAtFrameEightAndItsLevelCutsTheFiring) {
    struct Case {
        std::int16_t action;
        int level;
        float reach;
        std::vector<std::int16_t> parts;
    };
    const Case cases[] = {{540, 0, 3.0f, {0, 1, 2, 3, 4}},
                          {541, 2, 10.0f, {0, 1, 2, 3, 4}},
                          {540, 3, 3.0f, {0, 1, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        Reset();
        SetLevel(2, c.level);
        const ActionRun run = RunAction(c.action);
        std::vector<MadeObject> emitters;
        for (const MadeObject& m : run.Only(820)) {
            if (m.part == 3) emitters.push_back(m);
        }
        ASSERT_EQ(emitters.size(), 1u);
        EXPECT_EQ(emitters[0].params, (std::vector<float>{-10.0f, 20.0f, 3.0f, c.reach}));
        EXPECT_FLOAT_EQ(emitters[0].x, kStartX + 70.0f);
        EXPECT_FLOAT_EQ(emitters[0].y, 115.0f);
        EXPECT_EQ(emitters[0].fighterFrame, 8);
        EXPECT_EQ(run.parts, c.parts);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// Stopped, the emitter sweeps pairs of beams every second tick from 5 degrees up to 180: 18
// degrees apart (10 pairs), 12 from level 1 (15 pairs), the wider beams of part 5 at level 4.
TEST_F(WirracSkills, TheEmitterSweepsPairsOfBeamsByLevel) {
    struct Case {
        int level;
        int beams;
        std::int16_t beamPart;
    };
    for (const Case c : {Case{0, 20, 1}, Case{1, 30, 1}, Case{4, 30, 5}}) {
        SCOPED_TRACE(c.level);
        Reset();
        SetLevel(2, c.level);
        fighter->SetAction(540);
        const float params[] = {-10.0f, 20.0f, 3.0f, 3.0f};
        fighter->CreateObject(820, fighter->x + 70.0f, 115.0f, 1, 1, params, 4);
        std::vector<CharacterObject*> seen;
        int beams = 0;
        for (int tick = 0; tick < 60; ++tick) {
            fighter->objects->UpdateAll();
            for (CharacterObject* o : Objects(*fighter, 820)) {
                if (o->part != c.beamPart) continue;
                if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
                seen.push_back(o);
                ++beams;
            }
        }
        EXPECT_EQ(beams, c.beams);
    }
}

// 600 sends a long wave each way at its frame 10, two frames after it declares.
TEST_F(WirracSkills, TheWaveSpellSendsALongWaveEachWayAtFrameTen) {
    fighter->hand.assign(3, {200, 1, {}});
    fighter->handCount = 3;
    const ActionRun run = RunAction(600);
    std::vector<MadeObject> waves;
    for (const MadeObject& m : run.Only(850)) {
        if (m.part == 0) waves.push_back(m);
    }
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0].facing, 1);
    EXPECT_EQ(waves[1].facing, -1);
    for (const MadeObject& wave : waves) {
        EXPECT_EQ(wave.params, (std::vector<float>{0.0f, 10.0f, 0.0f}));
        EXPECT_EQ(wave.fighterFrame, 10);
    }
}

// The ground shock strikes under an opponent standing on the floor at 420, 430, ..., 510
// and once more, heavier, at 520, where it ends; a knock-out ends it at once.
TEST_F(WirracSkills, TheGroundShockStrikesElevenTimesAndEndsAtItsTick520) {
    for (const bool knockedOut : {false, true}) {
        SCOPED_TRACE(knockedOut ? "knocked out" : "standing");
        Reset();
        opponent->x = 800.0f;
        const float params[] = {0.0f, 10.0f, 0.0f};
        CharacterObject* shock = fighter->CreateObject(853, fighter->x, 0.0f, 1, 1, params, 3);
        if (knockedOut) opponent->hp = 0;
        int impacts = 0;
        int heavy = 0;
        int lived = 0;
        // An impact lasts three ticks: one not there the tick before is a new one.
        std::vector<CharacterObject*> before;
        while (shock->alive && shock->action == 853 && shock->part == 0 && lived < 600) {
            fighter->objects->UpdateAll();
            ++lived;
            std::vector<CharacterObject*> now;
            for (CharacterObject* o : Objects(*fighter, 853)) {
                if (o->part != 6 && o->part != 7) continue;
                now.push_back(o);
                if (std::find(before.begin(), before.end(), o) != before.end()) continue;
                ++(o->part == 6 ? impacts : heavy);
                EXPECT_FLOAT_EQ(o->x, 800.0f);
            }
            before = now;
        }
        EXPECT_EQ(lived, knockedOut ? 1 : 521);
        EXPECT_EQ(impacts, knockedOut ? 0 : 10);
        EXPECT_EQ(heavy, knockedOut ? 0 : 1);
    }
}

// 606 renews 900 frames of armour every tick from its part 1 on; the aura lasts as long as
// the armour does.
TEST_F(WirracSkills, TheArmourSpellGivesNineHundredFramesAndItsAuraLastsAsLong) {
    fighter->hand.assign(3, {206, 1, {}});
    fighter->handCount = 3;
    const ActionRun run = RunAction(606);
    EXPECT_EQ(run.parts, (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(fighter->armourStateTimer, 899) << "renewed to 900, then the frame it ended";
    ASSERT_EQ(run.Only(856).size(), 15u) << "twelve dust, the aura and two flashes";
    fighter->armourStateTimer = 1;
    RunFrame();
    RunFrame();
    for (CharacterObject* o : Objects(*fighter, 856)) EXPECT_NE(o->part, 0) << "the aura ended";
}

}  // namespace wirrac_skills_test_local
}  // namespace
