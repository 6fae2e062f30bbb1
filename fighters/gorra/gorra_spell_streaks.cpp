// Object 856 of the lunge spell 606, by the part it starts in: the piece thrown off by the
// lunge's hit (0), the homing streak with its ribbon trail (1), the straight streaks (2, 3),
// the finale's last hit (4) and beams (5), and the flash of the declaration (6).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = GorraObject;

constexpr float kTrailHalfWidth = 100.0f;
constexpr std::int32_t kTrailHistory = 10;
constexpr float kMostAim = 10.0f;
constexpr std::int32_t kFinalHitTicks = 5;
constexpr std::uint32_t kGreenBlue = 0x0000FFFF;

enum Part : std::int16_t {
    kThrownPiece = 0,
    kHomingStreak = 1,
    kStreak = 2,
    kWideStreak = 3,
    kFinalHit = 4,
    kBeam = 5,
    kFlash = 6,
};

// The homing streak starts aimed at the opponent's middle, at most 10 degrees off level.
void AimAtOpponent(Object& o) {
    if (!o.target) return;
    const float aim =
        -Atan2Deg(o.target->y + 100.0f - o.y, (o.target->x - o.x) * static_cast<float>(o.facing));
    Param(o, 0) = std::clamp(aim, -kMostAim, kMostAim);
}

void LaunchStreak(Object& o) {
    o.rotationZ = Param(o, 0);
    o.SetVelocityPolar(Param(o, 0), Param(o, 1));
}

void EnterStreak(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kHomingStreak:
            o.AttachRibbonTrail(kObjectStreakTrail, kTrailHalfWidth, kTrailHistory, 1, 2);
            AimAtOpponent(o);
            o.hitsLeft = 1;
            LaunchStreak(o);
            break;
        case kStreak:
        case kWideStreak:
            o.scaleX = 2.0f;
            o.scaleY = Roll(8) * 0.1f + 0.25f;
            o.hitsLeft = 1;
            LaunchStreak(o);
            break;
        case kFinalHit:
            o.hitsLeft = 1;
            break;
        case kBeam:
            o.scaleY = 30.0f;
            LaunchStreak(o);
            break;
        case kFlash:
            o.hitsLeft = 1;
            SetScale(o, 2.0f);
            break;
        default:
            break;
    }
}

// True when the object was removed.
bool ThrownPieceFlies(Object& o) {
    o.vx = 60.0f;
    o.vy = 16.0f;
    o.x += 60.0f * o.facing;
    o.y += 16.0f;
    if (o.x <= 1380.0f && o.x >= -100.0f) return false;
    Die(o);
    return true;
}

// Turns at most a degree a tick toward the opponent while on screen, throwing sparks.
bool HomingStreakFlies(Object& o) {
    PolarStep(o);
    o.rotationZ = Param(o, 0);
    if (o.x > 3480.0f || o.x < -2200.0f) {
        Die(o);
        return true;
    }
    if (o.x > 0.0f && o.x < 1280.0f) {
        o.TurnTowardTarget(0.0f, 1.0f, 100.0f);
        if (fighter_kit::RollSigned(100) < 81) ThrowSpark(o);
    }
    return false;
}

// Stretches and thins on its way; well past the edges it fades out.
bool StreakFlies(Object& o) {
    o.scaleX += 0.075f;
    o.scaleY *= 0.97f;
    PolarStep(o);
    if (o.x <= 2080.0f && o.x >= -800.0f) return false;
    return FadeOutDarkening(o, 10, kGreenBlue);
}

// Slows by a tenth a tick, thinning and fading.
bool BeamFades(Object& o) {
    o.SetVelocityPolar(Param(o, 0), Param(o, 1));
    Param(o, 1) *= 0.9f;
    o.scaleX -= 0.005f;
    if (FadeOut(o, 5)) return true;
    Move(o);
    return false;
}

void UpdateStreak(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kThrownPiece:
            removed = ThrownPieceFlies(o);
            break;
        case kHomingStreak:
            removed = HomingStreakFlies(o);
            break;
        case kStreak:
        case kWideStreak:
            removed = StreakFlies(o);
            break;
        case kFinalHit:
            if (o.partTicks >= kFinalHitTicks) {
                Die(o);
                removed = true;
            }
            break;
        case kBeam:
            removed = BeamFades(o);
            break;
        case kFlash:
            o.scaleX += 0.2f;
            o.scaleY += 0.3f;
            break;
        default:
            break;
    }
    if (!removed) StepOrDie(o);
}

constexpr Object::Entry kSpellStreakObjects[] = {
    {kObjectSpellStreak, kObjectSpellStreak, EnterStreak, UpdateStreak},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SpellStreakObjects() {
    return kSpellStreakObjects;
}

}  // namespace gorra
