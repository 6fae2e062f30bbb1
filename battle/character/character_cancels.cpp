// Starting the common movement actions, skill and spell actions from input.
#include "battle/character/character_ex.h"

namespace {

constexpr std::int16_t kActionDashForward = 200;
constexpr std::int16_t kActionDashBack = 201;
constexpr std::int16_t kActionAirDashForward = 202;
constexpr std::int16_t kActionAirDashBack = 203;
constexpr std::int16_t kActionDashStop = 204;
constexpr std::int16_t kActionHighJumpUp = 208;
constexpr std::int16_t kActionHighJumpForward = 209;
constexpr std::int16_t kActionHighJumpBack = 210;
constexpr std::int16_t kActionFlight = 214;
constexpr std::int16_t kActionGuardCancelLowForward = 220;
constexpr std::int16_t kActionGuardCancelLowBack = 222;
constexpr std::int16_t kActionGuardCancelForward = 223;
constexpr std::int16_t kActionGuardCancelBack = 224;
constexpr std::int16_t kActionAirGuardCancelBack = 225;
constexpr std::int16_t kActionAirGuardCancelForward = 226;
constexpr std::int16_t kFirstAttackAction = 300;
constexpr std::int16_t kFirstGroundGuard = 150;
constexpr std::int16_t kLastGroundGuard = 157;
constexpr std::int16_t kAirGuard = 158;
constexpr std::int16_t kBackDashEndPart = 4;

// Contact results that do not open a cancel.
constexpr std::int32_t kHitResultNone = 0;
constexpr std::int32_t kHitResultClash = 3;

// From this cancel level on, holding the stick up is enough for a high jump, without the D button.
constexpr std::int32_t kHighJumpStickLevel = 40;
// A cancel into a skill or spell counts toward the combo's bonus bits.
constexpr std::int32_t kCancelComboLevel = 10;
constexpr std::uint8_t kComboSkillCancel = 0x08;
constexpr std::uint8_t kComboSpellCancel = 0x10;
// Below this height a rising fighter may not dash or fly.
constexpr float kAirMoveHeight = 100.0f;
// In this weather a guard cancel needs no spirit orb and breaks none.
constexpr std::int32_t kNoGuardCancelWeather = 0;

}  // namespace

// Actions below 300 can be cancelled at any time. An attack, such as action 300, must first have a
// contact result other than none or clash.
bool CharacterEx::CanCancel() const {
    return action < kFirstAttackAction ||
           (hitResult != kHitResultNone && hitResult != kHitResultClash);
}

// Only checks that one orb's worth of spirit, 200, is there; nothing is spent here.
bool CharacterEx::CanStartSkill() const {
    return spirit >= kSpiritPerOrb && CanCancel();
}

// `force` waives the comparison of levels, but not the need to have the action: a level of -1 is
// refused either way. Without force, a level 30 action cannot cancel at level 40, while a level 40
// one can.
bool CharacterEx::LevelAllows(std::int16_t id, std::int32_t cancelLevel, bool force) const {
    const std::int16_t level = GetActionLevel(id);
    return level >= 0 && (force || level >= cancelLevel);
}

// The history is flushed so that the inputs which started this move are not recognised again as a
// new command.
void CharacterEx::StartMovement(std::int16_t id) {
    rotationZ = 0.0f;
    FlushInputHistory();
    SetAction(id);
}

bool CharacterEx::TryHighJump(std::int32_t cancelLevel, bool force) {
    const bool dashHeld = heldCounts[kButtonD] > 0;
    const bool up = stickY < 0;
    // Multiplying by the facing makes forward positive on both sides: stick -1 with facing -1
    // gives 1.
    const std::int32_t along = stickX * facing;
    const bool stickJump = cancelLevel >= kHighJumpStickLevel;
    struct Jump {
        std::int16_t id;
        MovementFlags command;
        bool stick;
    };
    // The stick conditions exclude one another, but several command flags may be set at once; then
    // the first jump in this order that is allowed wins.
    const Jump jumps[] = {
        {kActionHighJumpUp, kMoveHighJumpUp, up && stickX == 0},
        {kActionHighJumpForward, kMoveHighJumpForward, up && along > 0},
        {kActionHighJumpBack, kMoveHighJumpBack, up && along < 0},
    };
    for (const Jump& jump : jumps) {
        const bool asked =
            (movementFlags & jump.command) || (jump.stick && (dashHeld || stickJump));
        if (asked && LevelAllows(jump.id, cancelLevel, force) && CanCancel()) {
            StartMovement(jump.id);
            return true;
        }
    }
    return false;
}

