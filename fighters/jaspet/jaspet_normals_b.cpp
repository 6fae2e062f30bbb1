// The B attacks 400-408: a held shot that flashes where it lands (the impact flash 800),
// the fans of seven shots 801 on the ground and in the air, the crouching blast 802 and the
// dash B's ground strike. Each shot costs 200 spirit.
#include <cstdlib>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr int kOwnSoundShot = 0;
constexpr int kOwnSoundHeldShot = 1;
constexpr int kOwnSoundFan = 2;
constexpr int kOwnSoundBlast = 3;
constexpr float kBlastAhead = 140.0f;

// Seven shots 801 fanned 10 degrees apart around the aim, the middle ones fastest.
void FanOfSeven(Jaspet& t, float y0, float max, float min) {
    t.AimAtOpponent(max, min);
    for (int i = 0; i < 7; ++i) {
        const float a = 30.0f - 10.0f * static_cast<float>(i) + t.aimAngle();
        const float speed = static_cast<float>(23 - 2 * std::abs(i - 3));
        Spawn(t, kObjectShot, t.x + t.facing * CosDeg(-a) * 100.0f, t.y + y0 + SinDeg(-a) * 100.0f,
              kLayerFront, {a, speed, static_cast<float>(i)});
    }
    t.PlayCharacterSound(kOwnSoundFan);
    PayB(t);
}

// The impact flash, variant 0 (short) or 1 (held), with its sound and cost.
void FlashShot(Jaspet& t, float ahead, float up, float angle, int variant) {
    t.PlayCharacterSound(variant == 0 ? kOwnSoundShot : kOwnSoundHeldShot);
    Spawn(t, kObjectFlash, t.x + ahead * t.facing, t.y + up, kLayerFront,
          {angle, 0.0f, static_cast<float>(variant)});
    PayB(t);
}

void EnterGroundShot(Jaspet& t) {
    t.hitResult = 1;  // a shot counts as contact at once, so that it can be cancelled
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterAirShot(Jaspet& t) {
    t.hitResult = 1;
    t.holdFlag() = 1;
}
void EnterAirFan(Jaspet& t) {
    EnterAirShot(t);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
}

// 400 standing B: the flash ahead; held, a second, stronger one.
void UpdateStandingB(Jaspet& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kJaspetButtonB);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0) {
        if (AtFrame(t, 3) && t.holdFlag()) {
            HeldFlash(t, -30.0f, 133.0f);
            return;
        }
        if (AtFrame(t, 4)) FlashShot(t, 105.0f, 93.0f, 0.0f, 0);
    } else if (AtFrame(t, 2)) {
        FlashShot(t, 105.0f, 93.0f, 0.0f, 1);
    }
}

void UpdateForwardB(Jaspet& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 5)) FanOfSeven(t, 100.0f, 20.0f, -20.0f);
}

// 404 jumping B: as the standing B, each shot kicking the fighter up and back.
void AirFlashShot(Jaspet& t, int variant) {
    FlashShot(t, 79.0f, 121.0f, 15.0f, variant);
    t.vy = 8.0f;
    t.vx = -6.0f;
    t.gravity = 0.75f;
}

void UpdateJumpingB(Jaspet& t) {
    ReleaseClearsHold(t, kJaspetButtonB);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 2)) {
            t.airActionCount = 0;
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part == 0) {
        if (AtFrame(t, 3) && t.holdFlag()) {
            HeldFlash(t, -23.0f, 161.0f);
            return;
        }
        if (AtFrame(t, 4)) AirFlashShot(t, 0);
    } else if (t.part == 1 && AtFrame(t, 2)) {
        AirFlashShot(t, 1);
    }
}

// 405 and 406: a fan in the air (level, or aimed downward), landing into part 1.
void UpdateAirFan(Jaspet& t, float max, float min) {
    if (t.part == 1) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 1)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (AtFrame(t, 5)) FanOfSeven(t, 140.0f, max, min);
    if (AtFrame(t, 9)) t.gravity = 0.5f;
}
void UpdateJumpingForwardB(Jaspet& t) {
    UpdateAirFan(t, 20.0f, -20.0f);
}
void UpdateJumpingDownB(Jaspet& t) {
    UpdateAirFan(t, 50.0f, 30.0f);
}

// 402 crouching B: the blast 802 rises from the floor ahead.
void EnterCrouchingB(Jaspet& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}
void UpdateCrouchingB(Jaspet& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 3)) {
        Spawn(t, kObjectBlast, t.x + kBlastAhead * t.facing, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundBlast);
        PayB(t);
    }
}

// 408 dash B: a sliding strike out of the dash that lands with an impact; no shot, no cost.
void EnterDashB(Jaspet& t) {
    t.vx = kDashAttackSpeed;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void UpdateDashB(Jaspet& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, kDashAttackBrake);
    if (StepEndsIn(t, kStand)) return;
    if (t.part == 0 && AtFrame(t, 4)) GroundImpact(t);
}

constexpr Jaspet::Entry kJaspetNormalsBEntries[] = {
    {400, 400, EnterGroundShot, UpdateStandingB}, {401, 401, EnterGroundShot, UpdateForwardB},
    {404, 404, EnterAirShot, UpdateJumpingB},     {405, 405, EnterAirFan, UpdateJumpingForwardB},
    {406, 406, EnterAirFan, UpdateJumpingDownB},  {402, 402, EnterCrouchingB, UpdateCrouchingB},
    {408, 408, EnterDashB, UpdateDashB},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> NormalShotActions() {
    return kJaspetNormalsBEntries;
}

}  // namespace jaspet
