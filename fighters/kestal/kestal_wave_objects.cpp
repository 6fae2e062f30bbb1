// The slash wave 800 of the B attacks (an invisible emitter laying pairs of segments, each
// of which launches a wave aimed at the opponent) and the effect 848 that follows the
// fighter through the held A strikes.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using object_kit::Die;
using object_kit::EnsureParams;
using object_kit::Move;
using object_kit::ScaleUp;
using object_kit::SetScale;
using Object = KestalObject;

constexpr int kBaseAngle = 4;
constexpr float kAimHeight = 100.0f;
constexpr float kAimSpread = 10.0f;
constexpr std::int32_t kSegmentLaunch = 18;

// The wave turns toward the opponent, within 10 degrees of the base angle.
void AimAtTarget(Object& o) {
    if (!o.target) return;
    const float base = o.Param(kBaseAngle);
    const float aim = -Atan2Deg((o.target->y - o.y) + kAimHeight, o.facing * (o.target->x - o.x));
    o.params[0] = std::clamp(aim, base - kAimSpread, base + kAimSpread);
    o.rotationZ = o.params[0];
}

void EnterSlashWave(Object& o) {
    EnsureParams(o, 5);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 1) AimAtTarget(o);
}

// Part 0: lays a pair of segments every second tick until the count is laid.
bool RunEmitter(Object& o) {
    if (OwnerBeingHit(o)) {
        Die(o);
        return true;
    }
    HeadingMotion(o);
    Move(o);
    if (o.partTicks % 2 == 0) {
        o.Owner().PlayCharacterSound(0);
        SpawnHere(o, kObjectSlashWave, o.x, o.y, kLayerFront, {0, 0, 2.0f, 0, o.Param(kBaseAngle)});
        SpawnHere(o, kObjectSlashWave, o.x, o.y, kLayerFront, {0, 0, 3.0f, 0, o.Param(kBaseAngle)});
        ++o.counters[0];
    }
    if (o.counters[0] >= o.Param(3)) {
        Die(o);
        return true;
    }
    return false;
}

// Part 2: a segment that swells, then launches a wave at tick 18 and fades.
bool RunSegment(Object& o) {
    o.values[0] = std::min(90.0f, o.values[0] + 5.0f);
    o.values[1] -= 0.005f;
    SetScale(o, CosDeg(o.values[0]) + o.values[1]);
    if (o.partTicks < kSegmentLaunch) {
        if (EndedByOwnerHit(o, 0, 3)) return true;
    } else if (FadeToBlue(o, 15)) {
        return true;
    }
    if (o.partTicks == kSegmentLaunch) {
        SpawnHere(o, kObjectSlashWave, o.x, o.y, kLayerFront,
                  {0, 5.0f, 1.0f, 0, o.Param(kBaseAngle)});
    }
    return false;
}

void UpdateSlashWave(Object& o) {
    if (EndedByResult(o)) return;
    bool ended = false;
    switch (o.part) {
        case 0:
            ended = RunEmitter(o);
            break;
        case 1:
            ended = RunAcceleratingBlade(o, -1);
            break;
        case 2:
            ended = RunSegment(o);
            break;
        case 3:
            ScaleUp(o, 0.25f);
            ended = FadeToBlue(o, 20);
            break;
        default:
            break;
    }
    if (!ended) StepEnds(o);
}

// 848: part 0 with the forward A, part 1 with the down-forward A; it waits out the owner's
// hit-stop and ends as its animation comes round to the start of a part.
void EnterNormalEffect(Object& o) {
    StartInPart(o);
}
void UpdateNormalEffect(Object& o) {
    const std::int16_t keptBy = o.part == 0 ? 302 : 304;
    if ((o.part == 0 || o.part == 1) && o.Owner().action != keptBy) {
        Die(o);
        return;
    }
    o.FollowOwner(0, 0);
    if (o.Owner().hitStop == 0 && object_kit::StepOrDie(o)) return;
    if (o.frame == 0 && o.frameTimer == 0) Die(o);
}

constexpr Object::Entry kWaveObjectEntries[] = {
    {kObjectSlashWave, kObjectSlashWave, EnterSlashWave, UpdateSlashWave},
    {kObjectNormalEffect, kObjectNormalEffect, EnterNormalEffect, UpdateNormalEffect},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::WaveObjects() {
    return kWaveObjectEntries;
}
