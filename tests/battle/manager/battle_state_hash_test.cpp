#include "battle/manager/battle_state_hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/battle_globals.h"
#include "battle/character/test_fighter.h"
#include "battle/object/character_object.h"
#include "devtools/battle/dummy_fighter.h"
#include "engine/core/random.h"
#include "support/fake_front_end.h"

namespace {

// Every part of the state the hash walks moves it; nothing else does.
TEST(BattleStateHashTest, FollowsEachPartOfTheStateAndOnlyTheState) {
    ScopedBattleGlobals globals;
    FakeFrontEnd frontEnd;
    TestPattern pattern = TestPattern::Standard();
    PlayerSettings one;
    PlayerSettings two;
    two.side = 1;
    TestFighter a(one, &pattern);
    TestFighter b(two, &pattern);
    a.ResetForRound();
    b.ResetForRound();
    globals->fighters = {&a, &b};
    SeedRandom(5);

    const std::uint64_t start = HashBattleState(*globals, nullptr);
    EXPECT_EQ(HashBattleState(*globals, nullptr), start);  // hashing changes nothing

    struct Change {
        const char* name;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    for (const Change& c : {
             Change{"FighterX", [&] { a.x += 1.0f; }, [&] { a.x -= 1.0f; }},
             Change{"OpponentHealth", [&] { b.hp -= 1; }, [&] { b.hp += 1; }},
             Change{"HeldButton", [&] { a.heldCounts[2] = 1; }, [&] { a.heldCounts[2] = 0; }},
             Change{"Camera", [&] { globals->camera.zoom = 0.75f; },
                    [&] { globals->camera.zoom = 1.0f; }},
             Change{"Weather", [&] { globals->weather.WeatherTimer = 3; },
                    [&] { globals->weather.WeatherTimer = 0; }},
             Change{"Floor", [&] { globals->FloorTable[700] = 2.0f; },
                    [&] { globals->FloorTable[700] = 0.0f; }},
             Change{"Walls", [&] { globals->walls.left = 1; }, [&] { globals->walls.left = -1; }},
             Change{"FrameCounter", [&] { ++globals->BattleFrameCounter; },
                    [&] { --globals->BattleFrameCounter; }},
         }) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_NE(HashBattleState(*globals, nullptr), start);
        c.undo();
        EXPECT_EQ(HashBattleState(*globals, nullptr), start);
    }
    RandomU32();
    EXPECT_NE(HashBattleState(*globals, nullptr), start);
    SeedRandom(5);
    EXPECT_EQ(HashBattleState(*globals, nullptr), start);
}

// A fighter object's parameters and the scratch state its programs keep between frames are
// part of the state: a replay whose projectile counted differently must not hash the same.
TEST(BattleStateHashTest, FollowsTheParametersAndScratchStateOfFighterObjects) {
    ScopedBattleGlobals globals;
    FakeFrontEnd frontEnd;
    PlayerSettings one;
    PlayerSettings two;
    two.side = 1;
    DummyFighter a(one);
    DummyFighter b(two);
    a.ResetForRound();
    b.ResetForRound();
    globals->fighters = {&a, &b};
    auto* shot = dynamic_cast<CharacterObjectExBase*>(a.FireProjectile(8.0f, 60));
    ASSERT_NE(shot, nullptr);
    const std::uint64_t start = HashBattleState(*globals, nullptr);

    // Each change is undone by applying its opposite.
    struct Change {
        const char* name;
        std::function<void(int)> apply;
    };
    for (const Change& c : {
             Change{"Counter", [&](int d) { shot->counters[4] += d; }},
             Change{"Value", [&](int d) { shot->values[2] += 0.5f * d; }},
             Change{"Param", [&](int d) { shot->params[1] += d; }},
             Change{"ParamCount",
                    [&](int d) { shot->params.resize(shot->params.size() + d, 0.0f); }},
             Change{"GrazedCount", [&](int d) { shot->grazedCount += d; }},
             Change{"ClashCount", [&](int d) { shot->clashCount += d; }},
             Change{"PolarAngle", [&](int d) { shot->polarAngle += d; }},
             Change{"Hittable", [&](int) { shot->hittable ^= 1; }},
         }) {
        SCOPED_TRACE(c.name);
        c.apply(1);
        EXPECT_NE(HashBattleState(*globals, nullptr), start);
        c.apply(-1);
        EXPECT_EQ(HashBattleState(*globals, nullptr), start);
    }
}

}  // namespace
