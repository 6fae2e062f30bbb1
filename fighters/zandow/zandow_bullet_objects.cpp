// The bullet 800 of the B streams: flies on its heading, speeding up a little each frame;
// on contact it bounces off, drops and fades. It ends with its part, off the field, when the
// owner is hit, or on a result of 5.
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

constexpr std::int32_t kResultEnds = 5;
constexpr int kOwnSoundBounce = 3;
constexpr float kSpin = 2.0f;
constexpr float kSpeedUp = 0.05f;
constexpr float kBounceDrop = 0.3f;
constexpr std::int32_t kFadeFrom = 30;
constexpr std::int32_t kFade = 5;
constexpr float kLeft = -100.0f;
constexpr float kRight = 1380.0f;
constexpr float kBottom = -100.0f;
constexpr float kTop = 1060.0f;

void EnterBullet(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
}

// Frame 0: flying; frame 1: bounced. False when the frame's work ends the tick.
bool FlyOrBounce(Object& o) {
    if (o.frame == 0) {
        o.params[1] += kSpeedUp;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (o.hitResult == 0) return true;
        o.PlayCharacterSound(kOwnSoundBounce);
        o.vx *= -0.5f;
        o.vy = static_cast<float>(RandomInt(25)) * 0.1f + 5.0f;
        o.partTicks = 0;
        o.NextFrame();
        return false;
    }
    o.vy -= kBounceDrop;
    return o.partTicks < kFadeFrom || !FadeOut(o, kFade);
}

void UpdateBullet(Object& o) {
    if (o.hitResult == kResultEnds || o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return;
    }
    o.rotationZ += kSpin;
    if (!FlyOrBounce(o)) return;
    Move(o);
    if (o.x < kLeft || o.x > kRight || o.y < kBottom || o.y > kTop) {
        Die(o);
        return;
    }
    // A form ends as its part plays out (into the next form's part, or the sequence's end).
    const std::int16_t form = o.part;
    if (StepOrDie(o)) return;
    if (o.part != form) Die(o);
}

constexpr ZandowObject::Entry kZandowBulletObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> BulletObjects() {
    return kZandowBulletObjects;
}

}  // namespace zandow
