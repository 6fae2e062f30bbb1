// The objects of the A attacks: the sparkle 848 (a glow that rides on a strike, a muzzle
// flare that throws off a spark, and the spark itself) and the air shot 804 of the charged
// air strikes, which bursts where it hits.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

// 848 ---------------------------------------------------------------------------------
constexpr int kSparkleRiding = 0;
constexpr int kSparkleFlare = 1;
constexpr int kSparkleSpark = 2;

// The attacks a riding sparkle stays on.
constexpr std::array<std::int16_t, 3> kRiddenAttacks = {322, 418, 696};

// A muzzle flare's attack (by its second parameter), the part it must be past (frame or
// part), and where the muzzle is.
struct Muzzle {
    std::int16_t action;
    bool pastPart;
    std::int16_t past;
    float ahead;
    float up;
};
constexpr Muzzle kMuzzles[] = {
    {307, false, 4, 67.0f, 110.0f},
    {308, false, 4, 30.0f, 30.0f},
    {408, true, 0, 106.0f, 103.0f},
};

void EnterSparkle(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == kSparkleSpark) {
        o.rotationZ = o.params[0];
        o.values[1] = RandomInt(100) <= 49 ? 1.0f : -1.0f;
    }
}

void FollowMuzzle(Object& o) {
    const Qolbey& owner = o.Owner();
    const int form = static_cast<int>(o.params[1]);
    if (form < 0 || form >= static_cast<int>(std::size(kMuzzles))) return;
    const Muzzle& muzzle = kMuzzles[form];
    if (owner.action != muzzle.action) return;
    if ((muzzle.pastPart ? owner.part : owner.frame) <= muzzle.past) return;
    o.x = owner.x + muzzle.ahead * owner.facing;
    o.y = owner.y + muzzle.up;
}

void DriftSpark(Object& o) {
    o.x += o.facing * o.vx;
    o.y += 0.25f * o.vy;
}

// False when the sparkle died.
bool MoveSparkle(Object& o) {
    const Qolbey& owner = o.Owner();
    switch (o.part) {
        case kSparkleRiding:
            o.x = owner.x;
            o.y = owner.y;
            if (std::find(kRiddenAttacks.begin(), kRiddenAttacks.end(), owner.action) ==
                kRiddenAttacks.end()) {
                Die(o);
                return false;
            }
            return true;
        case kSparkleFlare:
            FollowMuzzle(o);
            return true;
        case kSparkleSpark:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
            DriftSpark(o);
            o.rotationZ += o.values[1];
            ScaleUp(o, 0.02f);
            if (Alpha(o) <= 5) {
                Die(o);
                return false;
            }
            SetAlpha(o, Alpha(o) - 5);
            DriftSpark(o);
            return true;
        default:
            return true;
    }
}

void UpdateSparkle(Object& o) {
    if (!MoveSparkle(o)) return;
    if (o.Owner().hitStop != 0) return;  // the animation waits out the owner's hit-stop
    if (StepOrDie(o)) return;
    // A step only lands on the first tick of frame 0 when the looping part came round.
    if ((o.part == kSparkleFlare || o.part == kSparkleSpark) && o.frame == 0 && o.frameTimer == 0) {
        Die(o);  // back at its start: the flare and the spark play once
        return;
    }
    if (o.part == kSparkleFlare && o.frame == 3 && o.frameTimer == 0) {
        const float angle = static_cast<float>(RandomInt(360));
        const float speed = 1.0f + static_cast<float>(RandomInt(10)) * 0.1f;
        Spawn(o, kObjectSparkle, o.x, o.y, o.facing, o.layer, angle, speed,
              static_cast<float>(kSparkleSpark));
    }
}

// 804 ---------------------------------------------------------------------------------
constexpr int kAirShotFlying = 0;

void EnterAirShot(Object& o) {
    EnsureParams(o, 2);
    o.hitsLeft = 1;
}

void UpdateAirShot(Object& o) {
    if (o.part == kAirShotFlying) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        Move(o);
        SetScale(o, 0.7f + static_cast<float>(RandomInt(60)) * 0.01f);
        if (o.hitResult == kHitGrazed) {
            o.hitResult = kHitNone;
            ++o.hitsLeft;
        }
        if (o.hitResult != kHitNone || FloorUnder(o) >= o.y + o.vy) {
            o.NextPart();
            SetScale(o, 2.0f);
            return;
        }
    } else {
        ScaleBy(o, 0.85f);
        if (FadeOut(o, 10)) return;
    }
    if (!InsideStageArea(o)) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kFlareObjectsEntries[] = {
    {kObjectAirShot, kObjectAirShot, EnterAirShot, UpdateAirShot},
    {kObjectSparkle, kObjectSparkle, EnterSparkle, UpdateSparkle},
};

}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> FlareObjects() {
    return kFlareObjectsEntries;
}

}  // namespace qolbey
