// The orbiting shards 816 of the tethered anchors 525 (skill index 5): they circle the
// fighter while its tether runs; the follow-ups signal them through the tether signal, 1
// shooting one shard at the opponent, 2 turning every shard into a ring that rolls forward.
// A shard that ends bursts into bouncing debris (parts 3 and 4 of the same id).
#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_shard_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kShardSkillIndex = 5;
constexpr std::int32_t kClashEnded = 5;
// 816's parts.
constexpr std::int16_t kOrbiting = 0;
constexpr std::int16_t kShot = 1;
constexpr std::int16_t kRing = 2;
constexpr std::int16_t kFirstDebris = 3;
constexpr std::int16_t kLastDebris = 4;
constexpr std::int16_t kShootOne = 1;
constexpr std::int16_t kRollRing = 2;
constexpr float kOrbitCentreUp = 100.0f;

void EnterShard(Object& o) {
    o.skillSlot = kShardSkillIndex;
    GotoStartPart(o);
    if (o.part == kOrbiting) {
        SetAlpha(o, 0);
        o.values[0] = 0.25f;
        o.hitsLeft = 1;
        o.values[1] = 100.0f;
    } else if (o.part >= kFirstDebris && o.part <= kLastDebris) {
        EnterDebris(o);
    }
}

// Three debris of part 3 and four of part 4 where the shard was, and the shard is gone.
void Burst(Object& o) {
    for (const auto& [count, part] : {std::pair{3, kFirstDebris}, std::pair{4, kLastDebris}}) {
        for (int k = 0; k < count; ++k) {
            const float angle = DrawF(360);
            const float speed = DrawF(10) + 4.0f;
            Spawn(o, kObjectShard, o.x, o.y, o.facing, kLayerFront, angle, speed, part);
        }
    }
    Die(o);
}

// Armed and opaque in front of the fighters, in the owner's facing, for `part`.
void Launch(Object& o, std::int16_t part) {
    Wirrac& owner = o.Owner();
    o.facing = owner.facing;
    o.hitsLeft = 1;
    o.hitResult = 0;
    o.GotoPart(part);
    SetAlpha(o, 255);
    o.layer = kLayerFront;
    --owner.tetherCounter;
}

void ShootAtOpponent(Object& o) {
    Wirrac& owner = o.Owner();
    owner.tetherSignal = 0;
    EnsureParams(o, 2);
    const Character* opponent = owner.target;
    float angle = 0.0f;
    if (opponent) {
        angle = -Atan2Deg(opponent->y + kOrbitCentreUp - o.y, owner.facing * (opponent->x - o.x));
    }
    Launch(o, kShot);
    o.params[0] = std::clamp(angle, -45.0f, 45.0f);
    o.params[1] = 15.0f;
}

void RollIntoRing(Object& o) {
    const Wirrac& owner = o.Owner();
    o.values[2] = owner.x;
    o.values[3] = owner.y + kOrbitCentreUp;
    Launch(o, kRing);
    o.values[1] = 1.0f;
}

// False when the frame's program stops.
bool RunOrbit(Object& o) {
    Wirrac& owner = o.Owner();
    const bool opponentDown = owner.target && owner.target->hp < 1;
    if (owner.tetherTimer < 1 || opponentDown || o.CheckOwnerHit(0, 0, 0)) {
        owner.tetherCounter = 0;
        Burst(o);
        return false;
    }
    EnsureParams(o, 2);
    o.params[0] -= 3.0f;
    if (Alpha(o) < 255) {
        SetAlpha(o, std::min(255, Alpha(o) + 10));
        if (Alpha(o) == 255) o.hitsLeft = 1;
    }
    o.hitResult = 0;
    const float angle = o.params[0];
    const float radius = o.params[1];
    o.x = owner.x + o.facing * CosDeg(-angle) * radius;
    o.y = owner.y + kOrbitCentreUp + SinDeg(-angle) * radius * o.values[0] - o.values[1];
    o.layer = static_cast<int>(angle) % 360 < -180 ? kLayerFront : kLayerBack;
    o.values[1] = o.values[1] * 0.95f <= 0.01f ? 0.0f : o.values[1] * 0.95f;
    o.values[0] = std::min(1.0f, o.values[0] + 0.05f);
    if (owner.tetherSignal == kShootOne) {
        ShootAtOpponent(o);
    } else if (owner.tetherSignal == kRollRing) {
        RollIntoRing(o);
    }
    return true;
}

bool RunShot(Object& o) {
    if (VanishesWhenOwnerHit(o, 2, 5)) return false;
    o.CheckGrazed(0);
    if (o.hitResult != 0) {
        Burst(o);
        return false;
    }
    PolarVelocity(o);
    Move(o);
    return !LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f);
}

// The ring rolls forward 5 a tick for (level + 1) * 30 ticks, opening from a flat ellipse.
bool RunRing(Object& o) {
    if (VanishesWhenOwnerHit(o, 2, 5)) return false;
    EnsureParams(o, 2);
    o.params[0] -= 10.0f;
    o.CheckGrazed(5);
    ++o.counters[4];
    const int level = o.Owner().effectiveSkillLevels[kShardSkillIndex];
    if (o.hitResult != 0 || o.counters[4] >= (level + 1) * 30) {
        Burst(o);
        return false;
    }
    o.values[2] += 5.0f * o.facing;
    o.values[1] *= 0.9f;
    o.values[0] = (1.0f - o.values[1]) * 0.75f + 0.25f;
    const float angle = o.params[0];
    const float radius = o.params[1];
    o.x = o.values[2] + o.facing * CosDeg(-angle) * radius;
    o.y = o.values[3] + SinDeg(-angle) * radius * o.values[0];
    return !LeavesStage(o, -300.0f, 1580.0f, 1200.0f, -300.0f);
}

bool RunShardPart(Object& o) {
    switch (o.part) {
        case kOrbiting:
            return RunOrbit(o);
        case kShot:
            return RunShot(o);
        case kRing:
            return RunRing(o);
        default:
            return RunBouncingDebris(o, 10);
    }
}

void UpdateShard(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (RunShardPart(o)) StepOrDie(o);
}

constexpr Object::Entry kWirracShardObjects[] = {
    {kObjectShard, kObjectShard, EnterShard, UpdateShard},
};

}  // namespace wirrac_shard_objects_local
using namespace wirrac_shard_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> ShardObjects() {
    return kWirracShardObjects;
}

}  // namespace wirrac
