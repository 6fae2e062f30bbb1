/*
 * Runs an object that carries its owner across the stage, drops, waits for the script and flies
 * off; the caller's ScriptCarrierParts says which part does which. The owner's fields link the
 * two: `x` follows the carrier, `scriptLanded` becomes 1 at touchdown, and `scriptResume` at 1
 * ends the wait.
 */
#include "battle/object/actions/script_carrier.h"

#include "battle/character/character_ex.h"
#include "battle/object/actions/object_program_kit.h"

namespace {

using namespace object_kit;

constexpr float kFlightSpeed = 15.0f;
constexpr float kFlightGravity = 0.2f;

bool OffStage(const CharacterObjectExBase& o) {
    return o.x > 1480.0f || o.x < -200.0f;
}

}  // namespace

void EnterScriptCarrier(CharacterObjectExBase& o, const ScriptCarrierParts& parts) {
    // The dropping speeds are read by index below, so the parameters must exist first.
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == parts.dropping) {
        o.vx = o.params[0];
        o.vy = o.params[1];
    }
}

void UpdateScriptCarrier(CharacterObjectExBase& o, const ScriptCarrierParts& parts) {
    CharacterEx& owner = Owner(o);
    if (o.part <= parts.lastCarrying) {
        owner.x = o.x;
        if (OffStage(o)) {
            Die(o);
            return;
        }
        if (o.part >= 1) o.vy -= o.gravity;
    } else if (o.part == parts.dropping) {
        o.vy -= parts.dropFall;
        const float floor = FloorUnder(o);
        // Looks one move ahead, so the object stops on the floor and not below it.
        if (o.y + o.vy <= floor) {
            owner.scriptLanded = 1;
            o.y = floor;
            o.vx = o.vy = o.gravity = 0.0f;
            o.GotoPart(parts.landed);
            return;
        }
    } else if (o.part == parts.waiting) {
        if (owner.scriptResume == 1) {
            o.NextPart();
            o.facing = 1;
            return;
        }
    } else if (o.part == parts.leaving) {
        if (parts.leavingEndsOffStage && OffStage(o)) {
            Die(o);
            return;
        }
        o.vy -= o.gravity;
    }
    Move(o);
    if (StepOrDie(o)) return;
    // With `lastCarrying` at 0, part 1 is no carrying part and gets no take-off speed from this
    // test.
    const bool carryEnds = parts.lastCarrying >= 1 && PartJustBegun(o, 1);
    if (carryEnds || PartJustBegun(o, parts.leaving)) {
        o.vx = o.vy = kFlightSpeed;
        o.gravity = kFlightGravity;
    }
}
