// The walker units 861 of spell 611: each drops in, lands on its own depth (within 10 of the
// floor) and marches on the opponent at its own pace; some hop at an opponent on the ground
// ahead, some jump at one in the air; any contact makes it burst. A walker shot down falls
// away without bursting. The last walker of the stream drops straight and marches slowly.
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kLastDrop = 0;
constexpr std::int16_t kLastMarch = 1;
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kBlastColumn = 5;
constexpr std::int16_t kBlownAway = 6;
constexpr std::int16_t kJump = 7;
constexpr std::int16_t kHop = 8;
constexpr std::int16_t kDrop = 9;
constexpr std::int16_t kMarch = 10;
constexpr std::int16_t kHopper = 1;
constexpr std::int16_t kJumper = 2;
constexpr int kOwnSoundStreamBurst = 6;

void EnterSpellWalker(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kLastDrop || o.part == kDrop) {
        // Opposing attacks shoot walkers down (their hp falls below 0).
        o.hittable = 1;
        o.castsShadow = true;
        o.vx = o.params[0];
        o.vy = o.params[1];
        o.values[0] = 0.1f * DrawF(120) + 6.0f;
        o.counters[1] = static_cast<std::int16_t>(Draw(10));
        if (o.part == kDrop) o.values[2] = DrawF(20) - 10.0f;
        o.shadowOffset = o.values[2] - 6.0f;
    } else {
        EnterBurstPiece(o);
    }
}

// The walker's own floor: the stage's under it, raised or lowered by its depth.
float OwnFloor(const Object& o) {
    return o.GetFloorHeight() + o.values[2];
}

float Square(float v) {
    return v * v;
}

bool Near(const Object& o, float reachX) {
    return o.target && Square(o.x - o.target->x) < reachX * reachX &&
           Square(o.y - o.target->y) < 10000.0f;
}

// Bursts into a core with its rings and is blown backwards; `floor`, when given, puts it on
// the floor first.
bool Explode(Object& o, const float* floor) {
    ShakeCamera(10.0f);
    o.colorMode = 1;
    o.GotoPart(kBlownAway);
    o.castsShadow = false;
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kCore);
    o.PlayCharacterSound(kOwnSoundStreamBurst);
    if (floor) o.y = *floor;
    o.vy = 12.0f;
    o.vx = -10.0f;
    return true;
}

bool FallShotDown(Object& o) {
    o.GotoPart(kBlownAway);
    o.vx = 0.0f;
    o.vy = 7.5f;
    return true;
}

// Parts 0 and 9: falling in until it reaches `floor`, then marching.
bool DropIn(Object& o, float floor) {
    if (o.part == kDrop && o.hp < 0) return FallShotDown(o);
    if (o.y + o.vy <= floor) {
        o.vx = o.vy = 0.0f;
        o.NextPart();
        o.y = floor;
        return true;
    }
    if (DiedOffStage(o)) return true;
    o.vy -= 0.5f;
    Move(o);
    return false;
}

// Parts 1 and 10 march at `pace`; a walker off its floor drops again into `dropPart`.
bool MarchOn(Object& o, float pace, float floor, std::int16_t dropPart) {
    if (o.hp < 0) return FallShotDown(o);
    o.vx = pace;
    o.vy = 0.0f;
    if (floor < o.y) {
        o.GotoPart(dropPart);
        return true;
    }
    if (o.part == kMarch && o.target) {
        const float ahead = o.facing * (o.target->x - o.x);
        const bool inReach = ahead >= 0.0f && ahead <= 200.0f;
        if (o.counters[1] == kHopper && inReach && o.target->y <= o.y) {
            o.GotoPart(kHop);
            o.CreateEffect(1, o.x, o.y, o.facing, kLayerFront);
            PlayCommonSound(1);
            o.vx += 3.0f;
            o.vy = 8.0f;
            return true;
        }
        if (o.counters[1] == kJumper && inReach && o.y < o.target->y) {
            o.counters[0] = 1;
            o.GotoPart(kJump);
            o.vx = 4.0f;
            o.vy = 15.0f;
            return true;
        }
    }
    if (!Near(o, 50.0f) && floor <= o.y) return MoveOrLeave(o);
    return Explode(o, &floor);
}

bool WalkerJump(Object& o) {
    o.vy -= 0.5f;
    const float floor = OwnFloor(o);
    if (o.y + o.vy <= floor && o.vy < 0.0f) {
        o.GotoPart(kMarch);
        o.y = floor;
        o.vy = 0.0f;
        return true;
    }
    if (Near(o, 100.0f) || o.hp < 0) return Explode(o, nullptr);
    return MoveOrLeave(o);
}

// A hop bursts as it comes down, or at any contact on the way.
bool WalkerHop(Object& o) {
    o.vy -= 0.5f;
    const float floor = OwnFloor(o);
    if (o.y + o.vy > floor && !Near(o, 50.0f) && o.y >= floor && o.hp >= 0) return MoveOrLeave(o);
    return Explode(o, nullptr);
}

bool BlastColumn(Object& o) {
    if (o.partTicks % 2 == 0) {
        Spawn(o, o.action, o.x, o.y + 50.0f * static_cast<float>(o.partTicks), o.facing,
              kLayerFront, 0.0f, 0.0f, kCore);
    }
    if (o.partTicks != 4) return false;
    Die(o);
    return true;
}

bool BlownAway(Object& o) {
    o.rotationZ += 15.0f;
    if (Alpha(o) < 6) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - 5);
    o.vy -= 0.5f;
    Move(o);
    return false;
}

bool UpdateSpellWalkerPart(Object& o) {
    if (ErasedByCollision(o)) return true;
    switch (o.part) {
        case kLastDrop:
            return DropIn(o, o.GetFloorHeight());
        case kLastMarch:
            return MarchOn(o, 2.0f, o.GetFloorHeight(), kLastDrop);
        case kBlastColumn:
            return BlastColumn(o);
        case kBlownAway:
            return BlownAway(o);
        case kJump:
            return WalkerJump(o);
        case kHop:
            return WalkerHop(o);
        case kDrop:
            return DropIn(o, OwnFloor(o));
        case kMarch:
            return MarchOn(o, o.values[0], OwnFloor(o), kDrop);
        default:
            return UpdateBurstPiece(o, 0.02f);
    }
}

void UpdateSpellWalker(Object& o) {
    if (!UpdateSpellWalkerPart(o)) StepOrDie(o);
}

constexpr Object::Entry kSpellWalkerObjectsEntries[] = {
    {kObjectSpellWalker, kObjectSpellWalker, EnterSpellWalker, UpdateSpellWalker},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellWalkerObjects() {
    return kSpellWalkerObjectsEntries;
}

}  // namespace pennoc
