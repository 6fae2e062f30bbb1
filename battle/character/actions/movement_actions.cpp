// Standing, jumps, landing, dashes and guard cancels: the default set-up of each. The fighter
// modules run these actions frame by frame and override most of the set-ups.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "effects/common_sound.h"

namespace common_action {

namespace {

constexpr float kGuardCancelEffectHeight = 100.0f;

void ClearCounters(CharacterEx& f, int count) {
    std::fill(f.actionCounters, f.actionCounters + count, 0);
}

void StopUnlessMomentum(CharacterEx& f) {
    if (!f.momentumFlag) f.StopMotion();
}

void EnterStand(CharacterEx& f) {
    StopUnlessMomentum(f);
}

// Jump 6, 7 or 8 becomes its high jump on the high-jump command, or with button 4 held
// and the stick up in the jump's own direction (`direction`: 0 up, 1 forward, -1 back).
void EnterJump(CharacterEx& f, MovementFlags command, int direction, std::int16_t highJump) {
    const int stickAlong = f.stickX * f.facing;
    const int stickDirection = stickAlong > 0 ? 1 : (stickAlong < 0 ? -1 : 0);
    const bool held = f.heldCounts[kButtonD] > 0 && f.stickY < 0 && stickDirection == direction &&
                      (direction != 0 || f.stickX == 0);
    if ((f.movementFlags & command) || held) {
        f.SetAction(highJump);
        return;
    }
    StopUnlessMomentum(f);
    f.gravity = 0.0f;
}

void EnterJumpUp(CharacterEx& f) {
    EnterJump(f, kMoveHighJumpUp, 0, kHighJumpUp);
}
void EnterJumpForward(CharacterEx& f) {
    EnterJump(f, kMoveHighJumpForward, 1, kHighJumpForward);
}
void EnterJumpBack(CharacterEx& f) {
    EnterJump(f, kMoveHighJumpBack, -1, kHighJumpBack);
}

void EnterLanding(CharacterEx& f) {
    PlayCommonSound(kSoundLanding);
    f.StopMotion();
}

void EnterDash(CharacterEx& f) {
    f.momentumFlag = 1;
    f.StopMotion();
    std::fill(f.actionValues, f.actionValues + 3, 0.0f);
    ClearCounters(f, 3);
}

void EnterBackOrAirDash(CharacterEx& f) {
    f.StopMotion();
    ClearCounters(f, 3);
}

void EnterHighJump(CharacterEx& f) {
    StopUnlessMomentum(f);
    f.gravity = 0.0f;
}

void GuardCancelEffect(CharacterEx& f) {
    EffectAt(f, kEffectGuardCancel, 0.0f, kGuardCancelEffectHeight, kLayerFront);
}

void EnterGuardCancelDown(CharacterEx& f) {
    f.StopMotion();
    GuardCancelEffect(f);
}

void EnterGuardCancelForward(CharacterEx& f) {
    f.momentumFlag = 1;
    f.StopMotion();
    GuardCancelEffect(f);
    ClearCounters(f, 3);
}

void EnterGuardCancelOther(CharacterEx& f) {
    f.StopMotion();
    GuardCancelEffect(f);
    ClearCounters(f, 3);
}

constexpr CommonActionEntry kMovementEntries[] = {
    {0, 3, EnterStand, nullptr},
    {6, 6, EnterJumpUp, nullptr},
    {7, 7, EnterJumpForward, nullptr},
    {8, 8, EnterJumpBack, nullptr},
    {10, 10, EnterLanding, nullptr},
    {200, 200, EnterDash, nullptr},
    {201, 203, EnterBackOrAirDash, nullptr},
    {208, 212, EnterHighJump, nullptr},
    {220, 222, EnterGuardCancelDown, nullptr},
    {223, 223, EnterGuardCancelForward, nullptr},
    {224, 226, EnterGuardCancelOther, nullptr},
};

}  // namespace

std::span<const CommonActionEntry> MovementActions() {
    return kMovementEntries;
}

}  // namespace common_action
