// Objects of the fan-and-leap patterns: the curving orb 900 that lays a mine where it
// stops (with its glow, puffs and ring), and the spreading chain 901 of the leap.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kFanDestroyedByClash = 5;
enum MineOrbPart : std::int16_t { kOrb = 0, kGlow = 1, kMine = 2, kRing = 3, kPuff = 4 };
// `IsMine` accepts parts 2, 5 and 6; the difficulty picks which one is laid, and it reaches
// `EnterMineOrb` as `Param(2)`.
constexpr std::array<std::int16_t, kDifficultyCount> kMineParts = {2, 2, 5, 6};
constexpr std::array<std::int16_t, kDifficultyCount> kMineLife = {180, 240, 300, 360};
constexpr std::int8_t kMineHits = 8;
constexpr float kStopSpeed = 1.0f;
constexpr float kMineDrift = 0.2f;

bool IsMine(const TavrenObject& o) {
    return o.part == kMine || o.part == 5 || o.part == 6;
}

// A zero `Param(2)` stays the flying orb; any other value jumps to that part first, so the tests
// below see the final part. `counters[0]` then differs by part: a phase flag for the orb, a
// lifetime in ticks for a mine.
void EnterMineOrb(TavrenObject& o) {
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    if (o.part == kOrb) {
        o.rotationZ = o.Param(0);
        o.values[0] = 0.75f + 0.01f * DrawF(225);  // turn rate
        o.hittable = 1;
        SpawnChild(o, kObjectMineOrb, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kGlow);
    } else if (IsMine(o)) {
        o.hitsLeft = kMineHits;
        o.rotationZ = o.Param(0);
        o.counters[0] = ByDifficulty(kMineLife);
    } else if (o.part == kRing) {
        o.rotationZ = o.Param(0);
    }
}

// The orb curves one way until its curving time is up, then slows while curving back,
// and where it stops it lays a mine and its ring.
void UpdateFanOrb(TavrenObject& o) {
    if (o.counters[0] == 0) {
        // Turning at twice the rate one way and then at the plain rate the other way bends the
        // path back: at rate 1.5 the heading falls 3 degrees a tick, then rises 1.5.
        o.params[0] -= 2.0f * o.values[0];
        if (o.partTicks >= static_cast<std::int32_t>(o.Param(3))) o.counters[0] = 1;
    } else {
        o.params[1] *= 0.99f;
        // Speed shrinks by 1% a tick, so an orb thrown at 7.5 brakes for 201 ticks before it
        // reaches 1 and lays its mine.
        if (o.params[1] <= kStopSpeed) {
            const float heading = DrawF(360);
            const float mine = ByDifficulty(kMineParts);
            Spawn(o, kObjectMineOrb, o.x, o.y, o.facing, kLayerFront, heading, kMineDrift, mine);
            Spawn(o, kObjectMineOrb, o.x, o.y, o.facing, kLayerFront, heading, kMineDrift, kRing);
            Die(o);
            return;
        }
        o.params[0] += o.values[0];
    }
    o.rotationZ = o.params[0];
    FlyByParams(o);
}

// True when the mine's frame ends here.
bool UpdateFanMine(TavrenObject& o) {
    // Once `counters[2]` is set the mine just swells and fades; grazing, re-arming and lifetime
    // are skipped, and true comes back when the fade kills it.
    if (o.counters[2] != 0) {
        ScaleUp(o, 0.1f);
        return FadeRedGreen(o, 20);
    }
    o.CheckGrazed(10);
    if (o.hitResult == 4 || o.hitResult == 8 || o.hitResult == 6) {
        o.counters[2] = 1;
        o.hitsLeft = 0;
    }
    ReArm(o, 2, o.counters[1]);
    // True on the tick the mine is spent makes `UpdateMineOrb` skip that tick's movement and
    // animation step; the fade starts on the next tick.
    if (o.hitsLeft == 0 || OwnerBeingHit(o) || o.partTicks >= o.counters[0]) {
        o.counters[2] = 1;
        o.hitsLeft = 0;
        return true;
    }
    return false;
}

