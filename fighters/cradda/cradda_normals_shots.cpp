// Cradda's B shots that leap: the bouncing shot 801 thrown down from a hop (401, standing
// forward), up from a crouched leap (403), and from the air ahead (405) or below (406). 401,
// 405 and 406 gather while B is held: a second charge level after 30 frames, the shot then
// bouncing once more and outlasting more grazes and clashes.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_shots_local {

using namespace cradda;

constexpr std::int16_t kChargePart = 1;
constexpr std::int16_t kChargeUpTick = 30;
constexpr std::int16_t kChargeLetGo = 14;  // a charge let go ends after this many ticks
constexpr std::int16_t kChargeMost = 44;
constexpr float kShotSpeed = 17.5f;

void EnterShot(Cradda& t) {
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

void EnterAirShot(Cradda& t) {
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

// The charge part: level 1 as it begins held (else straight on), level 2 at tick 30; it ends
// once let go after 14 ticks or after 44. True on the frame it moved on.
bool RunCharge(Cradda& t) {
    std::int16_t& level = t.actionCounter();
    if (PartStarted(t, kChargePart)) {
        if (!t.holdFlag()) {
            t.NextPart();
            return true;
        }
        level = 1;
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
    }
    if (t.part != kChargePart) return false;
    if (t.partTicks == kChargeUpTick) {
        level = 2;
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
    }
    if ((t.partTicks > kChargeLetGo && !t.holdFlag()) || t.partTicks > kChargeMost) {
        t.NextPart();
        return true;
    }
    return false;
}

// The shot at the hand, aimed at the opponent within [aimMin, aimMax], bouncing `bounces`
// times.
void Fire(Cradda& t, float aimMax, float aimMin, float bounces) {
    t.PlayCharacterSound(kSoundShotBounce);
    t.hitResult = 1;
    PayShot(t, 200, 45, 30);
    t.AimAtOpponent(aimMax, aimMin);
    fighter_kit::Spawn(t, kObjectBouncingShot, HandX(t), HandY(t), kLayerFront,
                       {t.aimAngle(), kShotSpeed, 0.0f, bounces});
}

void Launch(Cradda& t, float vx, float vy, float gravity) {
    t.vx = vx;
    t.vy = vy;
    t.gravity = gravity;
}

// Lands into `part` with the air moves given back.
bool LandsIn(Cradda& t, std::int16_t part) {
    if (!FallInto(t, part)) return false;
    t.airActionCount = 0;
    return true;
}

// 401: the charge (1), a short wind-up (2), the hop down-forward that fires (3, 4) and the
// landing (5).
void UpdateHopShot(Cradda& t) {
    ReleaseClearsHold(t, kButtonB);
    if (t.part <= 2 || t.part == 5) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, 5)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (RunCharge(t)) return;
    if (PartStarted(t, 3)) Launch(t, 2.0f, 8.5f, 0.4f);
    if (FrameStarted(t, 3, 1)) Fire(t, -15.0f, -60.0f, static_cast<float>(t.actionCounter()));
}

// 403: the crouched leap (1) that fires up-forward and drops back, landing in 2.
void UpdateLeapShot(Cradda& t) {
    ReleaseClearsHold(t, kButtonB);
    if (t.part != 1) {
        if (t.FollowFloor()) return;
    } else if (LandsIn(t, 2)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) Launch(t, 3.0f, 15.0f, 0.75f);
    if (FrameStarted(t, 1, 5)) {
        Fire(t, 75.0f, 20.0f, 1.0f);
        Launch(t, -3.0f, 8.5f, 0.5f);
    }
}

// 405 and 406: the air charge (1), then a lift as it ends and the shot (2), landing in 3.
void UpdateAirShot(Cradda& t, std::int16_t fireFrame, bool below) {
    ReleaseClearsHold(t, kButtonB);
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else if (LandsIn(t, 3)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (RunCharge(t)) {
        Launch(t, 2.0f, 8.5f, 0.4f);
        return;
    }
    if (!FrameStarted(t, 2, fireFrame)) return;
    if (below) {
        if (t.vx > -3.0f) t.vx = std::max(-3.0f, t.vx - 3.0f);
        t.vy = 8.5f;
        t.gravity = 0.5f;
        Fire(t, 75.0f, 30.0f, static_cast<float>(t.actionCounter()));
    } else {
        Fire(t, 20.0f, -60.0f, static_cast<float>(t.actionCounter()));
    }
}
void UpdateAirShotAhead(Cradda& t) {
    UpdateAirShot(t, 3, false);
}
void UpdateAirShotBelow(Cradda& t) {
    UpdateAirShot(t, 2, true);
}

constexpr Cradda::Entry kCraddaNormalShots[] = {
    {401, 401, EnterShot, UpdateHopShot},
    {403, 403, EnterShot, UpdateLeapShot},
    {405, 405, EnterAirShot, UpdateAirShotAhead},
    {406, 406, EnterAirShot, UpdateAirShotBelow},
};

}  // namespace cradda_normals_shots_local
using namespace cradda_normals_shots_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalShotActions() {
    return kCraddaNormalShots;
}

}  // namespace cradda
