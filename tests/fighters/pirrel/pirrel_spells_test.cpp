// Pirrel's spell cards 602-611: the objects each makes (the bomb ring's staggered fuses, ten
// discs, sixteen shields), the aura's fourth use bursting, the orbs burning a struck
// opponent's cards (not a story opponent's), and the veil that never drains below 2.
#include <gtest/gtest.h>

#include <map>

#include "battle/player_settings.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_spells_test_local {

using namespace pirrel;

class PirrelSpellsTest : public PirrelFixture {};

TEST_F(PirrelSpellsTest, EachSpawningSpellMakesItsObjectsTheLastOneApart) {
    struct Case {
        std::int16_t action;
        bool air;
        std::int16_t object;
        std::size_t count;
        std::size_t param;             // the parameter told apart
        std::map<float, int> byParam;  // how many carry each value of it
    };
    const Case cases[] = {
        {602, false, kObjectTimedBomb, 18, 3, {{5.0f, 6}, {20.0f, 6}, {35.0f, 6}}},
        {652, true, kObjectTimedBomb, 18, 3, {{5.0f, 6}, {20.0f, 6}, {35.0f, 6}}},
        {603, false, kObjectDiscStream, 10, 2, {{0.0f, 9}, {3.0f, 1}}},
        {605, false, kObjectShield, 16, 2, {{0.0f, 15}, {1.0f, 1}}},
        {655, true, kObjectShield, 16, 2, {{0.0f, 15}, {1.0f, 1}}},
    };
    for (const Case& c : cases) {
        Reset();
        const ActionRun run = RunAction(c.action, {-1, false, c.air, 600});
        SCOPED_TRACE(c.action);
        // The spell's own objects, not the satellites the discs bring.
        std::map<float, int> byParam;
        std::size_t count = 0;
        for (const MadeObject& m : run.Only(c.object)) {
            if (c.object == kObjectDiscStream && m.params[1] == 0.0f) continue;
            ++count;
            ++byParam[m.params[c.param]];
        }
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(byParam, c.byParam);
    }
}

TEST_F(PirrelSpellsTest, TheFourthAuraInARowBurstsIntoAHardLanding) {
    for (const int level : {2, 3}) {
        Reset();
        fighter->auraLevel = level;
        const ActionRun run = RunAction(609, {-1, false, false, 600});
        SCOPED_TRACE(level);
        if (level < 3) {
            EXPECT_EQ(fighter->auraLevel, level + 1);
            EXPECT_EQ(run.ending, kStand);
        } else {
            EXPECT_EQ(fighter->auraLevel, 0);
            EXPECT_EQ(run.ending, 97);
            bool shell = false;
            for (const MadeObject& m : run.Only(kObjectAura)) shell = shell || m.params[2] == 6.0f;
            EXPECT_TRUE(shell) << "the burst shell 859 part 6";
        }
    }
}

// An orb of 606 bursts 30 ticks after it appears; one that struck burns card gauge and seals
// the cards for 360 ticks, unless the opponent is a story opponent.
TEST_F(PirrelSpellsTest, ABurstingOrbBurnsAStruckOpponentsCards) {
    struct Case {
        const char* name;
        std::int32_t result;
        ControllerKind kind;
        bool burns;
        std::int16_t lockAfter;
    };
    const Case cases[] = {
        {"struck", kHitStaggered, kControllerHuman, true, 360},
        {"never struck", kHitNone, kControllerHuman, false, 0},
        {"struck a story opponent", kHitStaggered, kControllerStory, false, 0},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->controllerKind = c.kind;
        opponent->cardGauge = 400;
        opponent->lockTimer = 0;
        const float params[] = {0.0f, 0.0f, 0.0f};
        fighter->CreateObject(kObjectBurningOrb, 300.0f, 100.0f, 1, kLayerFront, params, 3);
        PirrelObject* orb = Live(kObjectBurningOrb).front();
        for (int i = 0; i < 40 && orb->alive && orb->part == 0; ++i) {
            orb->hitResult = c.result;
            RunFrame();
        }
        EXPECT_EQ(opponent->cardGauge != 400, c.burns) << c.name;
        EXPECT_GE(opponent->lockTimer, c.lockAfter - 1) << c.name;
        EXPECT_LE(opponent->lockTimer, c.lockAfter) << c.name;
    }
}

TEST_F(PirrelSpellsTest, TheVeilDrainsALowOpponentButNeverBelowTwo) {
    const float params[] = {0.0f, 0.0f, 3.0f};
    fighter->CreateObject(kObjectGroundField, 640.0f, -200.0f, 1, kLayerFront, params, 3);
    opponent->hp = 7;
    opponent->y = 0.0f;
    Run(2);
    EXPECT_EQ(opponent->hp, 3);
    Run(3);
    EXPECT_EQ(opponent->hp, 2);
    opponent->hp = 50;
    opponent->y = 250.0f;
    Run(3);
    EXPECT_EQ(opponent->hp, 50) << "out of reach above 200";
}

}  // namespace pirrel_spells_test_local
}  // namespace
