// The lobbed bomb 802 of the down C: the bomb (part 0), thrown farther and higher the longer
// C was held, and what it bursts into: a blast field (1), fast and slow sparks (2, 3) and a
// flash (4), made through the fighter.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace bomb_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kBomb = 802;
constexpr int kFlying = 0;
constexpr int kField = 1;
constexpr int kFastSpark = 2;
constexpr int kSlowSpark = 3;
constexpr float kBombFall = 0.85f;
constexpr int kSoundBurst = 3;

// Serves every part, so the meaning of params depends on it: for the flying bomb params[1] is the
// charge, for sparks params[0] is the direction and params[1] the speed.
void EnterBomb(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kFlying) {
        // A charge of 0 throws at 6 across and 12.5 up, a charge of 1 at 12 and 18.5.
        o.vx = 6.0f + 6.0f * o.params[1];
        o.vy = 12.5f + 6.0f * o.params[1];
    }
    if (o.part == kFastSpark || o.part == kSlowSpark) {
        o.values[0] = static_cast<float>(RandomInt(10)) - 5.0f;
        SetScale(o, 1.0f + static_cast<float>(RandomInt(200)) * 0.01f);
        o.rotationZ = static_cast<float>(RandomInt(360));
        // Replaces what the creator passed: each spark draws its own speed, 15 to 16.4, and its
        // own direction.
        o.params[1] = 15.0f + static_cast<float>(RandomInt(15)) * 0.1f;
        o.params[0] = static_cast<float>(RandomInt(360));
    }
}

void MakeThroughFighter(Object& o, float angle, float part) {
    // The third value is the part the new object starts in.
    const float params[3] = {angle, 0.0f, part};
    o.Owner().CreateObject(kBomb, o.x, o.y, o.facing, o.layer, params, 3);
}

// Makes 18 objects where the bomb was: one field, eight sparks of each kind and one flash.
void BurstOpen(Object& o) {
    Die(o);
    o.PlayCharacterSound(kSoundBurst);
    MakeThroughFighter(o, 0.0f, 1.0f);
    float angle = 0.0f;
    for (float part : {2.0f, 3.0f}) {
        for (int i = 0; i < 8; ++i) {
            angle = static_cast<float>(RandomU32() % 360);
            MakeThroughFighter(o, angle, part);
        }
    }
    MakeThroughFighter(o, angle, 4.0f);
}

// False when the bomb is gone.
bool Fly(Object& o) {
    if (DiesWithOwnerHit(o, 4, 5)) return false;
    o.rotationZ += 12.0f;
    o.vy -= kBombFall;
    // Tested before the burst, so a bomb that leaves sideways vanishes without one.
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return false;
    }
    if (o.hitResult != kHitNone || OnTheFloor(o)) {
        BurstOpen(o);
        return false;
    }
    return true;
}

// The field hits once, re-armed after a graze; then it shrinks and fades.
bool HoldField(Object& o) {
    // Frame 0 is the hitting stage; any later frame shrinks and fades.
    if (o.frame == 0) {
        if (o.hitResult == kHitGrazed) {
            o.hitResult = kHitNone;
            // Gives back the hit, so a graze doesn't use up the field.
            ++o.hitsLeft;
        }
        // Another result is held for five frames and cleared on the sixth.
        if (o.hitResult != kHitNone && ++o.counters[2] > 5) {
            o.counters[2] = 0;
            o.hitResult = kHitNone;
        }
        SetScale(o, 1.0f + 0.1f * static_cast<float>(o.partTicks % 2));
        if (o.hitsLeft <= 0) o.SetFrame(1);
        return true;
    }
    ScaleBy(o, 0.85f);
    if (Alpha(o) < 10) {
        Die(o);
        return false;
    }
    // Fading waits until the part has run more than 10 ticks, while the shrinking starts at once.
    if (o.partTicks > 10) SetAlpha(o, Alpha(o) - 10);
    return true;
}

// Moves at the current speed, then slows it down to a floor. A fast spark starting at 15 loses
// 0.75 a frame and reaches 0.25 after 20 frames.
bool Spark(Object& o, float slowing, float slowest, float growth) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(slowest, o.params[1] - slowing);
    o.values[0] *= 0.995f;
    o.rotationZ += o.values[0];
    ScaleBy(o, growth);
    if (Alpha(o) < 5) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - 5);
    // Darkening stops once the colour byte at bits 16-23 is below 10, the amount taken each time.
    if (((o.color >> 16) & 0xFFu) >= 10) LowerChannels(o, 10, true, true, false);
    return true;
}

void UpdateBomb(Object& o) {
    // Comes before the part is looked at, so a bomb that loses a clash is removed without
    // bursting.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kFlying:
            goesOn = Fly(o);
            break;
        case kField:
            goesOn = HoldField(o);
            break;
        case kFastSpark:
            goesOn = Spark(o, 0.75f, 0.25f, 1.005f);
            break;
        case kSlowSpark:
            goesOn = Spark(o, 0.25f, 0.5f, 0.97f);
            break;
        default:  // the flash
            ScaleUp(o, 0.5f);
            // Tested before subtracting, so alpha can't go below zero: from 255, ten frames leave
            // 5 and the next one ends the flash.
            if (Alpha(o) < 25) {
                Die(o);
                goesOn = false;
            } else {
                SetAlpha(o, Alpha(o) - 25);
            }
            break;
    }
    // A part that died must not be moved or stepped again this frame.
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kBombObjectsEntries[] = {
    {kBomb, kBomb, EnterBomb, UpdateBomb},
};

}  // namespace bomb_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> BombObjects() {
    return bomb_objects_local::kBombObjectsEntries;
}

}  // namespace qolbey
