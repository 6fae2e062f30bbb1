// Nebbit's B attacks: the fans of straight shots 800 (400 and 401 standing, 402 low, 404 and
// 406 in the air), each charged by holding B into a wider fan, the dash strike 408 and the
// air hop 409.
#include <initializer_list>
#include <span>

#include "effects/common_sound.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_normals_b_local {

using namespace nebbit;
using fighter_kit::BrakeForward;

// Where each fan's charge shows (its height) and where its shots start, and the angles.
struct Fan {
    float chargeUp;
    float ahead;
    float up;
    std::span<const float> uncharged;
    std::span<const float> charged;
};
constexpr float kWideFan[] = {40.0f, 20.0f, 0.0f, -20.0f, -40.0f};
constexpr float kWideFanCharged[] = {60.0f,  45.0f,  30.0f,  15.0f, 0.0f,
                                     -15.0f, -30.0f, -45.0f, -60.0f};
constexpr float kLowFan[] = {12.0f, 0.0f, -12.0f};
// The charged low fan leans downward.
constexpr float kLowFanCharged[] = {10.0f, 0.0f, -10.0f, -20.0f, -30.0f};
constexpr Fan kStandingFan = {112.0f, 60.0f, 132.0f, kWideFan, kWideFanCharged};
constexpr Fan kLowShotFan = {70.0f, 55.0f, 85.0f, kLowFan, kLowFanCharged};
constexpr Fan kAirFan = {135.0f, 52.0f, 150.0f, kWideFan, kWideFanCharged};

constexpr float kShotSpeed = 8.0f;
constexpr float kChargeBehind = -30.0f;
constexpr std::int16_t kChargeFrame = 4;

void EnterGroundFan(Nebbit& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterAirFan(Nebbit& t) {
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// The charge check, then the fan at 0:7 uncharged or 1:4 charged.
void RunFan(Nebbit& t, const Fan& fan) {
    if (ChargeSwitches(t, kChargeFrame, kChargeBehind, fan.chargeUp)) return;
    const bool uncharged = FrameStarted(t, 0, 7);
    const bool charged = FrameStarted(t, 1, 4);
    if (!uncharged && !charged) return;
    PayRelease(t, 200, 45, charged ? 50 : 30);
    t.PlayCharacterSound(kSoundShotB);
    for (float angle : charged ? fan.charged : fan.uncharged) {
        fighter_kit::SpawnAt(t, kObjectShot, fan.ahead, fan.up, {angle, kShotSpeed, 0.0f});
    }
}

// 400 and 401 end standing, 402 crouching; an uncharged fan that would play on into the
// charged part ends there instead of firing again.
void UpdateGroundFan(Nebbit& t, const Fan& fan, std::int16_t end) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kNebbitButtonB);
    if (StepEnds(t, end, end)) return;
    RunFan(t, fan);
}
void UpdateStandingFan(Nebbit& t) {
    UpdateGroundFan(t, kStandingFan, kStand);
}
void UpdateLowFan(Nebbit& t) {
    UpdateGroundFan(t, kLowShotFan, kCrouch);
}

// 404 and 406: hanging in the air until the fan, falling from frame 0:14 or 1:11, landing
// into part 2.
void UpdateAirFan(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 2;
    if (t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    } else if (fighter_kit::FallAndLand(t, kLandingPart)) {
        return;
    }
    ReleaseClearsHold(t, kNebbitButtonB);
    if (StepEnds(t, kStand, kFall)) return;
    RunFan(t, kAirFan);
    if (FrameStarted(t, 0, 14) || FrameStarted(t, 1, 11)) t.gravity = 0.5f;
}

void EnterDashShotStrike(Nebbit& t) {
    t.vx = 12.5f;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
    t.actionCounter() = 0;
}
void UpdateDashShotStrike(Nebbit& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 7) BrakeForward(t, 0.75f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 6)) {
        HandSparks(t, 166.0f, 137.0f, 4.0f);
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

void EnterAirHop(Nebbit& t) {
    t.gravity = 0.35f;
    t.momentumFlag = 0;
    Arm(t);
    t.actionCounter() = 0;
}
void UpdateAirHop(Nebbit& t) {
    if (fighter_kit::AirAttackLanded(t)) return;
    StepEnds(t, kFall);
}

constexpr Nebbit::Entry kNebbitNormalsB[] = {
    {400, 401, EnterGroundFan, UpdateStandingFan},
    {402, 402, EnterGroundFan, UpdateLowFan},
    {404, 404, EnterAirFan, UpdateAirFan},
    {406, 406, EnterAirFan, UpdateAirFan},
    {408, 408, EnterDashShotStrike, UpdateDashShotStrike},
    {409, 409, EnterAirHop, UpdateAirHop},
};

}  // namespace nebbit_normals_b_local
using namespace nebbit_normals_b_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> NormalShotBActions() {
    return kNebbitNormalsB;
}

}  // namespace nebbit
