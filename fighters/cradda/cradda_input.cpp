// Cradda's input step: the story's ordered actions and the movement cancels by stance (the
// crouched stance jumps from its crouch and hops out), then the cards, the skill commands and
// the normals.
#include "battle/character/input_history.h"
#include "battle/fighter_kit/input_step.h"
#include "battle/floor_table.h"
#include "battle/pattern/character_frame_data.h"
#include "battle/pattern/character_sequence.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_input_step.h"

namespace cradda {

// Only the actions the module has built start (the common pattern holds sequences of ids a
// fighter may not have yet); the card actions 690-699 are the framework's.
bool InputFrame::Has(std::int16_t id) const {
    const bool built = Cradda::Actions().Find(id) != nullptr || (id >= 690 && id <= 699);
    return built && t.sequenceMap && t.sequenceMap->count(id) != 0;
}
bool InputFrame::Level(std::int16_t id) const {
    return Has(id) && t.GetActionLevel(id) >= cancelLevel;
}
bool InputFrame::SkillRule(std::int16_t id, int slot) const {
    return Level(id) || (t.action >= 500 && t.action <= 599 && t.skillSlotFlags[slot] == 0);
}
bool InputFrame::OnFloor() const {
    return IsOnFloorAt(t.x, t.y) && !t.noFloor;
}

}  // namespace cradda

