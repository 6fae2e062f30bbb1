// Cradda's hopper 811 (the hopper throw 505-508): the hopper resting (part 0) and hopping
// (part 1) along its facing until the opponent is near, then bursting in a blast by the
// card's level (parts 7-9); and the pieces her throws and splashes borrow: the particles
// (part 2), the blasts (parts 3, 5 and 6, which hit for four ticks) and the flash (part 4).
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_hopper_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kSkillIndex = 4;
constexpr std::int16_t kResting = 0;
constexpr std::int16_t kHopping = 1;
constexpr std::int16_t kParticle = 2;
constexpr std::int16_t kBlast = 3;
constexpr std::int16_t kFlash = 4;
constexpr std::int16_t kBlastLive = 4;
constexpr std::int16_t kLevelBlastFirst = 7;
constexpr std::int16_t kLevelBlastLast = 9;
constexpr std::int16_t kRestTicks = 45;
constexpr float kSinksTooDeep = 30.0f;
constexpr int kHopSound = 21;
constexpr int kBurstSound = 22;
constexpr std::uint32_t kAllColours = 0x00FFFFFF;

bool IsBlast(std::int16_t part) {
    return part == kBlast || part == 5 || part == 6;
}
bool IsLevelBlast(std::int16_t part) {
    return part >= kLevelBlastFirst && part <= kLevelBlastLast;
}

// `count` particles flung up from the hopper, `angle` below 0 and `speed` drawn in turn.
template <typename Angle, typename Speed>
void Particles(CraddaObject& o, int count, Angle angle, Speed speed) {
    for (int i = 0; i < count; ++i) {
        const float a = angle();
        const float v = speed();
        SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, a, v, 2.0f);
    }
}

float Upward() {
    return -45.0f - DrawF(90);
}
float Fast() {
    return 10.0f + DrawF(20);
}

void EnterHopper(CraddaObject& o) {
    o.skillSlot = kSkillIndex;
    object_kit::GotoStartPart(o);
    if (o.part == kHopping) {
        Particles(o, 6, Upward, [] { return 5.0f + 0.1f * DrawF(30); });
        o.vx = o.Param(0);
        o.vy = o.Param(1);
    } else if (IsLevelBlast(o.part)) {
        o.hitsLeft = 1;
    } else if (o.part == kParticle) {
        PolarVelocity(o);
        object_kit::SetScale(o, 0.75f + 0.1f * DrawF(5));
        RandomRotation(o);
    } else if (IsBlast(o.part)) {
        o.hitsLeft = 1;
        o.values[0] = 0.025f;
    } else if (o.part == kFlash) {
        o.values[0] = 0.5f;
    }
}

// The owner starting another throw (its part 0, frame 0) takes the hopper back.
bool TakenBack(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    if (owner.action < 505 || owner.action > 509 || owner.part != 0 || owner.frame != 0) {
        return false;
    }
    Particles(
        o, 10, [] { return -DrawF(180); }, Fast);
    object_kit::Die(o);
    return true;
}

// The blast's part by the card's level: 7 below level 2, 8 at levels 2-3, 9 at level 4.
float BlastPart(int level) {
    return level <= 1 ? 7.0f : level <= 3 ? 8.0f : 9.0f;
}
float BurstRange(int level) {
    return level <= 1 ? 100.0f : level <= 3 ? 125.0f : 150.0f;
}

void Burst(CraddaObject& o, int level) {
    o.Owner().PlayCharacterSound(kBurstSound);
    SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, 0.0f, 0.0f, BlastPart(level));
    SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, 0.0f, 0.0f, 4.0f, kLayerBack);
    Particles(o, 10, Upward, Fast);
    object_kit::Die(o);
}

// Resting: after 45 ticks it bursts by an opponent in range, else hops on. False when gone.
bool Rest(CraddaObject& o) {
    const float floor = object_kit::FloorUnder(o);
    if (o.y < floor) o.y = floor;
    if (floor < o.y) {
        o.GotoPart(kHopping);
        return true;
    }
    const Character* opponent = o.Owner().target;
    if (o.partTicks < kRestTicks || !opponent || opponent->IsKnockedDown() ||
        opponent->IsRecovering()) {
        return true;
    }
    const int level = o.Owner().effectiveSkillLevels[kSkillIndex];
    if (std::fabs(opponent->x - o.x) < BurstRange(level)) {
        Burst(o, level);
        return false;
    }
    o.Owner().PlayCharacterSound(kHopSound);
    o.GotoPart(kHopping);
    o.vx = o.Param(0);
    o.vy = o.Param(1);
    return true;
}

// Hopping: lands to rest, or bursts where the floor stands well above it. False when gone.
bool Hop(CraddaObject& o) {
    o.vy -= 0.5f;
    if (!o.IsLanding()) return true;
    const float floor = object_kit::FloorUnder(o);
    if (floor - o.y > kSinksTooDeep) {
        SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, 0.0f, 0.0f, 3.0f);
        SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, 0.0f, 0.0f, 4.0f, kLayerBack);
        Particles(o, 20, Upward, Fast);
        object_kit::Die(o);
        return false;
    }
    o.y = floor;
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.GotoPart(kResting);
    return true;
}

bool RunHopper(CraddaObject& o) {
    if (EndedByOwnerHit(o, 0, 4, 5) || TakenBack(o)) return false;
    const bool goesOn = o.part == kResting ? Rest(o) : Hop(o);
    if (goesOn && o.part == kHopping && object_kit::DiesOffStage(o)) return false;
    return goesOn;
}

// The level's blasts hit once (part 9 again from its frame 30); the animation running on
// into the next part ends them.
bool RunLevelBlast(CraddaObject& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.part == kLevelBlastLast && o.frame == 30 && o.frameTimer == 0) {
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
    return true;
}

// False when the piece faded away this frame.
bool RunPiece(CraddaObject& o) {
    if (o.part == kParticle) {
        o.vy -= 0.3f;
        o.vx *= 0.98f;
        object_kit::ScaleUp(o, 0.005f);
        return !object_kit::FadeOutDarkening(o, 3, kAllColours);
    }
    if (IsBlast(o.part)) {
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        if (o.partTicks > kBlastLive) o.hitsLeft = 0;
        return SpreadBlast(o);
    }
    if (o.part == kFlash) {
        object_kit::ScaleUp(o, o.values[0]);
        o.values[0] *= 0.9f;
        return !object_kit::FadeOut(o, 5);
    }
    return true;
}

void UpdateHopper(CraddaObject& o) {
    if (EndedByClash(o)) return;
    const std::int16_t part = o.part;
    if (part == kResting || part == kHopping) {
        if (!RunHopper(o)) return;
    } else if (IsLevelBlast(part)) {
        RunLevelBlast(o);
    } else if (!RunPiece(o)) {
        return;
    }
    if (MoveAndStep(o)) return;
    if (IsLevelBlast(part) && o.part != part) object_kit::Die(o);
}

constexpr CraddaObject::Entry kCraddaHopperObjects[] = {
    {kObjectHopper, kObjectHopper, EnterHopper, UpdateHopper},
};

}  // namespace cradda_hopper_objects_local
using namespace cradda_hopper_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> HopperObjects() {
    return kCraddaHopperObjects;
}

}  // namespace cradda
