// The large units 930 of the story action 740: each glides out, waits, swells, then circles
// the stage centre on a flat ellipse (1160 wide, 348 high) and attacks on the word of the
// owner's `actionCounters`[0], which the story program sets: 1 a beam 931 along its facing,
// 2 a spray of needles 932. A hit on the owner bursts it into pieces (part 16). The charge
// particles 933 gather on the unit before each attack.
#include <algorithm>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {
namespace large_unit_objects {

using namespace pennoc;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using Object = PennocObject;

// The parts of 930.
constexpr std::int16_t kGlideOut = 0;
constexpr std::int16_t kSettle = 1;
constexpr std::int16_t kRest = 2;
constexpr std::int16_t kSwell = 3;
constexpr std::int16_t kWait = 4;
constexpr std::int16_t kOrbit = 5;
constexpr std::int16_t kBeamCharge = 6;
constexpr std::int16_t kBeamHold = 7;
constexpr std::int16_t kNeedleCharge = 9;
constexpr std::int16_t kNeedles = 10;
constexpr std::int16_t kLastAttackPart = 11;
constexpr std::int16_t kAfterNeedles = 12;
constexpr std::int16_t kBurstPiece = 16;

// The owner's words to the units.
constexpr std::int16_t kBeamAttack = 1;
constexpr std::int16_t kNeedleAttack = 2;

constexpr float kStageCentreX = 640.0f;
constexpr float kOrbitCentreY = 300.0f;
constexpr int kOwnSoundSwell = 36;
constexpr int kOwnSoundNeedle = 3;

void EnterLargeUnit(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kGlideOut) o.vx = 14.5f;
    if (o.part == kBurstPiece) o.SetVelocityPolar(o.params[0], o.params[1]);
}

void Burst(Object& o) {
    for (int a = 0; a < 360; a += 45) {
        const auto angle = static_cast<float>(a);
        Spawn(o, kObjectLargeUnit, o.x + o.facing * CosDeg(-angle) * 100.0f,
              o.y + SinDeg(-angle) * 100.0f, o.facing, kLayerFront, angle, 8.0f, kBurstPiece);
    }
    for (int a = 0; a < 360; a += 90) {
        Spawn(o, kObjectLargeUnit, o.x, o.y, o.facing, kLayerFront, static_cast<float>(a), 4.0f,
              kBurstPiece);
    }
    Die(o);
}

// A hundredth of the way a tick to the unit's point on the ellipse (angle params[0], half
// width params[1]), whose centre eases toward (640, 300); behind the fighters on the far half.
void EllipseStep(Object& o, float angleStep) {
    o.values[0] += (kStageCentreX - o.values[0]) * 0.02f;
    o.values[1] += (kOrbitCentreY - o.values[1]) * 0.02f;
    o.params[0] += angleStep;
    if (o.params[0] > 360.0f) o.params[0] -= 360.0f;
    o.vx = (o.values[0] + CosDeg(-o.params[0]) * o.params[1] - o.x) * 0.01f;
    o.vy = (o.values[1] + 0.3f * o.params[1] * SinDeg(-o.params[0]) - o.y) * 0.01f;
    o.layer = SinDeg(-o.params[0]) > 0.0f ? kLayerBack : kLayerFront;
}

void MoveInWorld(Object& o) {
    o.x += o.vx;
    o.y += o.vy;
}

void SpawnUnitCharge(Object& o) {
    const float angle = DrawF(360);
    const float distance = DrawF(400) + 200.0f;
    const float sprite = DrawF(7);
    SpawnChild(o, kObjectLargeUnitCharge, o.x, o.y, o.facing, kLayerFront, angle, distance, sprite);
}

void SpawnNeedle(Object& o) {
    const float angle = DrawF(360);
    const float speed = DrawF(70) * 0.1f + 8.0f;
    Spawn(o, kObjectLargeUnitNeedle, o.x, o.y, o.facing, kLayerBack, angle, speed, 0.0f);
}

// Parts 0-4: out, settle, swell, wait; true when the frame stops.
bool OpeningPart(Object& o) {
    switch (o.part) {
        case kGlideOut:
            o.rotationZ += 20.0f;
            if (o.rotationZ > 360.0f) o.rotationZ -= 360.0f;
            o.vx = std::max(o.vx - 0.4f, 0.0f);
            if (o.partTicks >= 30) {
                o.NextPart();
                return true;
            }
            Move(o);
            return false;
        case kSettle:
            o.rotationZ = std::min(o.rotationZ + 20.0f, 360.0f);
            if (o.partTicks >= 20) {
                o.NextPart();
                return true;
            }
            o.vx = std::max(o.vx - 0.5f, 0.0f);
            return false;
        case kRest:
            if (o.partTicks >= 30) {
                o.NextPart();
                o.PlayCharacterSound(kOwnSoundSwell);
                ShakeCamera(10.0f);
                return true;
            }
            o.vx = std::max(o.vx - 0.5f, 0.0f);
            return false;
        case kSwell:
            o.scaleX += 0.5f;
            if (o.scaleX > 4.0f) {
                SetScale(o, 1.0f);
                o.NextPart();
                return true;
            }
            o.scaleY = o.scaleX;
            return false;
        default:  // waiting, then the ellipse's centre is where it swelled
            if (o.partTicks < 90) return false;
            o.values[0] = o.x;
            o.values[1] = o.y;
            o.NextPart();
            return true;
    }
}

