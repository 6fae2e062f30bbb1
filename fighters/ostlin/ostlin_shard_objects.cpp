// The shards of the B attacks: the spread 800 (with its burst at the hand), the heavy
// piercing shard 801 and the falling block 802 that shatters into rising shards. Their
// particle parts (drifting and fading shards, bouncing chips) are the shared kinds.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"

namespace {
namespace shard_objects {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace object_kit;
using Object = OstlinObject;

constexpr int kSoundBreak = 1;
constexpr std::int32_t kLongestFrame = 180;
constexpr std::int32_t kLostEvenClash = 4;

// The parts every shard shares.
constexpr std::int16_t kShardFlight = 0;
constexpr std::int16_t kFlash = 1;
constexpr std::int16_t kDrift = 2;
constexpr std::int16_t kFade = 3;
constexpr std::int16_t kChip = 4;
constexpr std::int16_t kChipB = 5;
constexpr std::int16_t kFastFade = 6;
constexpr std::int16_t kFallingBlock = 7;

void Make(Object& o, std::int16_t id, float heading, float speed, std::int16_t part) {
    Spawn(o, id, o.x, o.y, o.facing, kLayerFront, heading, speed, static_cast<float>(part));
}
void MakeChild(Object& o, std::int16_t id, float heading, float speed, std::int16_t part) {
    SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, heading, speed, static_cast<float>(part));
}

// A breaking shard: its sound, its death and eight fragments (2 chips, 3 chips of the
// other kind, 3 fast-fading shards), each drawing its angle before its speed.
void Break(Object& o) {
    o.PlayCharacterSound(kSoundBreak);
    Die(o);
    const std::int16_t parts[8] = {kChip,  kChip,     kChipB,    kChipB,
                                   kChipB, kFastFade, kFastFade, kFastFade};
    for (std::int16_t part : parts) {
        const float heading = DrawF(360);
        Make(o, o.action, heading, DrawF(10), part);
    }
}

void EnterParticle(Object& o) {
    switch (o.part) {
        case kDrift:
            EnterDriftShard(o);
            break;
        case kFade:
        case kFastFade:
            EnterFadeShard(o);
            break;
        case kChip:
        case kChipB:
            EnterBounceChip(o);
            break;
        default:
            break;
    }
}

// The particle parts; false for a part that is not one.
bool RunParticle(Object& o, float driftSink = 1.0f) {
    switch (o.part) {
        case kDrift:
            RunDriftShard(o, 0.05f, driftSink);
            return true;
        case kFade:
            RunFadeShard(o, 0.95f);
            return true;
        case kFastFade:
            RunFadeShard(o, 0.9f);
            return true;
        case kChip:
        case kChipB:
            RunBounceChip(o);
            return true;
        default:
            return false;
    }
}

void EnterFlightShard(Object& o) {
    o.hitsLeft = 1;
    SetScale(o, DrawF(20) / 100.0f + 0.9f);
    o.rotationZ = o.params[0];
}

// The flash at the hand: shrinks and fades fast.
void RunFlash(Object& o) {
    ScaleBy(o, 0.85f);
    if (FadeOut(o, 25)) return;
    CommonTail(o);
}

// The shard accelerates on its heading; true when it broke (too long in one frame, a
// contact, or the floor when `floorBreaks`).
bool FlyAndBreak(Object& o, bool floorBreaks) {
    HeadingVelocity(o);
    o.params[1] += 0.25f;
    const bool broke =
        o.frameTimer > kLongestFrame || o.hitResult != 0 || (floorBreaks && OnFloor(o));
    if (broke) Break(o);
    return broke;
}

// 800 ---------------------------------------------------------------------------------
void EnterSpread(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kShardFlight) {
        EnterFlightShard(o);
    } else if (o.part == kFlash) {
        o.rotationZ = DrawF(360);
        for (int i = 0; i < 6; ++i) {
            const float heading = DrawF(360);
            Make(o, kObjectSpreadShard, heading, DrawF(5) + 2.0f, kDrift);
        }
        for (int i = 0; i < 6; ++i) {
            const float heading = DrawF(360);
            Make(o, kObjectSpreadShard, heading, DrawF(12) + 6.0f, kFastFade);
        }
    } else {
        EnterParticle(o);
    }
}

void UpdateSpread(Object& o) {
    if (Overpowered(o) || DiesOffStage(o)) return;
    if (o.part == kShardFlight) {
        if (OwnerHitCancel(o, 0, 3)) return;
        if (FlyAndBreak(o, true)) return;
        CommonTail(o);
    } else if (o.part == kFlash) {
        RunFlash(o);
    } else if (!RunParticle(o)) {
        CommonTail(o);
    }
}

// 801 ---------------------------------------------------------------------------------
constexpr float kPierceTopSpeed = 22.5f;
constexpr float kPierceCrawl = 3.0f;

