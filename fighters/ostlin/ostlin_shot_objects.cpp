// The shots of the C attacks: the medium shot 805 (three at a time, with a ring of its
// shards; the ring is also the spark of some skills and spells) and the homing orb 806,
// which hits nothing itself but drops seeds that burst 40 frames later.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"

namespace {
namespace shot_objects {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace object_kit;
using Object = OstlinObject;

constexpr int kSoundBreak = 1;
constexpr std::int32_t kLostEvenClash = 4;

constexpr std::int16_t kShotFlight = 0;
constexpr std::int16_t kSparkle = 1;
constexpr std::int16_t kSparkleB = 2;
constexpr std::int16_t kBlast = 3;
constexpr std::int16_t kShard = 4;
constexpr std::int16_t kSeed = 5;
constexpr std::int16_t kChip = 6;
constexpr std::int16_t kChipB = 7;

void Make(Object& o, float x, float y, float heading, float speed, std::int16_t part) {
    Spawn(o, o.action, x, y, o.facing, kLayerFront, heading, speed, static_cast<float>(part));
}

// A sparkle of either size near the object: the size drawn first, then y and x offsets.
void SparkleNear(Object& o) {
    const std::int16_t part = Draw(100) <= 50 ? kSparkleB : kSparkle;
    const float dy = DrawF(60) - 30.0f;
    const float dx = DrawF(60) - 30.0f;
    Make(o, o.x + dx, o.y + dy, 0.0f, 0.0f, part);
}

// 805 ---------------------------------------------------------------------------------
constexpr std::int32_t kShotGrazes = 10;
constexpr std::int32_t kShotLife = 45;
constexpr float kShotSlowest = 3.0f;

void EnterShot(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kShotFlight:
            o.hitsLeft = 3;
            HeadingVelocity(o);
            break;
        case kSparkle:
        case kSparkleB:
            EnterSparkle(o, 0.5f);
            break;
        case kShard:
            EnterFadeShard(o);
            break;
        default:
            break;
    }
}

// Contact: a lost even clash spends the shot; otherwise it hits once every 10 frames.
void ShotContact(Object& o) {
    if (o.hitResult == kLostEvenClash) {
        o.hitsLeft = 0;
    } else if (o.hitResult != 0 && ++o.counters[0] >= 10) {
        o.hitResult = 0;
        o.counters[0] = 0;
    }
}

void FlyShot(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 1, 4)) return;
    o.params[1] *= 0.92f;
    HeadingVelocity(o);
    if (o.partTicks % 3 == 0) SparkleNear(o);
    if (o.partTicks % 4 == 0) {
        const float heading = DrawF(360);
        Make(o, o.x, o.y, heading, DrawF(50) * 0.1f + 5.0f, kShard);
    }
    if (o.CheckGrazed(kShotGrazes)) {
        Die(o);
        return;
    }
    ShotContact(o);
    if (DiesOffStage(o)) return;
    if (o.partTicks > kShotLife || o.hitsLeft <= 0 || o.params[1] <= kShotSlowest) {
        Die(o);
        return;
    }
    CommonTail(o);
}

void UpdateShot(Object& o) {
    switch (o.part) {
        case kShotFlight:
            FlyShot(o);
            return;
        case kSparkle:
        case kSparkleB:
            RunSparkle(o);
            return;
        case kShard:
            RunDriftShard(o, 0.1f);
            return;
        default:
            CommonTail(o);
            return;
    }
}

// 806 ---------------------------------------------------------------------------------
constexpr std::int32_t kOrbSparkleLife = 40;
constexpr std::int32_t kSeedDelay = 39;

void EnterOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kShotFlight:
            HeadingVelocity(o);
            break;
        case kSparkle:
        case kSparkleB:
            EnterSparkle(o, 1.0f);
            break;
        case kBlast:
            o.hitsLeft = 1;
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(10) - 5.0f;
            SetScale(o, DrawF(40) / 100.0f + 0.8f);
            break;
        case kShard:
            EnterFadeShard(o);
            break;
        case kChip:
        case kChipB:
            EnterBounceChip(o, 80);
            break;
        default:
            break;
    }
}

void FlyOrb(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 2, 5)) return;
    o.TurnTowardTarget(0.0f, 1.0f, 100.0f);
    HeadingVelocity(o);
    if (o.partTicks % 3 == 0) {
        SparkleNear(o);
        const float heading = DrawF(360);
        Make(o, o.x, o.y, heading, DrawF(100) * 0.1f + 10.0f, kShard);
    }
    if (o.partTicks % 2 == 0) Make(o, o.x, o.y, 0.0f, 0.0f, kSeed);
    if (DiesOffStage(o)) return;
    CommonTail(o);
}

// The orb's sparkles grow for 40 ticks, then break into chips (at once when the owner
// reels).
void RunOrbSparkle(Object& o) {
    if (o.partTicks < kOrbSparkleLife && !o.CheckOwnerHit(0, 0, 0)) {
        SetScale(o, std::min(o.values[1], o.scaleX + 0.2f));
        CommonTail(o);
        return;
    }
    o.PlayCharacterSound(kSoundBreak);
    Die(o);
    for (std::int16_t part : {kChip, kChip, kChipB, kChipB}) {
        const float heading = DrawF(360);
        const float speed = part == kChip ? DrawF(3) + 3.0f : DrawF(4) + 4.0f;
        Make(o, o.x, o.y, heading, speed, part);
    }
}

// The blast of a seed: hits on its first two ticks only.
void RunBlast(Object& o) {
    ScaleUp(o, 0.1f);
    if (o.partTicks >= 2) o.hitsLeft = 0;
    if (FadeOut(o, 40)) return;
    StepOrDie(o);
}

// A seed bursts 40 frames after it was dropped, unless the owner reels first.
void RunSeed(Object& o) {
    if (OwnerHitCancel(o, 0, 0)) return;
    if (o.partTicks > kSeedDelay) {
        Die(o);
        const float heading = DrawF(360);
        Make(o, o.x, o.y, heading, 0.0f, kBlast);
        for (int i = 0; i < 3; ++i) {
            const float shard = DrawF(360);
            Make(o, o.x, o.y, shard, DrawF(4) + 6.0f, kShard);
        }
        return;
    }
    StepOrDie(o);
}

void UpdateOrb(Object& o) {
    switch (o.part) {
        case kShotFlight:
            FlyOrb(o);
            return;
        case kSparkle:
        case kSparkleB:
            RunOrbSparkle(o);
            return;
        case kBlast:
            RunBlast(o);
            return;
        case kShard:
            RunDriftShard(o, 0.1f);
            return;
        case kSeed:
            RunSeed(o);
            return;
        case kChip:
        case kChipB:
            RunHeavyChip(o);
            return;
        default:
            CommonTail(o);
            return;
    }
}

constexpr Object::Entry kShotObjects[] = {
    {kObjectShot, kObjectShot, EnterShot, UpdateShot},
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
};

}  // namespace shot_objects
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> ShotObjects() {
    return shot_objects::kShotObjects;
}

}  // namespace ostlin
