// Whether and how a fighter guards an attack.
#include <iterator>

#include "battle/character/character.h"
#include "battle/frontend_services.h"
#include "engine/core/random.h"

namespace {

// Chance in 100 that a CPU of a difficulty starts to guard; 2 and above always guard.
constexpr std::uint32_t kCpuGuardPercent[] = {70, 95};

}  // namespace

void Character::SetGuardStance(std::uint32_t attackFlags) {
    if (controllerKind == kControllerDummy) {
        const std::int32_t stance = GetFrontEndServices().GetPracticeOptions().guardStance;
        if (stance == 2) {
            stickY = 0;
            return;
        }
        if (stance == 3) {
            stickY = 1;
            return;
        }
    }
    // The CPU crouches unless the attack must be guarded standing.
    stickY = attackFlags & attack_flag::kStandingGuardOnly ? 0 : 1;
}

bool Character::IsAirborneForGuard() const {
    return !IsOnGround() || TestFrameFlags(frame_flag::kAirborne);
}

GuardDecision Character::DecideGuard(std::uint32_t attackFlags) {
    if ((attackFlags & attack_flag::kUnguardable) || armourTimer != 0) return kGuardNone;
    if (TestFrameFlags(frame_flag::kCatchesAttacks)) return kGuardCatch;
    if (!TestFrameFlags(frame_flag::kCanGuard)) return kGuardNone;

    // The side the opponent is on; equal positions count as the left.
    const std::int32_t opponentSide = target ? (target->x > x ? 1 : -1) : facing;
    if (IsGuarding()) {
        if (!binding) {
            SetGuardStance(attackFlags);
        } else if (stickX == 0 && (attackFlags & attack_flag::kCrushesGuard)) {
            return kGuardNone;
        }
    } else {
        if (!binding) {
            bool guards = true;
            if (controllerKind == kControllerDummy) {
                stickX = 0;
                stickY = 0;
                guards = GetFrontEndServices().GetPracticeOptions().guard > 0;
            } else {
                const std::uint32_t difficulty = GetFrontEndServices().GetCpuDifficulty();
                if (difficulty < std::size(kCpuGuardPercent)) {
                    guards = RandomInt(100) < kCpuGuardPercent[difficulty];
                }
                // Every air guard costs spirit and lifts the guard anew: out of spirit, under a
                // steady barrage it would guard aloft for ever (an empty guard is not crushed and
                // chip damage stops at 1), so the computer starts none there.
                if (spirit <= 0 && IsAirborneForGuard()) return kGuardNone;
            }
            if (guards) {
                stickX = -opponentSide;
                SetGuardStance(attackFlags);
            }
        }
        const bool towardOpponent = (stickX > 0 ? 1 : -1) == opponentSide;
        if (!autoGuard && (stickX == 0 || towardOpponent)) return kGuardNone;
    }

    if (IsAirborneForGuard()) {
        return attackFlags & attack_flag::kAirGuardable ? kGuardAir : kGuardNone;
    }
    if (stickY > 0) {
        if (attackFlags & attack_flag::kCrouchingGuardOnly) return kGuardCrouchRight;
        return attackFlags & attack_flag::kOnlyRightGuardStops ? kGuardNone : kGuardCrouch;
    }
    if (attackFlags & attack_flag::kStandingGuardOnly) return kGuardStandRight;
    return attackFlags & attack_flag::kOnlyRightGuardStops ? kGuardNone : kGuardStand;
}
