// The dash units of the far A (parts 1-3) and the dash B (parts 19-20): out at 30, slowing,
// shooting streaks while their contact counts as the fighter's, then home (part 3).
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_normal_unit.h"
#include "fighters/pennoc/pennoc_object.h"

namespace pennoc::normal_unit {

namespace {

constexpr std::int16_t kFarStrike = 301;
constexpr std::int16_t kDashB = 408;
constexpr float kShotReach = 100.0f;

// A streak shot within 45 degrees either side of the facing.
void Shoot(PennocObject& o) {
    const float angle = static_cast<float>(fighter_kit::RollSigned(90) - 45);
    o.values[2] = angle;
    object_kit::Spawn(o, kObjectNormalUnit, o.x + kShotReach * CosDeg(-angle) * o.facing,
                      o.y + kShotReach * SinDeg(-angle), o.facing, kLayerFront, angle, 0.0f,
                      kShotStreak);
}

}  // namespace

bool UpdateDashUnit(PennocObject& o) {
    if (OwnerHit(o)) {
        o.GotoPart(kKnockedAway);
        return true;
    }
    if (o.part == kReturning) return ReturnPart(o);
    const bool dashB = o.part == kDashBOut || o.part == kDashBShooting;
    if (o.Owner().action != (dashB ? kDashB : kFarStrike)) {
        o.GotoPart(kReturning);
        o.values[0] = 0.0f;
        if (dashB) FaceOwner(o);
        return true;
    }
    if ((o.part == kDashOut || o.part == kDashBOut) && FirstTick(o)) {
        o.vx = 30.0f;
        o.vy = 5.0f;
    }
    o.vx = std::max(o.vx - 3.0f, 1.0f);
    o.vy = std::max(o.vy - 0.5f, 0.5f);
    Anchor(o, 30.0f, 100.0f);
    HandContactToOwner(o);
    const bool shooting = o.part == kDashShooting || o.part == kDashBShooting;
    if (shooting && o.partTicks % 2 == 0 && o.frame >= 1) Shoot(o);
    return false;
}

}  // namespace pennoc::normal_unit
