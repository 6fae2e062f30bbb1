// The objects of Nebbit's spell cards built so far: the bursting shot 850 of spells 600 and
// 650, which slows to a stop and bursts into an opening, turning ring of eight pieces.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_spell_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 850: 0 the shot, 1 a ring piece, 2 its flash, 3 a spark, 4 the burst, 5 a puff.
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kRingPiece = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kSpark = 3;
constexpr std::int16_t kBurst = 4;
constexpr std::int16_t kPuff = 5;
constexpr int kSoundBurst = 2;
constexpr int kSoundRing = 51;
constexpr float kRingRadius = 250.0f;

void EnterBurstingShot(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kShot:
            o.hitsLeft = 3;
            break;
        case kRingPiece:
            o.values[0] = o.x;
            o.values[1] = o.y;
            o.values[2] = 1.0f;
            break;
        case kSpark:
            SetScale(o, 0.5f + DrawF(10) * 0.1f);
            break;
        case kBurst:
            o.values[0] = 1.0f;
            break;
        case kPuff:
            o.rotationZ = DrawF(360);
            SetScale(o, 1.0f + DrawF(60) * 0.01f);
            break;
        default:
            break;
    }
}

// Slows by 1 a frame, puffing every 5; at a stop it bursts into the ring. False when it
// ended or flashed (the frame stops).
bool RunShot(Object& o) {
    EnsureParams(o, 3);
    o.params[1] -= 1.0f;
    if (o.params[1] >= 1.0f) {
        PolarVelocity(o);
        if (o.partTicks % 5 == 0) SpawnHere(o, kObjectBurstingShot, 0.0f, 0.0f, kPuff);
        if (o.CheckGrazed(15)) {
            o.rotationZ = DrawF(360);
            o.GotoPart(kFlash);
            o.vx = 0.0f;
            o.vy = 0.0f;
            return false;
        }
        ReArm(o, 14, o.counters[0]);
        return !EndedOffStage(o);
    }
    o.params[1] = 1.0f;
    o.fighter->PlayCharacterSound(kSoundBurst);
    for (int k = 0; k < 8; ++k) {
        SpawnHere(o, kObjectBurstingShot, 45.0f * static_cast<float>(k), 0.0f, kRingPiece);
    }
    SpawnHere(o, kObjectBurstingShot, 315.0f, 0.0f, kBurst);
    o.fighter->PlayCharacterSound(kSoundRing);
    Die(o);
    return false;
}

// Opens toward a radius of 250 turning 4 degrees a frame about where the shot burst; after
// 60 frames or its last hit it flashes and throws six sparks.
void RunRingPiece(Object& o) {
    EnsureParams(o, 3);
    o.params[1] = kRingRadius * (1.0f - o.values[2]);
    o.values[2] *= 0.96f;
    o.params[0] += 4.0f;
    o.CheckGrazed(0);
    o.CheckBulletClash(2);
    o.x = o.values[0] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[1] + SinDeg(-o.params[0]) * o.params[1];
    if (o.partTicks < 60 && o.hitsLeft > 0) return;
    o.GotoPart(kFlash);
    for (int k = 0; k < 6; ++k) {
        const float angle = DrawF(360);
        const float speed = DrawF(6) + 6.0f;
        SpawnHere(o, kObjectBurstingShot, angle, speed, kSpark);
    }
    o.rotationZ = DrawF(360);
}

void UpdateBurstingShot(Object& o) {
    if (EndedByClash(o)) return;
    switch (o.part) {
        case kShot:
            if (!RunShot(o)) return;
            break;
        case kRingPiece:
            RunRingPiece(o);
            break;
        case kFlash:
            ScaleUp(o, 0.05f);
            break;
        case kSpark:
            PolarVelocity(o);
            EnsureParams(o, 3);
            o.params[1] *= 0.95f;
            if (o.partTicks >= 15) {
                ScaleBy(o, 0.99f);
                if (FadeWithGreenAndRed(o, 10, 10)) return;
            }
            break;
        case kBurst:
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.9f;
            if (o.partTicks >= 15 && FadeWithGreenAndRed(o, 10, 10)) return;
            break;
        default:
            if (o.partTicks >= 6 && FadeWithGreenAndRed(o, 10, 10)) return;
            break;
    }
    if (MoveAndStep(o)) return;
    if (EnteredPart(o, kSpark)) Die(o);
}

constexpr Object::Entry kNebbitSpellObjects[] = {
    {kObjectBurstingShot, kObjectBurstingShot, EnterBurstingShot, UpdateBurstingShot},
};

}  // namespace nebbit_spell_objects_local
using namespace nebbit_spell_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SpellObjects() {
    return kNebbitSpellObjects;
}

}  // namespace nebbit
