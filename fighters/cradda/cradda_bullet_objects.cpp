// The bullet 800 of Cradda's B attacks: it wobbles along its heading, speeding up, and bursts
// into debris once it has hit or after 180 frames.
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_bullet_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int32_t kBulletLife = 180;
constexpr int kDebris = 3;

bool InsideBox(const CraddaObject& o) {
    return o.x >= -100.0f && o.x <= 1380.0f && o.y >= -200.0f && o.y <= 1200.0f;
}

void EnterBullet(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == 0) {
        o.hitsLeft = 1;
        // A random starting phase, so bullets fired together do not wobble in step.
        o.values[1] = DrawF(360);
    } else if (o.part == 1) {
        PolarVelocity(o);
        RandomRotation(o);
        object_kit::SetScale(o, 0.8f + 0.1f * DrawF(4));
    }
}

void Burst(CraddaObject& o) {
    SpawnFrom(o, kObjectBullet, o.x, o.y, o.facing, 0.0f, 6.0f, 2.0f);
    for (int i = 0; i < kDebris; ++i) {
        // Debris leaves against the bullet's heading: a draw of 80 gives -180, straight back.
        SpawnFrom(o, kObjectBullet, o.x, o.y, o.facing, -100.0f - DrawF(160), 6.0f, 1.0f);
    }
    object_kit::Die(o);
}

void UpdateBullet(CraddaObject& o) {
    if (o.part == 0) {
        // The phase moves 8 degrees a tick, so one swing of 20 degrees to either side takes 45
        // ticks. The wobble is added only to the velocity below and never stored in params[0],
        // which keeps the true heading from drifting. Speed gains 0.25 a tick, or 10 after 40
        // ticks.
        const float wobble = 20.0f * SinDeg(o.values[1]);
        o.params[1] += 0.25f;
        o.values[1] += 8.0f;
        o.SetVelocityPolar(o.params[0] + wobble, o.params[1]);
        if (EndedByOwnerHit(o, 0, 0, 4)) return;
        // Tested before the box, so a bullet that is spent or too old still bursts at the edge;
        // one that merely leaves the box vanishes without debris.
        if (o.partTicks > kBulletLife || o.hitsLeft <= 0) {
            Burst(o);
            return;
        }
        if (!InsideBox(o)) {
            object_kit::Die(o);
            return;
        }
    } else if (o.part == 1) {
        o.vy -= 0.3f;
        // Once the fade reports the end, return at once so that a finished object is not moved or
        // stepped.
        if (object_kit::FadeOut(o, 7)) return;
        object_kit::ScaleUp(o, 0.02f);
    } else {
        if (object_kit::FadeOut(o, 15)) return;
        object_kit::ScaleUp(o, 0.05f);
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaBulletObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
};

}  // namespace cradda_bullet_objects_local
using namespace cradda_bullet_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> BulletObjects() {
    return kCraddaBulletObjects;
}

}  // namespace cradda
