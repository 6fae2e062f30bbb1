// The C attacks 410-419: the relay unit 805 flies out, fires and may stay as a relay point.
// Held through part 0, the attack plays its charged part 1, in which the waiting relay units
// fire their charged beam. Each release costs 200 spirit.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr std::int16_t kRelayReleaseDelay = 60;
constexpr float kRelaySpeed = 40.0f;
constexpr float kLowOrbitPart = 21.0f;
constexpr float kHighOrbitPart = 23.0f;

// Where and when a C attack sends its relay unit, and when it tests the hold.
struct RelayRelease {
    float ahead;
    float up;
    float angle;
    float speed;
    int sendFrame;
    int chargeFrame;  // the air forms' hold test (the ground forms test as part 1 starts)
};
constexpr RelayRelease kStandingC = {5.0f, 108.0f, -45.0f, kRelaySpeed, 3, 0};
constexpr RelayRelease kForwardC = {5.0f, 108.0f, 0.0f, kRelaySpeed, 3, 0};
constexpr RelayRelease kCrouchingC = {5.0f, 108.0f, -80.0f, kRelaySpeed, 9, 0};
constexpr RelayRelease kBackC = {45.0f, 108.0f, -180.0f, 35.0f, 3, 0};
constexpr RelayRelease kAirC = {20.0f, 100.0f, 45.0f, kRelaySpeed, 6, 11};
constexpr RelayRelease kAirForwardC = {20.0f, 100.0f, 0.0f, kRelaySpeed, 6, 11};
constexpr RelayRelease kAirDownC = {20.0f, 100.0f, 80.0f, kRelaySpeed, 5, 8};

void SendRelay(Pennoc& t, const RelayRelease& relay) {
    SpawnAt(t, kObjectRelayUnit, relay.ahead, relay.up, {relay.angle, relay.speed, 0.0f});
    ReleaseUnit(t, kRelayReleaseDelay);
}

void EnterGroundRelay(Pennoc& t) {
    EnterGroundRelease(t, true);
}

// The ground forms: the unit on its frame of part 0; as part 1 starts the attack ends unless
// C is still held (never for the back C, `charges` false).
void UpdateGroundRelay(Pennoc& t, const RelayRelease& relay, bool charges) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kPennocButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, relay.sendFrame)) SendRelay(t, relay);
    if (PartStarted(t, 1)) {
        if (!charges || !t.holdFlag()) {
            t.SetAction(kStand);
            return;
        }
        Effect(t, kEffectCharge, t.x - 66.0f * t.facing, t.y + 148.0f);
    }
}
void UpdateStandingC(Pennoc& t) {
    UpdateGroundRelay(t, kStandingC, true);
}
void UpdateForwardC(Pennoc& t) {
    UpdateGroundRelay(t, kForwardC, true);
}
void UpdateBackC(Pennoc& t) {
    UpdateGroundRelay(t, kBackC, false);
}
// 412: also a one-frame leap of 34 on entering frame 10, stopped on the next frame.
void UpdateCrouchingC(Pennoc& t) {
    if (t.part == 0 && t.frame == 10 && t.frameTimer == 0) t.vx = 0.0f;
    UpdateGroundRelay(t, kCrouchingC, true);
    if (t.action == 412 && FrameStarted(t, 0, 10)) t.vx = 34.0f;
}

void EnterAirRelay(Pennoc& t) {
    EnterAirRelease(t, 0.5f);
}
// The air forms: no fall in part 0 (a landing still counts), a fall in part 1 from frame 12,
// and the landing part 2; held through the test frame, the charged part 1.
void UpdateAirRelay(Pennoc& t, const RelayRelease& relay) {
    constexpr std::int16_t kLandedPart = 2;
    constexpr int kFallFrame = 12;
    ReleaseClearsHold(t, kPennocButtonC);
    if (t.part == kLandedPart) {
        if (t.FollowFloor()) return;
    } else if (t.part == 0 || t.frame >= kFallFrame) {
        if (t.part == 1) t.vy -= t.gravity;
        if (LandIn(t, kLandedPart)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, kLandedPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, relay.sendFrame)) SendRelay(t, relay);
    if (FrameStarted(t, 0, relay.chargeFrame) && t.holdFlag()) {
        Effect(t, kEffectCharge, t.x - 47.0f * t.facing, t.y + 185.0f);
        t.NextPart();
    }
}
void UpdateAirC(Pennoc& t) {
    UpdateAirRelay(t, kAirC);
}
void UpdateAirForwardC(Pennoc& t) {
    UpdateAirRelay(t, kAirForwardC);
}
void UpdateAirDownC(Pennoc& t) {
    UpdateAirRelay(t, kAirDownC);
}

// 418 dash C: two units circle ahead in opposite senses on frames 2-5; no spirit spent.
void EnterDashOrbit(Pennoc& t) {
    t.hitResult = 0;
    t.momentumFlag = 0;
    if (t.vx < 10.0f) t.vx = 10.0f;
}
void UpdateDashOrbit(Pennoc& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    BrakeToRest(t, 0.35f);
    if (StepEndsIn(t, kStand)) return;
    for (int frame : {2, 3, 4, 5}) {
        if (!AtFrame(t, frame)) continue;
        const bool low = frame % 2 == 0;
        Spawn(t, kObjectNormalUnit, t.x, t.y + 50.0f, low ? kLayerBack : kLayerFront,
              {0.0f, 0.0f, low ? kLowOrbitPart : kHighOrbitPart});
        PlayCommonSound(kSoundStrike);
    }
}

constexpr Pennoc::Entry kPennocNormalsCEntries[] = {
    {410, 410, EnterGroundRelay, UpdateStandingC},  {411, 411, EnterGroundRelay, UpdateForwardC},
    {412, 412, EnterGroundRelay, UpdateCrouchingC}, {414, 414, EnterAirRelay, UpdateAirC},
    {415, 415, EnterAirRelay, UpdateAirForwardC},   {416, 416, EnterAirRelay, UpdateAirDownC},
    {418, 418, EnterDashOrbit, UpdateDashOrbit},    {419, 419, EnterGroundRelay, UpdateBackC},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> NormalRelayActions() {
    return kPennocNormalsCEntries;
}

}  // namespace pennoc
