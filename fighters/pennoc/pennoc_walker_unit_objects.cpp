// The walking unit 817 of skills 530 and 531: it drops to the floor and walks at the
// opponent, the first kind jumping once at an opponent above it, the second hopping at one
// level with it as often as it lands (both from level 2), and bursts on contact; casting the
// skill again flings every walker still dropping, walking or jumping.
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

// The first kind uses parts 0, 1 and 7, the second 9, 10 and 8. Parts without a case in
// UpdateWalkerPart, such as kWalkerCore, are burst pieces.
constexpr std::int16_t kDropA = 0;
constexpr std::int16_t kWalkA = 1;
constexpr std::int16_t kFlung = 6;
constexpr std::int16_t kJumpA = 7;
constexpr std::int16_t kHopB = 8;
constexpr std::int16_t kDropB = 9;
constexpr std::int16_t kWalkB = 10;
constexpr std::int16_t kWalkerCore = 2;
constexpr std::int8_t kWalkerSkillIndex = 9;
constexpr int kOwnSoundWalkerBurst = 6;

int WalkerLevel(const Object& o) {
    return o.Owner().effectiveSkillLevels[kWalkerSkillIndex];
}

void EnterWalkingUnit(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kWalkerSkillIndex;
    o.hitsLeft = 1;
    GotoStartPart(o);
    // Only a unit that starts by dropping is a walker with a shadow and a starting speed; any
    // other start part is a piece such as the core spawned by BurstWalker.
    if (o.part == kDropA || o.part == kDropB) {
        o.shadowOffset = -6.0f;
        o.castsShadow = true;
        o.vx = o.params[0];
        o.vy = o.params[1];
    } else {
        EnterBurstPiece(o);
    }
}

// The walker isn't removed but becomes the flung body, thrown up and backwards, while a new object
// of the same action shows the core. The result is always true, so that callers can return it
// directly.
bool BurstWalker(Object& o, bool onGround) {
    ShakeCamera(10.0f);
    o.GotoPart(kFlung);
    o.colorMode = 1;
    o.castsShadow = false;
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kWalkerCore);
    o.PlayCharacterSound(kOwnSoundWalkerBurst);
    if (onGround) o.y = FloorUnder(o);
    o.vy = 12.0f;
    o.vx = -10.0f;
    return true;
}

// Within `reachX` across and 100 up or down of the opponent.
bool Touches(const Object& o, float reachX) {
    // Comparing squares makes the sign of the distance irrelevant: with a reach of 50, an offset
    // of 40 across and -90 in height counts as a touch.
    if (!o.target) return false;
    const float dx = o.x - o.target->x;
    const float dy = o.y - o.target->y;
    return dx * dx <= reachX * reachX && dy * dy <= 10000.0f;
}

bool OpponentAheadWithin200(const Object& o) {
    if (!o.target) return false;
    // Multiplying by the facing makes the distance negative for an opponent behind, which the
    // lower limit rejects.
    const float ahead = (o.target->x - o.x) * o.facing;
    return ahead >= 0.0f && ahead <= 200.0f;
}

bool Drop(Object& o) {
    // The test looks one move ahead so that the unit can't sink through the floor: at height 103
    // falling by 5 over a floor at 100, it lands and is set to 100. NextPart then leads each kind
    // to its own walk, 0 to 1 or 9 to 10.
    if (FloorUnder(o) >= o.y + o.vy) {
        o.vx = o.vy = 0.0f;
        o.NextPart();
        o.y = FloorUnder(o);
        return true;
    }
    o.vy -= 0.5f;
    return MoveOrLeave(o);
}

