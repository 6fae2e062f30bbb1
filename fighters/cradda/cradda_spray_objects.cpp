// The spray drop 808 of Cradda's C sprays: it arcs down growing, and on the floor or a
// contact bursts into two splashes and spreads out fading.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spray_objects_local {

using namespace cradda;

constexpr std::int16_t kDrop = 0;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFF;

// Read only while the part is kDrop: 0 while falling, 1 once burst. Splash makes the change, so a
// drop bursts once.
std::int16_t& Mode(CraddaObject& o) {
    return o.counters[0];
}

void EnterDrop(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    // Splashes start in another part and skip this setup, taking only their launch velocity below.
    if (o.part == kDrop) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        object_kit::SetScale(o, 0.5f);
    }
    PolarVelocity(o);
}

bool Outside(const CraddaObject& o) {
    return o.x < -100.0f || o.x > 1380.0f || o.y < -200.0f || o.y > 1200.0f;
}

void Splash(CraddaObject& o) {
    o.hitsLeft = 0;
    for (int i = 0; i < 2; ++i) {
        // A draw of 80 gives a heading of -90, and a speed draw of 3 gives 13. The last argument,
        // 1, starts the splash outside kDrop, so it cannot split again.
        const float angle = -10.0f - object_kit::DrawF(160);
        const float speed = 10.0f + object_kit::DrawF(6);
        SpawnFrom(o, kObjectSprayDrop, o.x, o.y, o.facing, angle, speed, 1.0f);
    }
    Mode(o) = 1;
    object_kit::ScaleBy(o, 1.2f);
}

void UpdateFalling(CraddaObject& o) {
    // This may end the drop, which is why UpdateDrop tests alive before moving it.
    if (EndedByOwnerHit(o, 0, 0, 3)) return;
    o.vy -= 0.2f;
    object_kit::ScaleUp(o, 0.075f);
    o.CheckBulletClash(4);
    if (o.IsLanding() || o.hitResult != 0) Splash(o);
}

void UpdateDrop(CraddaObject& o) {
    if (o.part != kDrop) {
        o.vy -= 0.2f;
        object_kit::ScaleUp(o, 0.005f);
        if (object_kit::FadeOutDarkening(o, 8, kGreenAndBlue)) return;
    } else if (Mode(o) == 0) {
        UpdateFalling(o);
        if (!o.alive) return;
    } else {
        // The burst spreads in place: motion is cleared each tick before MoveAndStep. The tick
        // that bursts still moves once with its falling velocity.
        o.StopMotion();
        object_kit::ScaleUp(o, 0.1f);
        if (object_kit::FadeOutDarkening(o, 20, kGreenAndBlue)) return;
    }
    // Applies to drops and splashes alike; a position exactly on a bound still counts as inside.
    if (Outside(o)) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaSprayObjects[] = {
    {kObjectSprayDrop, kObjectSprayDrop, EnterDrop, UpdateDrop},
};

}  // namespace cradda_spray_objects_local
using namespace cradda_spray_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> SprayObjects() {
    return kCraddaSprayObjects;
}

}  // namespace cradda