bool OrbitPart(Object& o) {
    EllipseStep(o, 1.0f);
    o.facing = static_cast<std::int8_t>(SinDeg(-o.params[0]) > 0.0f ? 1 : -1);
    const std::int16_t word = o.Owner().actionCounters[0];
    if (word == kBeamAttack) {
        o.facing = static_cast<std::int8_t>(o.target && o.target->x >= o.x ? 1 : -1);
        o.GotoPart(kBeamCharge);
        return true;
    }
    if (word == kNeedleAttack) {
        o.GotoPart(kNeedleCharge);
        return true;
    }
    MoveInWorld(o);
    return false;
}

// Parts 6-11: the attacks, circling at half speed; true when the frame stops.
bool AttackPart(Object& o) {
    EllipseStep(o, 0.5f);
    const bool charging = o.part == kBeamCharge || o.part == kNeedleCharge;
    if (charging && o.partTicks % 2 == 0 && o.partTicks < 46) SpawnUnitCharge(o);
    switch (o.part) {
        case kBeamCharge:
            if (o.partTicks < 60) break;
            {
                const WorldPoint from = FramePointPosition(o, kEffectPoint);
                // The beam's part by difficulty, 1-3 (its frames).
                const auto beamPart = ByDifficulty<float>({1.0f, 1.0f, 2.0f, 3.0f});
                SpawnChild(o, kObjectLargeUnitBeam, from.x, from.y, o.facing, kLayerFront, 0.0f,
                           0.0f, beamPart);
            }
            o.NextPart();
            o.counters[0] = 0;
            return true;
        case kBeamHold:
            if (o.partTicks >= ByDifficulty<std::int32_t>({40, 80, 120, 180})) o.counters[0] = 1;
            if (o.partTicks < 180) break;
            o.NextPart();
            return true;
        case kNeedleCharge:
            if (o.partTicks < 60) break;
            o.NextPart();
            o.counters[0] = 0;
            o.counters[1] = ByDifficulty<std::int16_t>({30, 20, 15, 15});
            o.counters[2] = ByDifficulty<std::int16_t>({3, 4, 5, 6});
            return true;
        case kNeedles:
            if (o.partTicks % o.counters[1] == 0 && o.counters[2] > 0) {
                SpawnNeedle(o);
                o.PlayCharacterSound(kOwnSoundNeedle);
                --o.counters[2];
            }
            if (o.partTicks < 150) break;
            o.NextPart();
            return true;
        default:
            break;
    }
    MoveInWorld(o);
    return false;
}

bool LargeUnitPart(Object& o) {
    if (o.part < kOrbit) return OpeningPart(o);
    if (o.part <= kLastAttackPart && o.Owner().IsInHitStun()) {
        Burst(o);
        return true;
    }
    if (o.part == kOrbit) return OrbitPart(o);
    if (o.part <= kLastAttackPart) return AttackPart(o);
    if (o.part != kBurstPiece) return false;
    if (FadeOutDarkening(o, 3, 0x0000FFFFu)) return true;
    Move(o);
    return false;
}

// After an attack's last part (or the spare parts 12-15) the unit goes back to its orbit.
void UpdateLargeUnit(Object& o) {
    if (LargeUnitPart(o) || StepOrDie(o)) return;
    if (Entered(o, kNeedleCharge) || Entered(o, kAfterNeedles) || Entered(o, kBurstPiece)) {
        o.GotoPart(kOrbit);
    }
}

// 933: converging on the unit as it was at the particle's creation.
void EnterUnitCharge(Object& o) {
    const WorldPoint at = o.parent ? WorldPoint{o.parent->x, o.parent->y} : WorldPoint{o.x, o.y};
    EnterChargeParticle(o, at);
}

void UpdateUnitCharge(Object& o) {
    if (!ChargeParticleFrame(o)) StepOrDie(o);
}

constexpr Object::Entry kLargeUnitObjectsEntries[] = {
    {kObjectLargeUnit, kObjectLargeUnit, EnterLargeUnit, UpdateLargeUnit},
    {kObjectLargeUnitCharge, kObjectLargeUnitCharge, EnterUnitCharge, UpdateUnitCharge},
};

}  // namespace large_unit_objects
}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> LargeUnitObjects() {
    return large_unit_objects::kLargeUnitObjectsEntries;
}

}  // namespace pennoc
