// The charge orbs 806 of Cradda's 412 and 414: they fade in circling her while she gathers
// (each may strike once at full strength), fly off together when the charge is released, and
// drop away harmlessly when she leaves the attack without it. Parts 2 and 3 are their sparks.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_orb_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kOrbiting = 0;
constexpr std::int16_t kFlying = 1;
constexpr std::int16_t kDropping = 2;
constexpr std::int16_t kSparkPart = 2;
constexpr std::int32_t kFullAlpha = 255;
constexpr int kSparks = 4;

std::int16_t& Mode(CraddaObject& o) {
    return o.counters[0];
}

void RandomLook(CraddaObject& o) {
    object_kit::SetScale(o, 0.8f + 0.1f * DrawF(5));
    RandomRotation(o);
}

// The point on its orbit round the owner at height `centre`, its offset added.
void PlaceOnOrbit(CraddaObject& o, float centre) {
    const Character& owner = o.Owner();
    o.x = owner.x + owner.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = centre + 0.2f * o.params[1] * SinDeg(-o.params[0]) + o.values[0];
}

void EnterOrb(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    if (o.part < kSparkPart) {
        object_kit::SetAlpha(o, 0);
        o.values[0] = 30.0f - DrawF(60);
        o.values[1] = DrawF(5) - 2.0f;
        RandomLook(o);
        PlaceOnOrbit(o, o.Owner().y + 100.0f);
        return;
    }
    PolarVelocity(o);
    o.values[0] = 5.0f - DrawF(10);
    RandomLook(o);
}

bool OwnerGathering(const CraddaObject& o) {
    const Cradda& owner = o.Owner();
    return owner.action == 412 || (owner.action == 414 && owner.part < 3);
}

// Four sparks where it struck, then it is gone.
void Shatter(CraddaObject& o) {
    for (int i = 0; i < kSparks; ++i) {
        const float angle = DrawF(360);
        const float speed = 3.0f + DrawF(4);
        SpawnFrom(o, kObjectChargeOrb, o.x, o.y, o.facing, angle, speed, 2.0f + (i % 2));
    }
    object_kit::Die(o);
}

void Launch(CraddaObject& o) {
    Mode(o) = kFlying;
    o.hitsLeft = 1;
    o.params[0] = 15.0f - DrawF(30);
    o.params[1] = 15.0f + DrawF(10);
    object_kit::SetAlpha(o, kFullAlpha);
    // Thrown the way she faces, whichever side of the orbit it was on.
    o.facing = o.Owner().facing;
}

void Orbit(CraddaObject& o) {
    o.rotationZ += o.values[1];
    if (EndedByOwnerHit(o, 0, 0, 4)) return;
    if (!OwnerGathering(o)) {
        Mode(o) = kDropping;
        o.hitsLeft = 0;
        MoveAndStep(o);
        return;
    }
    if (object_kit::Alpha(o) < kFullAlpha) {
        object_kit::SetAlpha(o, std::min(kFullAlpha, object_kit::Alpha(o) + 20));
        if (object_kit::Alpha(o) == kFullAlpha) o.hitsLeft = 1;
    } else if (o.hitResult != 0) {
        Shatter(o);
        return;
    }
    PlaceOnOrbit(o, FramePointPosition(o.Owner(), kEffectPoint).y);
    o.facing = SinDeg(-o.params[0]) >= 0.0f ? -1 : 1;
    o.params[0] += 6.0f;
    if (o.Owner().chargeFlag) Launch(o);
    object_kit::StepOrDie(o);
}

bool Outside(const CraddaObject& o) {
    return o.x < -300.0f || o.x > 1580.0f || o.y < -200.0f || o.y > 1200.0f;
}

void Fly(CraddaObject& o) {
    o.rotationZ += 3.0f * o.values[1];
    if (EndedByOwnerHit(o, 0, 0, 4)) return;
    o.params[1] += 0.25f;
    PolarVelocity(o);
    o.CheckGrazed(1);
    if (o.hitResult != 0) {
        Shatter(o);
        return;
    }
    if (Outside(o)) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

void UpdateOrb(CraddaObject& o) {
    if (o.part >= kSparkPart) {
        o.vy -= 0.5f;
        o.rotationZ += o.values[0];
        if (object_kit::FadeOut(o, 10)) return;
        MoveAndStep(o);
        return;
    }
    switch (Mode(o)) {
        case kOrbiting:
            Orbit(o);
            return;
        case kFlying:
            Fly(o);
            return;
        default:
            o.vy -= 0.5f;
            o.rotationZ += o.values[1];
            if (object_kit::FadeOut(o, 10)) return;
            MoveAndStep(o);
            return;
    }
}

constexpr CraddaObject::Entry kCraddaOrbObjects[] = {
    {kObjectChargeOrb, kObjectChargeOrb, EnterOrb, UpdateOrb},
};

}  // namespace cradda_orb_objects_local
using namespace cradda_orb_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> OrbObjects() {
    return kCraddaOrbObjects;
}

}  // namespace cradda
