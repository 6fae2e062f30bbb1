// System card 16's vortex (part 1), its spiral particles (part 2) and debris (part 3). The
// vortex catches any fighter on the ground near it, its own as readily as the opponent.
#include <cmath>

#include "battle/character/character_ex.h"
#include "battle/collision/hit_result.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kVortexPart = 1;
constexpr std::int16_t kSpiralPart = 2;
constexpr std::int16_t kVortexDebrisPart = 3;
constexpr int kVortexDebrisCount = 12;
constexpr int kSpiralCount = 12;
constexpr float kCatchReach = 150.0f;
constexpr std::int16_t kCaughtAction = 77;
constexpr std::int16_t kFirstCatchableAction = 6;
constexpr std::int16_t kLastCatchableAction = 299;
constexpr std::int16_t kCatchesToVanish = 3;
constexpr std::int32_t kVortexFrames = 600;
constexpr int kCatchSound = 1;
constexpr std::int32_t kCatchEffect = 2;

// Reach is measured along x only, with exactly 150 still inside, and the floor test rules out
// airborne fighters. kCaughtAction 77 lies within the accepted actions, so the action range alone
// would not stop a second catch; the state tests have to.
bool Catchable(const CharacterObjectExBase& vortex, const Character& fighter) {
    return std::fabs(vortex.x - fighter.x) <= kCatchReach && FloorUnder(fighter) >= fighter.y &&
           !fighter.IsInHitStun() && !fighter.IsRecovering() && !fighter.IsGuarding() &&
           fighter.action >= kFirstCatchableAction && fighter.action <= kLastCatchableAction;
}

void Catch(CharacterObjectExBase& vortex, Character& fighter) {
    // The fighter is thrown back against its own movement at three quarters of its speed: vx 8
    // gives -6. This reads vx before SetAction, which may start a new motion.
    fighter.knockbackX = -0.75f * fighter.vx;
    fighter.knockbackY = 10.0f;
    fighter.limit = 100;
    fighter.SetAction(kCaughtAction);
    fighter.hitStun = 6000;
    PlayCommonSound(kCatchSound);
    vortex.CreateEffect(kCatchEffect, fighter.x, fighter.y, vortex.facing, 1);
    ++vortex.counters[1];
}

void TryCatch(CharacterObjectExBase& vortex, Character* fighter) {
    if (fighter && Catchable(vortex, *fighter)) Catch(vortex, *fighter);
}

// values[0] is an angle from 0 to 90 whose sine is the scale, so growth is quick at first and
// eases out: after 15 updates it is 30 degrees and half size.
void UpdateSpinningVortex(CharacterObjectExBase& object) {
    object.values[0] += 2.0f;
    // Fully grown from its 46th update, and armed every frame from then on.
    if (object.values[0] > 90.0f) {
        object.values[0] = 90.0f;
        object.hitsLeft = 1;
    }
    TryCatch(object, object.target);
    TryCatch(object, object.ownerFighter);
    // A graze is refunded and cleared before the end test below; otherwise its result would make
    // the vortex vanish.
    if (object.hitResult == kHitGrazed) {
        ++object.grazedCount;
        ++object.hitsLeft;
        object.hitResult = kHitNone;
    }
    // Both catches come before this test, so the one that reaches three ends the vortex in the
    // same update. Two fighters caught at once can take the count from 2 to 4, hence the
    // comparison with >=.
    if (object.partTicks >= kVortexFrames || object.hitResult != kHitNone ||
        object.counters[1] >= kCatchesToVanish) {
        object.counters[0] = 1;
        // This must follow the arming above, which would otherwise leave the fading vortex with a
        // hit.
        object.hitsLeft = 0;
    }
    if (object.partTicks % 60 == 0) {
        for (int i = 0; i < kSpiralCount; ++i) {
            // One particle goes into each 30-degree step, shifted by a random amount, so the ring
            // stays even without looking regular. For i = 3 the base angle is 90.
            const float angle = DrawF(20) + 30.0f * static_cast<float>(i);
            const float speed = 12.0f + DrawF(30) * 0.1f;
            Spawn(object, kObjectVortex, object.x, object.y, object.facing, LayerForAngle(angle),
                  angle, speed, kSpiralPart);
        }
    }
    SetScale(object, SinDeg(object.values[0]));
}

}  // namespace

namespace common_objects {

// Only the vortex part spawns more objects here, and it spawns debris, so entering the new objects
// does not set off further spawning.
void EnterVortex(CharacterObjectExBase& object) {
    GotoStartPart(object);
    if (object.part == kVortexPart) {
        object.counters[0] = 0;
        SetScale(object, 0.0f);
        for (int i = 0; i < kVortexDebrisCount; ++i) {
            const float angle = -DrawF(180);
            const float speed = 13.0f + DrawF(75) * 0.1f;
            Spawn(object, kObjectVortex, object.x, object.y, object.facing, 1, angle, speed,
                  kVortexDebrisPart);
        }
    } else if (object.part == kSpiralPart) {
        SetAlpha(object, 0);
        object.values[0] = DrawF(9) - 4.0f;
        object.rotationZ = DrawF(360);
        SetScale(object, 0.75f + DrawF(50) * 0.01f);
    } else if (object.part == kVortexDebrisPart) {
        object.rotationZ = DrawF(360);
        SetScale(object, 0.75f + DrawF(50) * 0.01f);
        // Spawn handed over the angle and speed as the first two params; they become the debris's
        // launch velocity once, and UpdateVortex then changes it by gravity and drag.
        object.SetVelocityPolar(object.params[0], object.params[1]);
    }
}

// counters[0] splits the vortex's life: 0 spins, catches and spawns, anything else shrinks and
// fades. The early returns skip StepOrDie once a fade or swirl reports that it is over.
void UpdateVortex(CharacterObjectExBase& object) {
    if (object.part == kVortexPart) {
        if (object.counters[0] == 0) {
            UpdateSpinningVortex(object);
        } else {
            ScaleBy(object, 0.99f);
            if (FadeOut(object, 7)) return;
        }
    } else if (object.part == kSpiralPart) {
        if (!Swirl(object, 10)) return;
        object.x += object.facing * object.vx;
        // Vertical movement is cut to a fifth, which flattens the swirl so that it seems to lie on
        // the ground.
        object.y += 0.2f * object.vy;
    } else if (object.part == kVortexDebrisPart) {
        object.rotationZ += object.values[0];
        object.vy -= 0.2f;
        object.vx *= 0.99f;
        ScaleBy(object, 0.98f);
        if (FadeOut(object, 6)) return;
        Move(object);
    }
    StepOrDie(object);
}

}  // namespace common_objects
