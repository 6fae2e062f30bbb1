// The flask 822 of 550-553: the flask (part 0) lies and bounces, can be kicked by the
// fighter's kicking frames (again 20 frames after a kick), glows from its 120th frame and
// explodes at its 180th into a blast (1), sparkles (2) and a flash (3).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_kickable.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace flask_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int8_t kFlaskIndex = 10;
// The flash has no constant: Explode passes 3.0f for it and UpdateFlask handles it in the default
// case.
constexpr int kFlaskLying = 0;
constexpr int kFlaskBlast = 1;
constexpr int kFlaskSparkle = 2;
constexpr std::int32_t kGlowFrom = 120;
constexpr std::int32_t kExplodeAt = 180;
constexpr std::int32_t kEffectLanding = 127;
constexpr int kSoundBlast = 8;

// The first two parameters depend on the part: vx and vy for the lying flask, angle and speed for
// a sparkle. Explode puts the part number in the third. GotoStartPart has to run before the tests
// of o.part below.
void EnterFlask(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kFlaskIndex;
    GotoStartPart(o);
    if (o.part == kFlaskLying) {
        o.vx = o.params[0];
        o.vy = o.params[1];
        o.castsShadow = true;
        o.shadowOffset = -6.0f;
    }
    if (o.part == kFlaskBlast) o.hitsLeft = 1;
    if (o.part == kFlaskSparkle) {
        SetScale(o, 1.0f + static_cast<float>(RandomU32() % 100) * 0.01f);
        o.rotationZ = static_cast<float>(RandomU32() % 360);
    }
}

void Explode(Object& o) {
    Qolbey& owner = o.Owner();
    o.vx = o.vy = 0.0f;
    o.CreateEffect(kEffectLanding, o.x, o.y, o.facing, static_cast<std::uint8_t>(-1));
    o.CreateEffect(kEffectLanding, o.x, o.y, static_cast<std::int8_t>(-o.facing),
                   static_cast<std::uint8_t>(-1));
    for (float part : {1.0f, 3.0f}) {
        const float params[3] = {0.0f, 0.0f, part};
        owner.CreateObject(kObjectFlask, o.x, o.y, o.facing, 1, params, 3);
    }
    owner.PlayCharacterSound(kSoundBlast);
    for (int i = 0; i < 6; ++i) {
        // Angles run from -180 to 179 and speeds from 25.0 to 29.9. The sign of the angle picks 1
        // or -1 below, so -90 gives 1 and 0 gives -1.
        const float angle = static_cast<float>(RandomU32() % 360) - 180.0f;
        const float speed = 25.0f + static_cast<float>(RandomU32() % 50) * 0.1f;
        const float params[3] = {angle, speed, 2.0f};
        owner.CreateObject(kObjectFlask, o.x, o.y, o.facing,
                           static_cast<std::int8_t>(angle < 0.0f ? 1 : -1), params, 3);
    }
    Die(o);
}

// False when the flask is gone.
bool Lie(Object& o) {
    if (o.CheckOwnerHit(0, 4, 5)) {
        Die(o);
        return false;
    }
    // The kick goes first so that RollAndBounce and Move already work with the new velocity in
    // this frame.
    TakeKick(o);
    o.rotationZ += 8.0f;
    RollAndBounce(o);
    // At tick 179 the glow is (179 - 120) * 4 = 236, so the explosion comes before the tint
    // reaches 255.
    GlowBrighter(o, kGlowFrom);
    if (o.partTicks >= kExplodeAt) {
        Explode(o);
        return false;
    }
    Move(o);
    return true;
}

// Returns false once the object has died, so that the caller skips StepOrDie. From alpha 255 with
// a step of 10, 25 calls leave 5 and the 26th ends it.
bool FadeGlow(Object& o, std::int32_t step) {
    if (Alpha(o) < step) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - step);
    if (((o.color >> 8) & 0xFFu) >= 20) LowerChannels(o, 20, true, true, false);
    return true;
}

void UpdateFlask(Object& o) {
    // Being overpowered ends whichever part this is at once, and a lying flask goes without its
    // blast.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kFlaskLying:
            goesOn = Lie(o);
            break;
        case kFlaskBlast:
            // The blast keeps its hit for the first 20 ticks. Then it loses it and shrinks by 8% a
            // frame, and from tick 30 it fades as well.
            if (o.partTicks >= 20) {
                o.hitsLeft = 0;
                ScaleBy(o, 0.92f);
                if (Alpha(o) < 10) {
                    Die(o);
                    return;
                }
                if (o.partTicks >= 30) goesOn = FadeGlow(o, 10);
            }
            break;
        case kFlaskSparkle:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.5f, 0.5f);
            // Moved by hand instead of through Move, so that the vertical part can be quartered
            // and the sparkles spread in a flat ellipse.
            o.x += o.vx * o.facing;
            o.y += o.vy * 0.25f;
            ScaleUp(o, 0.01f);
            goesOn = FadeGlow(o, 10);
            break;
        default:  // the flash
            ScaleUp(o, 0.4f);
            if (Alpha(o) < 30) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 30);
            LowerChannels(o, 30, true, true, false);
            break;
    }
    if (goesOn) StepOrDie(o);
}

// One row serves all four parts, since they differ by o.part and not by action id.
constexpr Object::Entry kFlaskObjectsEntries[] = {
    {kObjectFlask, kObjectFlask, EnterFlask, UpdateFlask},
};

}  // namespace flask_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> FlaskObjects() {
    return flask_objects_local::kFlaskObjectsEntries;
}

}  // namespace qolbey
