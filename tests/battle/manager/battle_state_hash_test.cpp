/*
 * Checks that the battle state hash moves with each listed part of the state and comes back when
 * that part does. Both tests put two fighters into fresh globals, take a starting hash and walk a
 * table of small changes: apply one, expect a different hash, undo it, expect the starting hash
 * again. All rows compare against the same start, so an undo that is not exact would spoil the
 * rows after it too. The first test covers the fighters, the globals and the random generator, the
 * second a fired projectile.
 */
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
    // The declaration order matters: the globals and the pattern are built before the fighters,
    // which are given the pattern's address, and are destroyed after them.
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
    // A known seed before the first hash lets the end of the test bring the generator back to
    // exactly this state.
    SeedRandom(5);

    const std::uint64_t start = HashBattleState(*globals, nullptr);
    EXPECT_EQ(HashBattleState(*globals, nullptr), start);  // hashing changes nothing

    struct Change {
        const char* name;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    // Several undos write a constant instead of reversing the step, so they rely on the fresh
    // values: zoom 1.0, walls -1, timers, locks and held counts 0. The float steps are 1.0 and
    // 0.5, which add and subtract without rounding at ordinary sizes. Arrays are changed at more
    // than one index, such as heldCounts[2] and [5], to catch a walk that stops early.
    for (const Change& c : {
             Change{"FighterX", [&] { a.x += 1.0f; }, [&] { a.x -= 1.0f; }},
             Change{"FrameTimer", [&] { ++a.frameTimer; }, [&] { --a.frameTimer; }},
             Change{"RotationZ", [&] { a.rotationZ += 1.0f; }, [&] { a.rotationZ -= 1.0f; }},
             Change{"Facing", [&] { a.facing = -a.facing; }, [&] { a.facing = -a.facing; }},
             Change{"OpponentHealth", [&] { b.hp -= 1; }, [&] { b.hp += 1; }},
             Change{"HitStop", [&] { ++a.hitStop; }, [&] { --a.hitStop; }},
             Change{"HitsLeft", [&] { ++a.hitsLeft; }, [&] { --a.hitsLeft; }},
             Change{"ReflectCount", [&] { ++a.reflectCount; }, [&] { --a.reflectCount; }},
             Change{"KnockbackY", [&] { a.knockbackY += 1.0f; }, [&] { a.knockbackY -= 1.0f; }},
             Change{"Spirit", [&] { ++a.spirit; }, [&] { --a.spirit; }},
             Change{"LockTimer", [&] { ++a.lockTimer; }, [&] { --a.lockTimer; }},
             Change{"ComboRate", [&] { a.comboRate += 0.5f; }, [&] { a.comboRate -= 0.5f; }},
             Change{"RoundWins", [&] { ++a.roundWins; }, [&] { --a.roundWins; }},
             Change{"HandCard", [&] { a.hand.push_back(HandCard{}); }, [&] { a.hand.pop_back(); }},
             Change{"SpellTimer", [&] { ++a.spellTimer; }, [&] { --a.spellTimer; }},
             Change{"StickY", [&] { ++a.stickY; }, [&] { --a.stickY; }},
             Change{"HeldButton", [&] { a.heldCounts[2] = 1; }, [&] { a.heldCounts[2] = 0; }},
             Change{"LastHeldButton", [&] { a.heldCounts[5] = 1; }, [&] { a.heldCounts[5] = 0; }},
             Change{"MovementFlags", [&] { a.movementFlags ^= 4; }, [&] { a.movementFlags ^= 4; }},
             Change{"Camera", [&] { globals->camera.zoom = 0.75f; },
                    [&] { globals->camera.zoom = 1.0f; }},
             Change{"CameraLock", [&] { globals->camera.lockZoom = 1; },
                    [&] { globals->camera.lockZoom = 0; }},
             Change{"Weather", [&] { globals->weather.WeatherTimer = 3; },
                    [&] { globals->weather.WeatherTimer = 0; }},
             Change{"Atmosphere", [&] { ++globals->atmosphere.frames; },
                    [&] { --globals->atmosphere.frames; }},
             Change{"Floor", [&] { globals->FloorTable.Fill(700, 700, 2.0f); },
                    [&] { globals->FloorTable.Fill(700, 700, 0.0f); }},
             Change{"Walls", [&] { globals->walls.left = 1; }, [&] { globals->walls.left = -1; }},
             Change{"RightWall", [&] { globals->walls.right = 0; },
                    [&] { globals->walls.right = -1; }},
             Change{"FrameCounter", [&] { ++globals->BattleFrameCounter; },
                    [&] { --globals->BattleFrameCounter; }},
         }) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_NE(HashBattleState(*globals, nullptr), start);
        c.undo();
        // Returning to start also shows that the hash keeps no memory of earlier calls.
        EXPECT_EQ(HashBattleState(*globals, nullptr), start);
    }
    // One draw changes no field of the fighters or globals in this test, only the generator, so
    // the hash must include the generator's state. Two battles that look alike but would draw
    // different numbers next are thus told apart.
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
    // The changes below write through shot, so the test must stop here if the projectile is
    // missing or of another type.
    ASSERT_NE(shot, nullptr);
    const std::uint64_t start = HashBattleState(*globals, nullptr);

    // Each change is undone by applying its opposite.
    struct Change {
        const char* name;
        // Called with 1 to apply the change and with -1 to undo it. Steps are added, so both calls
        // together leave the field as it was.
        std::function<void(int)> apply;
    };
    // Hittable ignores d, because flipping the same bit twice restores it. ParamCount appends a
    // 0.0 and then drops it: with d = -1 the unsigned sum wraps round to size - 1. The added zero
    // must move the hash although no existing parameter changes. Param needs the projectile to
    // have at least two parameters.
    for (const Change& c : {
             Change{"FirstCounter", [&](int d) { shot->counters[0] += d; }},
             Change{"Counter", [&](int d) { shot->counters[4] += d; }},
             Change{"Value", [&](int d) { shot->values[2] += 0.5f * d; }},
             Change{"LastValue", [&](int d) { shot->values[4] += 0.5f * d; }},
             Change{"PolarLength", [&](int d) { shot->polarLength += d; }},
             Change{"Layer", [&](int d) { shot->layer += d; }},
             Change{"FreezeExempt", [&](int d) { shot->freezeExempt += d; }},
             Change{"Gravity", [&](int d) { shot->gravity += 0.5f * d; }},
             Change{"ObjectHitStop", [&](int d) { shot->hitStop += d; }},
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