// Checks neither the cancel level nor CanCancel, so the caller must have settled that a cancel is
// allowed. It needs only the stick held up.
bool CharacterEx::TryJumpCancel() {
    if (stickY >= 0) return false;
    const std::int32_t along = stickX * facing;
    StartMovement(along > 0   ? kActionHighJumpForward
                  : along < 0 ? kActionHighJumpBack
                              : kActionHighJumpUp);
    return true;
}

// Returns the id of the dash it started, or -1, so that TryDashWithWallCheck can tell a back dash
// from a forward one. A forward dash that is refused still lets the back dash be tried.
std::int16_t CharacterEx::StartDash(std::int32_t cancelLevel, bool force) {
    const bool dashHeld = heldCounts[kButtonD] > 0 && stickY == 0;
    const std::int32_t along = stickX * facing;
    const bool dashToRight = (movementFlags & kMoveDashRight) != 0;
    const bool dashToLeft = (movementFlags & kMoveDashLeft) != 0;
    // The dash commands are recorded by screen direction, so the facing decides which of them is
    // forward.
    const bool forward = (facing > 0 ? dashToRight : dashToLeft) || (dashHeld && along > 0);
    // The forward dash has no forced form.
    if (forward && action != kActionDashStop &&
        LevelAllows(kActionDashForward, cancelLevel, false) && CanCancel()) {
        StartMovement(kActionDashForward);
        return kActionDashForward;
    }
    const bool back = (facing > 0 ? dashToLeft : dashToRight) || (dashHeld && along < 0);
    if (back && LevelAllows(kActionDashBack, cancelLevel, force) && CanCancel()) {
        StartMovement(kActionDashBack);
        return kActionDashBack;
    }
    return -1;
}

bool CharacterEx::TryDash(std::int32_t cancelLevel, bool force) {
    return StartDash(cancelLevel, force) >= 0;
}

bool CharacterEx::TryDashWithWallCheck(std::int32_t cancelLevel, bool force) {
    const std::int16_t started = StartDash(cancelLevel, force);
    // CheckWall gives 1 at the left wall, so a fighter facing right (1) with its back to that wall
    // matches and goes straight to the end part. This must follow StartDash, which sets the action
    // the part belongs to.
    if (started == kActionDashBack && CheckWall() == facing) GotoPart(kBackDashEndPart);
    return started >= 0;
}

// Shared checks of both air dashes. The move is counted only after every check has passed, so a
// refused try costs nothing.
bool CharacterEx::TryAirDash(std::int16_t id, bool commanded, std::int32_t cancelLevel, bool force,
                             std::int32_t maxAirMoves, std::int32_t minPart) {
    if (airActionCount >= maxAirMoves) return false;
    // A dash may restart itself only once it has reached `minPart`; other actions are not held
    // back by this.
    if (action == id && part < minPart) return false;
    if (!commanded || !LevelAllows(id, cancelLevel, force)) return false;
    // Only a rising fighter is held back: at height 100 with upward speed it is refused, while a
    // falling one may dash at any height.
    if (vy > 0.0f && y <= kAirMoveHeight) return false;
    if (!CanCancel()) return false;
    ++airActionCount;
    StartMovement(id);
    return true;
}

bool CharacterEx::TryAirDashForward(std::int32_t cancelLevel, bool force, std::int32_t maxAirMoves,
                                    std::int32_t minPart) {
    const bool commanded = (movementFlags & (facing > 0 ? kMoveDashRight : kMoveDashLeft)) != 0;
    return TryAirDash(kActionAirDashForward, commanded, cancelLevel, force, maxAirMoves, minPart);
}

bool CharacterEx::TryAirDashBack(std::int32_t cancelLevel, bool force, std::int32_t maxAirMoves,
                                 std::int32_t minPart) {
    const bool commanded = (movementFlags & (facing > 0 ? kMoveDashLeft : kMoveDashRight)) != 0;
    return TryAirDash(kActionAirDashBack, commanded, cancelLevel, force, maxAirMoves, minPart);
}