namespace {
namespace cradda_input_local {

using namespace cradda;

constexpr std::int32_t kRushWeather = 10;  // one more air move
constexpr std::int32_t kAirHopSpirit = 200;
constexpr float kAirHopHeight = 100.0f;
constexpr std::int16_t kCrouchedJumpPart = 4;
constexpr std::int16_t kDiveBackPart = 3;
// The forward and back dash commands by facing (right, left).
constexpr MovementFlags kDashRight = 0x1;
constexpr MovementFlags kDashLeft = 0x2;

int Along(const Cradda& t) {
    return t.stickX * t.facing;
}

void StartMovement(Cradda& t, std::int16_t id, std::int16_t part = 0) {
    t.rotationZ = 0.0f;
    if (part == 0) {
        t.SetAction(id);
    } else {
        t.SetActionAtPart(id, part);
    }
    t.FlushInputHistory();
}

// The high jump the stick asks for from the crouch: up, or the high jump command (down then
// up), which a player's stick shows as up on the same frame but the computer sends alone,
// its stick still held down from its last crouched attack: without it, a computer planning a
// high jump from the crouch would wait in it for ever.
std::int16_t CrouchedJumpAsked(const Cradda& t) {
    if (t.stickY < 0) return t.stickX == 0 ? 208 : Along(t) > 0 ? 209 : 210;
    if (t.movementFlags & kMoveHighJumpUp) return 208;
    if (t.movementFlags & kMoveHighJumpForward) return 209;
    if (t.movementFlags & kMoveHighJumpBack) return 210;
    return fighter_kit::kNoAction;
}

// The crouched stance: up jumps from the crouch, 100 higher.
bool CrouchedJump(InputFrame& in) {
    Cradda& t = in.t;
    const std::int16_t id = CrouchedJumpAsked(t);
    if (id == fighter_kit::kNoAction) return false;
    if (!(in.Level(id) || (in.jumpWindow && in.Has(id))) || !in.Contact()) return false;
    StartMovement(t, id, kCrouchedJumpPart);
    return true;
}

// The crouched stance's hops out, forward then back; the step goes on with the new action.
void CrouchedHops(InputFrame& in) {
    Cradda& t = in.t;
    const bool dHeld = t.heldCounts[kButtonD] > 0 && t.stickY == 0;
    const MovementFlags forwardDash = t.facing > 0 ? kDashRight : kDashLeft;
    const MovementFlags backDash = t.facing > 0 ? kDashLeft : kDashRight;
    const auto allowed = [&](std::int16_t id) {
        return t.action != id && (in.Level(id) || (in.jumpWindow && in.Has(id))) && in.Contact();
    };
    if (((t.movementFlags & forwardDash) || (dHeld && Along(t) > 0)) && allowed(kHopForward)) {
        StartMovement(t, kHopForward);
    }
    if (((t.movementFlags & backDash) || (dHeld && Along(t) < 0)) && allowed(kHopBack)) {
        StartMovement(t, kHopBack);
    }
}

bool GroundMovement(InputFrame& in) {
    Cradda& t = in.t;
    if (in.jumpWindow && in.cancelLevel >= 10 && in.stance == kStanceStanding &&
        t.TryJumpCancel()) {
        return true;
    }
    if (t.TryGuardCancel()) return true;
    if (in.stance == kStanceStanding && t.TryHighJump(in.cancelLevel, in.jumpWindow)) return true;
    if (in.stance == kStanceCrouched) {
        if (CrouchedJump(in)) return true;
        CrouchedHops(in);
    }
    return in.stance == kStanceStanding && t.TryDash(in.cancelLevel, in.jumpWindow);
}

// D held in the air: the dives with the stick down, else the air hop along the stick.
bool AirHopOrDive(InputFrame& in) {
    Cradda& t = in.t;
    if (t.heldCounts[kButtonD] == 0 || (t.vy > 0.0f && t.y <= kAirHopHeight)) return false;
    if (t.spirit < kAirHopSpirit || !(in.Level(kAirHop) || in.jumpWindow) || !in.Contact()) {
        return false;
    }
    if (t.stickX == 0 && t.stickY == 0) return false;
    if (t.stickY > 0) {
        const std::int16_t id = t.stickX == 0 ? kDiveDown : kDive;
        if (!in.Has(id)) return false;
        StartMovement(t, id, Along(t) < 0 ? kDiveBackPart : 0);
        return true;
    }
    if (!in.Has(kAirHop)) return false;
    t.FaceOpponent();
    t.flightAngle() = Along(t) > 0 ? 1.0f : Along(t) < 0 ? -1.0f : 0.0f;
    StartMovement(t, kAirHop);
    return true;
}

bool AirMovement(InputFrame& in) {
    Cradda& t = in.t;
    const std::int32_t moves = t.weather == kRushWeather ? 3 : 2;
    return t.TryAirGuardCancel() || t.TryAirDashForward(in.cancelLevel, in.jumpWindow, moves, 2) ||
           t.TryAirDashBack(in.cancelLevel, in.jumpWindow, moves, 2) || AirHopOrDive(in);
}

bool MovementCancels(InputFrame& in) {
    Cradda& t = in.t;
    const CommandFlags ordered = t.commandFlags;
    if (ordered >= 700 && ordered <= 799) {
        t.SetAction(static_cast<std::int16_t>(ordered));
        t.FlushInputHistory();
        return true;
    }
    return in.OnFloor() ? GroundMovement(in) : AirMovement(in);
}

}  // namespace cradda_input_local
using namespace cradda_input_local;
}  // namespace

void Cradda::HandleInput() {
    if (TryRotateHand()) return;
    const bool cancelWindow = TestFrameFlags(frame_flag::kCancelWindow) != 0;
    const bool jumpWindow = TestFrameFlags(frame_flag::kSecondCancelWindow) != 0;
    InputFrame in{
        *this,
        currentSequence ? static_cast<std::int16_t>(currentSequence->cancelLevel) : std::int16_t{0},
        Stance(), jumpWindow};
    if ((cancelWindow || jumpWindow) && MovementCancels(in)) return;
    // A hop started above goes on into whatever the hop's own frame allows.
    in.stance = Stance();
    in.cancelLevel =
        currentSequence ? static_cast<std::int16_t>(currentSequence->cancelLevel) : std::int16_t{0};
    if (timeStopTimer != 0 || TestFrameFlags(frame_flag::kCancelWindow) == 0) return;
    if (lockTimer == 0 && RunCardsAndCommands(in)) return;
    RunNormals(in);
}
