// The forward A 302 and the down-forward A 304: a strike that, held, becomes a second
// strike throwing a ring of eight chips 817 far ahead.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr float kLungeSpeed = 20.0f;
constexpr float kLungeBrake = 5.0f;
constexpr float kRingAhead = 228.0f;
constexpr float kChipSpeed = 10.0f;

// Speed carried in is kept when momentumFlag is set, so the flag must be read before it is cleared
// below. holdFlag starts at 1 and lasts to the decision in UpdateForwardA unless the release check
// clears it.
void EnterForwardA(Zandow& t) {
    if (!t.momentumFlag) t.StopMotion();
    Arm(t);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
void EnterDownForwardA(Zandow& t) {
    t.momentumFlag = 0;
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}

void UpdateForwardA(Zandow& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kZandowButtonA);
    if (EndsOrPlayedOut(t)) return;
    if (t.part == 0) {
        // The hold is decided once, on frame 4, after the release check has run for this call.
        // Part 0 has already struck on frame 1, so holding adds a second strike and does not
        // replace the first. The return leaves the new part's frame tests to a later call.
        if (FrameStarted(t, 0, 4) && t.holdFlag()) {
            t.NextPart();
            Effect(t, kEffectCharge, t.x + 246.0f * t.facing, t.y + 90.0f);
            return;
        }
        if (FrameStarted(t, 0, 1)) {
            PlayCommonSound(kSoundStrike);
            t.vx = kLungeSpeed;
        }
        if (t.frame >= 2) BrakeForward(t, kLungeBrake);
        return;
    }
    if (FrameStarted(t, 1, 1)) {
        PlayCommonSound(kSoundStrike);
        ThrowRing(t, t.x + kRingAhead * t.facing, t.y, 8, 40, kChipSpeed);
    }
    BrakeForward(t, kLungeBrake);
}

void UpdateDownForwardA(Zandow& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kZandowButtonA);
    BrakeMomentum(t, 0.5f);
    if (EndsOrPlayedOut(t)) return;
    // Unlike the forward A, the strike and the hold decision share frame 3: a released button
    // strikes now, a held one strikes only in part 1, together with the ring.
    if (FrameStarted(t, 0, 3)) {
        if (t.holdFlag()) {
            t.NextPart();
            Effect(t, kEffectCharge, t.x - 45.0f * t.facing, t.y + 40.0f);
        } else {
            PlayCommonSound(kSoundStrike);
        }
        return;
    }
    if (FrameStarted(t, 1, 1)) {
        PlayCommonSound(kSoundStrike);
        ThrowRing(t, t.x + kRingAhead * t.facing, t.y, 8, 40, kChipSpeed);
    }
}

constexpr Zandow::Entry kZandowRingEntries[] = {
    {302, 302, EnterForwardA, UpdateForwardA},
    {304, 304, EnterDownForwardA, UpdateDownForwardA},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> RingAttackActions() {
    return kZandowRingEntries;
}

}  // namespace zandow
