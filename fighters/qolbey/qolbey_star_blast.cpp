/*
 * Turns an object into an explosion on the floor and runs the parts that explosion is made of. The
 * pieces are new objects spawned under the exploding object's own action id, with the part number
 * handed over as the last parameter, so each id that explodes this way must route these parts back
 * to the enter and update functions here. Both leave other parts alone, and the update's result
 * tells the caller whether the part was handled.
 */
#include "fighters/qolbey/qolbey_star_blast.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace qolbey {

namespace {

using namespace object_kit;

constexpr std::int32_t kEffectBurst = 127;
constexpr int kSoundBlast = 40;
constexpr float kShake = 20.0f;
constexpr int kSparks = 20;
constexpr int kAfterGlowFrame = 13;
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

}  // namespace

// Everything stands where the object meets the floor: the blast and its glow are the
// owner's, the sparks the object's.
void ExplodeIntoStarBlast(QolbeyObject& o) {
    const float floor = FloorUnder(o);
    const auto behind = static_cast<std::uint8_t>(-1);
    o.CreateEffect(kEffectBurst, o.x, floor, o.facing, behind);
    o.CreateEffect(kEffectBurst, o.x, floor, static_cast<std::int8_t>(-o.facing), behind);
    Qolbey& owner = o.Owner();
    for (int part : {kStarBlastPart, kStarGlowPart}) {
        fighter_kit::Spawn(owner, o.action, o.x, floor, 1, {0.0f, 0.0f, static_cast<float>(part)});
    }
    ShakeCamera(kShake);
    o.PlayCharacterSound(kSoundBlast);
    // The base angles lie 18 degrees apart and the random share adds 0 to 29, so neighbours may
    // overlap and the last spark lies between 342 and 371. Speeds run from 15.0 to 24.9.
    for (int i = 0; i < kSparks; ++i) {
        const float angle = static_cast<float>(18 * i) + static_cast<float>(RandomU32() % 30);
        const float speed = static_cast<float>(RandomU32() % 100) * 0.1f + 15.0f;
        Spawn(o, o.action, o.x, floor, o.facing, LayerForAngle(angle), angle, speed,
              kStarBurstSparkPart);
    }
    Die(o);
}

void EnterStarBlastPart(QolbeyObject& o) {
    if (o.part == kStarBlastPart) {
        o.hitsLeft = 1;
        o.hitResult = 0;
    } else if (o.part == kStarBurstSparkPart) {
        SetScale(o, DrawF(100) * 0.01f + 1.0f);
        o.rotationZ = DrawF(360);
    }
}

bool UpdateStarBlastPart(QolbeyObject& o) {
    switch (o.part) {
        case kStarBlastPart:
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            // The timer test limits the after-glow to the first tick of the frame; without it one
            // would appear on each tick the frame is held.
            if (o.frame == kAfterGlowFrame && o.frameTimer == 0) {
                Spawn(o, o.action, o.x, o.y, o.facing, -1, 0.0f, 0.0f, kStarAfterGlowPart);
            }
            StepAndRelease(o, kStarBurstSparkPart);
            return true;
        case kStarAfterGlowPart:
            StepAndRelease(o, kStarAfterGlowPart + 1);
            return true;
        case kStarBurstSparkPart:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // The speed drops after it has been used, so the first step has full force; a spark
            // starting at 15 reaches the floor of 0.5 after 29 updates. Quartering the vertical
            // step below flattens the circle of sparks into a wide ellipse.
            o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
            o.x += o.vx * o.facing;
            o.y += o.vy * 0.25f;
            ScaleUp(o, 0.01f);
            if (!FadeOut(o, 3)) StepOrDie(o);
            return true;
        case kStarGlowPart:
            ScaleUp(o, 0.5f);
            if (!FadeOutDarkening(o, 15, kRedGreen)) StepOrDie(o);
            return true;
        default:
            return false;
    }
}

}  // namespace qolbey