bool WalkAtOpponent(Object& o, bool kindB) {
    const int level = WalkerLevel(o);
    o.vx = kindB ? static_cast<float>(level + 3) : 2.0f;
    o.vy = 0.0f;
    if (FloorUnder(o) < o.y) {
        o.GotoPart(kDropA);
        return true;
    }
    // OpponentAheadWithin200 is false without a target, so the target can be read inside this
    // block.
    if (level >= 2 && OpponentAheadWithin200(o)) {
        const bool above = o.y < o.target->y;
        if (!kindB && above && o.counters[0] == 0) {
            // The mark stays set after landing, which limits each walker to one jump.
            o.counters[0] = 1;
            o.GotoPart(kJumpA);
            o.vx = 4.0f;
            // Level 2 jumps with 7, level 3 with 11 and level 4 with 15.
            o.vy = static_cast<float>(level - 2) * 4.0f + 7.0f;
            return true;
        }
        if (kindB && !above) {
            o.GotoPart(kHopB);
            o.CreateEffect(1, o.x, o.y, o.facing, kLayerFront);
            PlayCommonSound(1);
            o.vx += 3.0f;
            o.vy = 4.0f;
            return true;
        }
    }
    // A floor higher than the unit is a step it can't climb, and it bursts there as on contact.
    if (Touches(o, 50.0f) || FloorUnder(o) > o.y || o.hp < 0) return BurstWalker(o, true);
    return MoveOrLeave(o);
}

// Landing takes the unit back to walking. In the air it bursts at twice the walking reach, 100
// instead of 50.
bool JumpUnit(Object& o) {
    o.vy -= 0.5f;
    if (FloorUnder(o) >= o.y + o.vy) {
        o.GotoPart(kWalkA);
        o.y = FloorUnder(o);
        o.vy = 0.0f;
        return true;
    }
    if (Touches(o, 100.0f) || o.hp < 0) return BurstWalker(o, false);
    return MoveOrLeave(o);
}

// Landing bursts the unit just as contact does, so there is no way back from a hop to the walk.
bool Hop(Object& o) {
    o.vy -= 0.5f;
    if (FloorUnder(o) >= o.y + o.vy || Touches(o, 50.0f) || FloorUnder(o) > o.y || o.hp < 0) {
        return BurstWalker(o, false);
    }
    return MoveOrLeave(o);
}

bool Fling(Object& o) {
    o.rotationZ += 15.0f;
    if (FadeAboveOrEnd(o, 5)) return true;
    o.vy -= 0.5f;
    Move(o);
    return false;
}

bool Recalled(const Object& o) {
    const Pennoc& owner = o.Owner();
    const bool recallable = o.part == kDropA || o.part == kWalkA || o.part == kJumpA ||
                            o.part == kDropB || o.part == kWalkB;
    // Only the opening frame of the cast counts. Flung units aren't recallable, so a frame lasting
    // several ticks doesn't throw them again.
    return recallable && (owner.action == 530 || owner.action == 531) && owner.part == 0 &&
           owner.frame == 0;
}

bool UpdateWalkerPart(Object& o) {
    if (ErasedByCollision(o)) return true;
    if (Recalled(o)) {
        o.GotoPart(kFlung);
        o.vx = 0.0f;
        o.vy = 7.5f;
        return true;
    }
    // This leaves out parts 2 to 6, the burst pieces and the flung body.
    const bool body = o.part <= kWalkA || o.part >= kJumpA;
    if (body && o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return true;
    }
    switch (o.part) {
        case kDropA:
        case kDropB:
            return Drop(o);
        case kWalkA:
            return WalkAtOpponent(o, false);
        case kWalkB:
            return WalkAtOpponent(o, true);
        case kJumpA:
            return JumpUnit(o);
        case kHopB:
            return Hop(o);
        case kFlung:
            return Fling(o);
        default:
            return UpdateBurstPiece(o, 0.02f);
    }
}

void UpdateWalkingUnit(Object& o) {
    if (!UpdateWalkerPart(o)) StepOrDie(o);
}

constexpr Object::Entry kWalkerUnitObjectsEntries[] = {
    {kObjectWalkerUnit, kObjectWalkerUnit, EnterWalkingUnit, UpdateWalkingUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> WalkerUnitObjects() {
    return kWalkerUnitObjectsEntries;
}

}  // namespace pennoc