void UpdateMineOrb(TavrenObject& o) {
    if (o.hitResult == kFanDestroyedByClash) {
        Die(o);
        return;
    }
    if (o.part == kOrb) {
        if (OwnerBeingHit(o) || o.hp < 0) {
            Die(o);
            return;
        }
        UpdateFanOrb(o);
        // `UpdateFanOrb` kills the orb once it has laid its mine, and a dead object must not go on
        // to `Move` and `StepOrDie`.
        if (!o.alive) return;
    } else if (o.part == kGlow) {
        if (!o.parentObject) {
            Die(o);
            return;
        }
        o.x = o.parentObject->x;
        o.y = o.parentObject->y;
        if (o.partTicks % 5 == 0) {
            Spawn(o, kObjectMineOrb, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kPuff);
        }
    } else if (IsMine(o)) {
        if (UpdateFanMine(o)) return;
    } else if (o.part == kRing) {
        // For the ring `params[1]` is growth, not speed: starting from `kMineDrift` it adds 0.2,
        // 0.18, 0.162 and so on, so the total gain approaches 2.
        SetScale(o, o.params[1] + o.scaleX);
        o.params[1] *= 0.9f;
    } else if (o.part == kPuff) {
        ScaleBy(o, 0.96f);
        if (FadeOut(o, 10)) return;
    }
    Move(o);
    StepOrDie(o);
}

// 901: each segment, aimed a little at the target, lays the next pair 80 further on at
// its fourth tick while it is on the field, and is harmful for its first ten frames.
constexpr std::array<float, kDifficultyCount> kChainAim = {1.0f, 2.0f, 3.5f, 5.0f};
constexpr float kChainStep = 80.0f;
constexpr std::int32_t kChainSpawnTick = 4;
constexpr std::int32_t kChainHarmful = 10;

void EnterChain(TavrenObject& o) {
    o.hitsLeft = 1;
    SetScale(o, 2.5f);
    o.TurnTowardTarget(0.0f, ByDifficulty(kChainAim), 100.0f);
    o.rotationZ = 0.0f;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

// Being outside doesn't kill a segment; it only keeps it from laying the next pair, which is how
// the chain ends.
bool InsideChainField(const TavrenObject& o) {
    return o.x > -200.0f && o.x < 1480.0f && o.y > -200.0f && o.y < 960.0f;
}

// Only part 0 spawns, and it lays one part 0 and one part 1, so the chain grows by one head per
// link instead of doubling.
void UpdateChain(TavrenObject& o) {
    if (o.part == 0) {
        if (OwnerBeingHit(o)) {
            Die(o);
            return;
        }
        FlyByParams(o);
        o.rotationZ += 5.0f;
        o.CheckGrazed(0);
        if (o.partTicks == kChainSpawnTick && InsideChainField(o)) {
            const Point next = Polar(o, o.x, o.y, o.params[0], kChainStep);
            Spawn(o, kObjectChain, next.x, next.y, o.facing, kLayerFront, o.params[0], 0.0f, 0.0f);
            Spawn(o, kObjectChain, next.x, next.y, o.facing, kLayerFront, o.params[0], 0.0f, 1.0f);
        }
    } else if (o.part == 1) {
        o.vy = 3.0f;
        o.rotationZ += 5.0f;
    }
    if ((o.part == 0 || o.part == 1) && o.partTicks > kChainHarmful) {
        // Tested before subtracting, so alpha can't drop below zero: 255 falls to 15 in sixteen
        // ticks and the seventeenth kills the segment.
        if (Alpha(o) < 16) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - 15);
        o.hitsLeft = 0;
    }
    Move(o);
    StepOrDie(o);
}

constexpr TavrenObject::Entry kStoryFanObjectsEntries[] = {
    {kObjectMineOrb, kObjectMineOrb, EnterMineOrb, UpdateMineOrb},
    {kObjectChain, kObjectChain, EnterChain, UpdateChain},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StoryFanObjects() {
    return kStoryFanObjectsEntries;
}

}  // namespace tavren
