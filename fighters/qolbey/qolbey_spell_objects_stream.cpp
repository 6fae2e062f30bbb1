// The shots 861 of the stream 610 and the aimed shot 611. The shot (part 0) spins faster and
// flies ever faster, hitting up to six times, with a glow (part 3) where it set out, a glow
// of its own (part 4) and an afterimage (part 1) every tenth frame; its last hit bursts it
// into twelve sparks (part 2). The stream's own sparks, afterimages and glows use the same
// parts; its hand flash (part 5) plays once.
#include <algorithm>
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_stream_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kShotPart = 0;
constexpr int kAfterimagePart = 1;
constexpr int kSparkPart = 2;
constexpr int kGlowPart = 3;
constexpr int kShotGlowPart = 4;
constexpr float kSpin = 5.0f;
constexpr std::int8_t kShotHits = 6;
constexpr std::int32_t kAfterimageEvery = 10;
constexpr int kVoiceShotBurst = 21;
constexpr int kBurstSparks = 12;
constexpr float kBurstSparkSpeed = 10.0f;
constexpr float kShotGlowAlphaFloor = 128.0f;

// Out of the stage: the shots fly up to y 1060.
bool OffStage(const Object& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1060.0f || o.y < -100.0f;
}

// The shot this object belongs to, while it lives.
Object* Shot(const Object& o) {
    return o.parent && o.parent->alive ? o.parent : nullptr;
}

void EnterStreamShot(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.SetFrame(static_cast<std::int16_t>(o.params[3]));
    switch (o.part) {
        case kShotPart:
            o.values[0] = kSpin;
            o.hitsLeft = kShotHits;
            Spawn(o, kObjectStreamShot, o.x, o.y, o.facing, 1, o.params[0], 0.0f, kGlowPart);
            SpawnChild(o, kObjectStreamShot, o.x, o.y, o.facing, 1, o.params[0], 0.0f,
                       kShotGlowPart);
            break;
        case kAfterimagePart:
            o.rotationZ = o.params[0];
            break;
        case kSparkPart:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(50) * 0.01f + 0.5f);
            break;
        default:
            break;
    }
}

// The last hit spent: twelve sparks all round and the burst's sound.
void Burst(Object& o) {
    o.PlayCharacterSound(kVoiceShotBurst);
    for (int i = 0; i < kBurstSparks; ++i) {
        Spawn(o, kObjectStreamShot, o.x, o.y, o.facing, 1, 30.0f * static_cast<float>(i),
              kBurstSparkSpeed, kSparkPart);
    }
    Die(o);
}

// False when the shot ended.
bool Fly(Object& o) {
    o.rotationZ += o.values[0];
    o.values[0] += 0.1f;
    o.params[1] += 1.0f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (OffStage(o)) {
        Die(o);
        return false;
    }
    if (o.partTicks % kAfterimageEvery == 0) {
        SpawnChild(o, kObjectStreamShot, o.x, o.y, o.facing, 1, o.params[0], 0.0f, kAfterimagePart);
    }
    o.CheckGrazed(0);
    if (o.hitResult == kHitDestroyedInClash) {
        // A lost clash leaves it flying on, harmless.
        o.hitsLeft = 0;
        o.hitResult = kHitNone;
    } else if (o.hitResult != kHitNone) {
        if (o.hitsLeft <= 0) {
            Burst(o);
            return false;
        }
        o.hitResult = kHitNone;
    }
    Move(o);
    return true;
}

bool Afterimage(Object& o) {
    if (const Object* shot = Shot(o)) {
        o.x = shot->x;
        o.y = shot->y;
        o.hitStop = shot->hitStop;
        ScaleUp(o, 0.1f);
        return !FadeOut(o, 20);
    }
    ScaleUp(o, 0.25f);
    return !FadeOut(o, 30);
}

bool Spark(Object& o) {
    o.params[1] = std::max(0.0f, o.params[1] - 0.5f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ += kSpin;
    if (FadeOut(o, 10)) return false;
    Move(o);
    return true;
}

bool ShotGlow(Object& o) {
    const Object* shot = Shot(o);
    if (!shot) {
        Die(o);
        return false;
    }
    o.x = shot->x;
    o.y = shot->y;
    o.rotationZ = -shot->rotationZ;
    SetAlpha(o, static_cast<std::int32_t>(
                    std::max(kShotGlowAlphaFloor, static_cast<float>(Alpha(o) - 20))));
    SetScale(o, CosDeg(20.0f * static_cast<float>(o.partTicks)) * 0.1f + 1.2f);
    return true;
}

void UpdateStreamShot(Object& o) {
    bool live = true;
    switch (o.part) {
        case kShotPart:
            if (o.hitResult == kHitOverpoweredInClash) {
                Die(o);
                return;
            }
            live = Fly(o);
            break;
        case kAfterimagePart:
            live = Afterimage(o);
            break;
        case kSparkPart:
            live = Spark(o);
            break;
        case kGlowPart:
            ScaleUp(o, CosDeg(3.0f * static_cast<float>(o.partTicks)) * 0.25f);
            live = !FadeOut(o, 8);
            break;
        case kShotGlowPart:
            live = ShotGlow(o);
            break;
        default:
            break;
    }
    if (live) StepOrDie(o);
}

constexpr Object::Entry kSpellStreamObjectEntries[] = {
    {kObjectStreamShot, kObjectStreamShot, EnterStreamShot, UpdateStreamShot},
};

}  // namespace spell_objects_stream_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellStreamObjects() {
    return spell_objects_stream_local::kSpellStreamObjectEntries;
}

}  // namespace qolbey