void EnterPierce(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kShardFlight) {
        o.hitsLeft = 6;
        o.rotationZ = o.params[0];
    } else if (o.part == kFlash) {
        SetScale(o, 0.1f);
        o.rotationX = o.params[0];
        o.rotationY = 70.0f;
    } else {
        EnterParticle(o);
    }
}

// Contact slows the shard to a crawl; it hits every second frame while hits remain.
void PierceContact(Object& o) {
    if (o.hitResult == kLostEvenClash) {
        o.hitsLeft = 0;
    } else if (o.hitResult != 0) {
        o.params[1] = kPierceCrawl;
    }
    if (o.hitResult != 0 && o.hitsLeft > 0 && ++o.counters[0] > 1) {
        o.counters[0] = 0;
        o.hitResult = 0;
    }
}

void PierceTrail(Object& o) {
    const std::int32_t tick = o.partTicks;
    if (tick % 4 == 0) {
        const float heading = DrawF(360);
        MakeChild(o, kObjectPierceShard, heading, DrawF(8) + 10.0f, kFade);
    }
    if (tick % 5 == 0) MakeChild(o, kObjectPierceShard, o.params[0], 6.0f * tick, kFlash);
    if (tick % 3 == 0) {
        const float heading = DrawF(360);
        MakeChild(o, kObjectPierceShard, heading, DrawF(8), kDrift);
    }
}

void UpdatePierce(Object& o) {
    if (Overpowered(o) || DiesOffStage(o)) return;
    if (o.part == kShardFlight) {
        if (OwnerHitCancel(o, 2, 2)) return;
        HeadingVelocity(o);
        o.params[1] = std::min(kPierceTopSpeed, o.params[1] + 0.75f);
        o.CheckGrazed(0);
        PierceContact(o);
        PierceTrail(o);
        if (o.frameTimer > kLongestFrame || o.hitsLeft < 1 || OnFloor(o)) {
            Break(o);
            return;
        }
        CommonTail(o);
    } else if (o.part == kFlash) {
        ScaleUp(o, 0.1f);
        o.rotationZ += 8.0f;
        if (FadeOut(o, 15)) return;
        CommonTail(o);
    } else if (!RunParticle(o)) {
        CommonTail(o);
    }
}

// 802 ---------------------------------------------------------------------------------
void EnterBlock(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kShardFlight) {
        EnterFlightShard(o);
    } else if (o.part == kFlash) {
        o.rotationZ = DrawF(360);
    } else if (o.part == kFallingBlock) {
        HeadingVelocity(o);
    } else {
        EnterParticle(o);
    }
}

// The lower half of the ring is drawn in front of the fighters, the upper half behind.
std::int8_t RingLayer(float heading) {
    return SinDeg(-heading) < 0.0f ? kLayerFront : kLayerBack;
}

// On the floor: a flash, five hitting shards flung back up, a ring of drifting shards and
// twelve fading ones.
void Shatter(Object& o) {
    o.PlayCharacterSound(kSoundBreak);
    Make(o, kObjectFallingBlock, 0.0f, 0.0f, kFlash);
    for (int i = 0; i < 5; ++i) {
        const float heading = 20.0f - o.params[0] - 10.0f * i + DrawF(8) - 4.0f;
        Make(o, kObjectFallingBlock, heading, DrawF(6) + 17.5f, kShardFlight);
    }
    for (int i = 0; i < 12; ++i) {
        const float heading = 30.0f * i + DrawF(8) - 4.0f;
        const std::int8_t layer = RingLayer(heading);
        CharacterObject* ring = Spawn(o, kObjectFallingBlock, o.x, o.y, o.facing, layer, heading,
                                      25.0f, static_cast<float>(kDrift));
        static_cast<Object*>(ring)->counters[0] = layer;
    }
    for (int i = 0; i < 12; ++i) {
        const float heading = -DrawF(180);
        Make(o, kObjectFallingBlock, heading, DrawF(15) + 10.0f, kFade);
    }
    Die(o);
}

void UpdateBlock(Object& o) {
    if (Overpowered(o) || DiesOffStage(o)) return;
    switch (o.part) {
        case kShardFlight:
            if (OwnerHitCancel(o, 0, 3)) return;
            if (FlyAndBreak(o, false)) return;
            CommonTail(o);
            return;
        case kFlash:
            RunFlash(o);
            return;
        case kFallingBlock:
            if (OwnerHitCancel(o, 2, 3)) return;
            if (OnFloor(o)) {
                Shatter(o);
                return;
            }
            CommonTail(o);
            return;
        default:
            if (!RunParticle(o, 0.25f)) CommonTail(o);
            return;
    }
}

constexpr Object::Entry kShardObjects[] = {
    {kObjectSpreadShard, kObjectSpreadShard, EnterSpread, UpdateSpread},
    {kObjectPierceShard, kObjectPierceShard, EnterPierce, UpdatePierce},
    {kObjectFallingBlock, kObjectFallingBlock, EnterBlock, UpdateBlock},
};

}  // namespace shard_objects
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> ShardObjects() {
    return shard_objects::kShardObjects;
}

}  // namespace ostlin
