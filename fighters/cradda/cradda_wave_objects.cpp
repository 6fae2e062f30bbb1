// The ground wave 805 of Cradda's C throw 410: it runs along the floor throwing up drops and
// sprays, and bursts (the burst hits) once it comes within 75 of the opponent. Part 1 is a
// standing splash; parts 2 and 3 the bursts, which stop hitting when the thrower is hit.
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_wave_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kRunning = 0;
constexpr std::int16_t kSplash = 1;
constexpr std::int16_t kBurst = 2;
constexpr std::int16_t kBigBurst = 3;
constexpr std::int16_t kFadeFrame = 7;
constexpr std::int16_t kBurstLive = 19;  // the frames a burst may still be stopped
constexpr float kBurstRange = 75.0f;
constexpr float kDropPart = 2.0f;
constexpr float kFlashPart = 4.0f;
constexpr float kParticlePart = 2.0f;
constexpr int kParticles = 10;

std::int16_t& Sounded(CraddaObject& o) {
    return o.counters[0];
}

std::int8_t FacingBySine(float angle) {
    return SinDeg(angle) > 0.0f ? -1 : 1;
}

// A spray thrown up and back from `near` to `near` + `spread` ahead (its place drawn last).
void Spray(CraddaObject& o, float near, std::uint32_t spread) {
    const float angle = -30.0f - DrawF(60);
    const float speed = 5.0f + DrawF(10);
    const float kind = RandomInt(10) > 5 ? 4.0f : 3.0f;
    const float ahead = near + DrawF(spread);
    SpawnFrom(o, kObjectWater, o.x + ahead * o.facing, o.y, o.facing, angle, speed, kind);
}

void EnterWave(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    if (o.part == kSplash) {
        o.hitsLeft = 1;
        for (int i = 0; i < 7; ++i) {
            const float angle = 20.0f * static_cast<float>(i) - 70.0f + DrawF(10);
            const float speed = 10.0f + DrawF(20);
            SpawnFrom(o, kObjectWater, o.x + 100.0f * o.facing, o.y, FacingBySine(angle), angle,
                      speed, kDropPart);
        }
        for (int i = 0; i < 8; ++i) Spray(o, 100.0f, 200);
    } else if (o.part == kBurst || o.part == kBigBurst) {
        o.hitsLeft = 1;
    }
}

bool Outside(const CraddaObject& o) {
    return o.x < -100.0f || o.x > 1380.0f || o.y < -200.0f || o.y > 1200.0f;
}

// Sound, shake, the burst by level, the flash behind and ten particles of the hopper's.
void Burst(CraddaObject& o) {
    o.PlayCharacterSound(kSoundSplashLow);
    ShakeCamera(5.0f);
    const float burst = o.params[3] > 1.0f ? kBigBurst : kBurst;
    SpawnFrom(o, kObjectGroundWave, o.x, o.y, o.facing, 0.0f, 0.0f, burst);
    SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, 0.0f, 0.0f, kFlashPart, kLayerBack);
    for (int i = 0; i < kParticles; ++i) {
        const float angle = -45.0f - DrawF(90);
        const float speed = 10.0f + DrawF(20);
        SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, angle, speed, kParticlePart);
    }
    object_kit::Die(o);
}

void UpdateRunning(CraddaObject& o) {
    PolarVelocity(o);
    o.y = object_kit::FloorUnder(o);
    if (EndedByOwnerHit(o, 0, 4, 5)) return;
    if (Sounded(o) == 0) {
        Sounded(o) = 1;
        o.PlayCharacterSound(kSoundWaveRun);
    }
    if (o.partTicks % 5 == 0) {
        const float angle = DrawF(360);
        const float speed = 10.0f + DrawF(20);
        SpawnFrom(o, kObjectWater, o.x, o.y, FacingBySine(angle), angle, speed, kDropPart);
        Spray(o, -50.0f, 100);
        Spray(o, -50.0f, 100);
    }
    const Character* opponent = o.Owner().target;
    if (opponent && std::fabs(opponent->x - o.x) < kBurstRange) {
        Burst(o);
        return;
    }
    if (Outside(o)) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

void UpdateWave(CraddaObject& o) {
    if (EndedByClash(o)) return;
    switch (o.part) {
        case kRunning:
            UpdateRunning(o);
            return;
        case kSplash:
            if (o.frame < kFadeFrame && o.CheckOwnerHit(0, 4, 5)) o.SetFrame(kFadeFrame);
            if (o.frame >= kFadeFrame && object_kit::FadeOut(o, 10)) return;
            break;
        default:
            if (o.frame < kBurstLive && o.hitsLeft > 0 && o.CheckOwnerHit(0, 2, 5)) {
                o.hitsLeft = 0;
            }
            if (o.part == kBurst) {
                object_kit::Move(o);
                object_kit::StepAndRelease(o, kBigBurst);
                return;
            }
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaWaveObjects[] = {
    {kObjectGroundWave, kObjectGroundWave, EnterWave, UpdateWave},
};

}  // namespace cradda_wave_objects_local
using namespace cradda_wave_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> WaveObjects() {
    return kCraddaWaveObjects;
}

}  // namespace cradda
