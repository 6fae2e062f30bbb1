// Wirrac's B attacks: the bullets 800 aimed at the opponent (400-402 on the ground, 404-406
// in the air, 401, 405 and 406 held for the heavier multi-hit bullet), the dash attack 408
// and the air hop 409.
#include <algorithm>

#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_normals_b_local {

using namespace wirrac;
using fighter_kit::BrakeForward;
using normal_input::kShotSpirit;

constexpr std::int16_t kShotDelay = 45;
constexpr std::int32_t kShotGauge = 30;

// How one bullet normal fires: where, the aim's range, the speed and the bullet's kind.
struct BulletShot {
    float dx;
    float dy;
    float minAim;
    float maxAim;
    float speed;
    // The short forms fire the single heavy bullet with three parameters; the others the
    // multi-hit bullet, whose fourth parameter says it came from the held branch.
    bool heavy;
};

constexpr BulletShot kShot400 = {50.0f, 110.0f, -30.0f, 30.0f, 15.0f, true};
constexpr BulletShot kShot401 = {50.0f, 110.0f, -20.0f, 20.0f, 17.5f, false};
constexpr BulletShot kShot402 = {70.0f, 50.0f, -70.0f, -45.0f, 17.5f, false};
constexpr BulletShot kShot404 = {70.0f, 115.0f, -30.0f, 30.0f, 15.0f, true};
constexpr BulletShot kShot405 = {70.0f, 115.0f, -10.0f, 10.0f, 17.5f, false};
constexpr BulletShot kShot406 = {70.0f, 115.0f, 25.0f, 60.0f, 17.5f, false};

// The angle to the opponent (down positive), held in the shot's range.
float AimOf(const Wirrac& t, const BulletShot& shot) {
    float aim = 0.0f;
    if (t.target) aim = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    return std::clamp(aim, shot.minAim, shot.maxAim);
}

void Fire(Wirrac& t, const BulletShot& shot) {
    const float aim = AimOf(t, shot);
    t.actionParam2() = aim;
    t.actionCounter() = 1;
    const float held = t.part == 1 ? 1.0f : 0.0f;
    if (shot.heavy) {
        fighter_kit::SpawnAt(t, kObjectBullet, shot.dx, shot.dy, {aim, shot.speed, kBulletHeavy});
    } else {
        fighter_kit::SpawnAt(t, kObjectBullet, shot.dx, shot.dy,
                             {aim, shot.speed, kBulletMultiHit, held});
    }
    t.PlayCharacterSound(kSoundBullet);
    PayShot(t, kShotSpirit, kShotDelay, kShotGauge);
    t.hitResult = 1;
}

// The short form fires at 0:6, the held one at 1:4.
bool FiresNow(const Wirrac& t) {
    return FrameStarted(t, 0, 6) || FrameStarted(t, 1, 4);
}

void ClearCast(Wirrac& t) {
    t.hitResult = 0;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
}
void EnterGroundCast(Wirrac& t) {
    t.StopMotion();
    ClearCast(t);
    t.holdFlag() = 1;
}
void EnterStandingCast(Wirrac& t) {
    EnterGroundCast(t);
    t.actionParam() = 0.0f;
    t.actionParam2() = 0.0f;
}
void EnterLowCast(Wirrac& t) {
    EnterGroundCast(t);
    t.holdFlag() = 0;
}
void EnterAirCast(Wirrac& t) {
    ClearCast(t);
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    HeldAura(t);
}

// The ground forms: false when the frame's program stops.
bool GroundCastGoesOn(Wirrac& t, std::int16_t natural) {
    if (t.FollowFloor()) return false;
    ReleaseClearsHold(t, kWirracButtonB);
    return !StepEnds(t, kStand, natural);
}

void Update400(Wirrac& t) {
    if (!GroundCastGoesOn(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) Fire(t, kShot400);
}
void Update401(Wirrac& t) {
    if (!GroundCastGoesOn(t, kStand)) return;
    if (HeldSwitches(t, 3)) return;
    if (FiresNow(t)) Fire(t, kShot401);
}
void Update402(Wirrac& t) {
    if (!GroundCastGoesOn(t, -1)) return;
    if (FrameStarted(t, 0, 3)) Fire(t, kShot402);
}

// The air forms float while they cast, land into part 2 (the air moves back) and fall again
// as their gravity returns; false when the frame's program stops.
bool AirCastGoesOn(Wirrac& t) {
    if (t.part == 2 && t.FollowFloor()) return false;
    if (t.part <= 1) ReleaseClearsHold(t, kWirracButtonB);
    t.vy -= t.gravity;
    if (t.part <= 1 && t.IsLanding()) {
        t.GotoPart(2);
        t.airActionCount = 0;
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        return false;
    }
    return !StepEnds(t, kStand, kFall);
}

void Update404(Wirrac& t) {
    if (!AirCastGoesOn(t)) return;
    if (FrameStarted(t, 0, 6)) Fire(t, kShot404);
    if (FrameStarted(t, 0, 13)) t.gravity = 0.5f;
}
template <const BulletShot& kShot>
void UpdateHeldAirCast(Wirrac& t) {
    if (!AirCastGoesOn(t)) return;
    if (HeldSwitches(t, 3)) return;
    if (FiresNow(t)) Fire(t, kShot);
    if (FrameStarted(t, 0, 15) || FrameStarted(t, 1, 13)) t.gravity = 0.5f;
}

void EnterDashAttack(Wirrac& t) {
    t.vx = 13.5f;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    Arm(t, 4);
}
// Four hits while it slides through parts 1 and 2, braking in part 3.
void UpdateDashAttack(Wirrac& t) {
    if (t.FollowFloor()) return;
    if (t.part == 3) t.vx -= 0.5f;
    t.vx = std::max(0.0f, t.vx);
    if (t.part == 1 || t.part == 2) {
        if (t.partTicks % 14 == 0) PlayCommonSound(kSoundHeavySwing);
        ++t.actionCounter();
    }
    if (StepEnds(t, kStand)) return;
    if ((t.part == 1 || t.part == 2) && (AtFrame(t, 0) || AtFrame(t, 4))) t.hitResult = 0;
}

void EnterHop(Wirrac& t) {
    Arm(t);
    t.momentumFlag = 0;
    t.gravity = 0.35f;
    t.actionCounter() = 0;
}
void UpdateHop(Wirrac& t) {
    if (fighter_kit::AirAttackLanded(t)) return;
    StepEnds(t, kFall);
}

constexpr Wirrac::Entry kWirracNormalsB[] = {
    {400, 400, EnterStandingCast, Update400},
    {401, 401, EnterGroundCast, Update401},
    {402, 402, EnterLowCast, Update402},
    {404, 404, EnterAirCast, Update404},
    {405, 405, EnterAirCast, UpdateHeldAirCast<kShot405>},
    {406, 406, EnterAirCast, UpdateHeldAirCast<kShot406>},
    {408, 408, EnterDashAttack, UpdateDashAttack},
    {409, 409, EnterHop, UpdateHop},
};

}  // namespace wirrac_normals_b_local
using namespace wirrac_normals_b_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> BulletAttackActions() {
    return kWirracNormalsB;
}

}  // namespace wirrac