namespace {

// Degrees, up positive, for the stick seen from the fighter (forward positive, up negative).
float FlightAngle(std::int32_t along, std::int32_t stickY) {
    if (stickY < 0) return along > 0 ? 45.0f : along < 0 ? 135.0f : 90.0f;
    if (stickY > 0) return along > 0 ? -45.0f : along < 0 ? -135.0f : -90.0f;
    // A centred stick would also give 180 here, but TryFlight turns that case away first.
    return along > 0 ? 0.0f : 180.0f;
}

}  // namespace

// Flight draws on the same air move count as the air dashes, so each one used leaves fewer of the
// other. It needs D held and a stick direction.
bool CharacterEx::TryFlight(std::int32_t cancelLevel, bool force, std::int32_t maxAirMoves) {
    if (airActionCount >= maxAirMoves || heldCounts[kButtonD] <= 0) return false;
    if (stickX == 0 && stickY == 0) return false;
    if (vy > 0.0f && y <= kAirMoveHeight) return false;
    if (!LevelAllows(kActionFlight, cancelLevel, force) || !CanCancel()) return false;
    flightAngle() = FlightAngle(stickX * facing, stickY);
    ++airActionCount;
    StartMovement(kActionFlight);
    return true;
}

// Works only from the ground guards 150 to 157. With the stick down, a centred or forward stick
// picks the low forward move; otherwise only a forward stick goes forward, and a centred one goes
// back.
bool CharacterEx::TryGuardCancel() {
    if (!(movementFlags & kMoveDoubleD) || opponentSpellActive) return false;
    if (action < kFirstGroundGuard || action > kLastGroundGuard) return false;
    // This tests the maximum spirit, not the current amount, since the price is a whole orb: below
    // 200 there is none left to break.
    if (spiritMax < kSpiritPerOrb && weather != kNoGuardCancelWeather) return false;
    const std::int32_t along = stickX * facing;
    if (stickY > 0) {
        StartMovement(along >= 0 ? kActionGuardCancelLowForward : kActionGuardCancelLowBack);
    } else {
        StartMovement(along > 0 ? kActionGuardCancelForward : kActionGuardCancelBack);
    }
    if (weather != kNoGuardCancelWeather) BreakSpiritOrbs(1);
    return true;
}

// The air form accepts action 158 alone and follows the same orb rule; a centred stick goes back.
bool CharacterEx::TryAirGuardCancel() {
    if (!(movementFlags & kMoveDoubleD) || opponentSpellActive || action != kAirGuard) return false;
    if (spiritMax < kSpiritPerOrb && weather != kNoGuardCancelWeather) return false;
    StartMovement(stickX * facing > 0 ? kActionAirGuardCancelForward : kActionAirGuardCancelBack);
    if (weather != kNoGuardCancelWeather) BreakSpiritOrbs(1);
    return true;
}

// Makes no checks of its own, so the caller must already have tested the level, the spirit and the
// cancel. From cancel level 10 the start is also marked in the combo flags.
void CharacterEx::StartSkillAction(std::int16_t id, std::int32_t cancelLevel) {
    if (cancelLevel >= kCancelComboLevel) comboFlags |= kComboSkillCancel;
    SetAction(id);
    FlushInputHistory();
    rotationZ = 0.0f;
}

// Same as StartSkillAction, but enters the action at `atPart` instead of its beginning.
void CharacterEx::StartSkillActionAt(std::int16_t id, std::int16_t atPart,
                                     std::int32_t cancelLevel) {
    if (cancelLevel >= kCancelComboLevel) comboFlags |= kComboSkillCancel;
    SetActionAtPart(id, atPart);
    FlushInputHistory();
    rotationZ = 0.0f;
}

// Sets a different combo bit from the skills, so one combo can record both kinds of cancel. No
// card is spent here.
void CharacterEx::StartSpellCardAction(std::int16_t id, std::int32_t cancelLevel) {
    if (cancelLevel >= kCancelComboLevel) comboFlags |= kComboSpellCancel;
    SetAction(id);
    FlushInputHistory();
    rotationZ = 0.0f;
}
