// The holding shots 817 of skills 530-533: a shot (part 0) that drifts down and, when it
// catches the opponent without staggering it, sticks to them (1). The tenth stuck shot calls
// the big holding shot (3), which bursts every stuck one and, if it catches the opponent on
// its first frames, carries them up for at most 150 frames. Part 2 is a spark.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_holding_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kHoldingSkillIndex = 11;
constexpr int kSoundCatch = 13;
constexpr std::int16_t kStuckForBigShot = 10;
constexpr std::int16_t kHeldReaction = 71;
constexpr std::int32_t kLongestHold = 150;
// The big shot turns back before it leaves the stage on either side.
constexpr float kTurnLeft = 40.0f;
constexpr float kTurnRight = 1240.0f;

enum HoldingPart : std::int16_t {
    kShot = 0,
    kStuck = 1,
    kSpark = 2,
    kBigShot = 3,
};

// What a shot's counter 0 says: 0 running, 1 (2 for the big shot) ending.
constexpr std::int16_t kCaught = 1;
constexpr std::int16_t kEnding = 2;

void EnterHolding(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kHoldingSkillIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kShot:
            SetScale(o, 0.1f);
            o.hitsLeft = 1;
            Head(o, o.params[0], o.params[1]);
            o.values[2] = 1.0f + 0.01f * DrawF(50);
            break;
        case kSpark:
            o.rotationZ = DrawF(360);
            SetScale(o, 1.0f + 0.01f * DrawF(75));
            Head(o, o.params[0], o.params[1]);
            break;
        case kBigShot:
            SetScale(o, 0.5f);
            o.hitsLeft = 1;
            SetAlpha(o, 0);
            o.vy = 8.0f;
            o.vx = 4.0f;
            break;
        default:
            break;
    }
}

// The end of a shot: it swells and fades.
void Ending(Object& o) {
    ScaleUp(o, 0.1f);
    if (FadeOut(o, 20)) return;
    MoveAndStep(o);
}

void Unstick(Morvath& owner) {
    owner.object817Count = static_cast<std::int16_t>(std::max(owner.object817Count - 1, 0));
}

// The shot caught the opponent: it sticks where it met them; the tenth calls the big shot.
void Stick(Object& o, Character& opponent) {
    Morvath& owner = o.Owner();
    owner.PlayCharacterSound(kSoundCatch);
    o.values[0] = opponent.x - o.x + static_cast<float>(fighter_kit::RollSigned(30) - 15);
    o.values[1] = opponent.y - o.y + static_cast<float>(fighter_kit::RollSigned(30) - 15);
    o.NextPart();
    SetScale(o, 1.0f);
    ++owner.object817Count;
    if (owner.object817Count >= kStuckForBigShot) {
        Spawn(o, kObjectHolding, opponent.x, opponent.y + 100.0f, o.facing, kLayerFront, 0.0f, 0.0f,
              kBigShot);
    }
    o.vx = o.vy = 0.0f;
}

void FlyShot(Object& o) {
    o.vx = std::max(o.vx - 0.075f, 0.0f);
    o.vy += 0.15f;
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return;
    }
    SetScale(o, std::min(o.scaleX + 0.1f * o.values[2], o.values[2]));
    Character* opponent = o.Owner().target;
    if (o.hitResult == kHitNoStagger && opponent) {
        Stick(o, *opponent);
        return;
    }
    if (o.hitResult != 0 || static_cast<float>(o.partTicks) >= o.params[3]) {
        o.counters[0] = kCaught;
        o.hitsLeft = 0;
    }
    MoveAndStep(o);
}

void RideOpponent(Object& o) {
    Morvath& owner = o.Owner();
    if (owner.target) {
        o.x = owner.target->x - o.values[0];
        o.y = owner.target->y - o.values[1];
    }
    const std::int32_t stuckFor = 780 + 120 * OwnerSkillLevel(o, kHoldingSkillIndex);
    if (o.partTicks >= stuckFor) {
        o.counters[0] = kCaught;
        Unstick(owner);
    }
    if (owner.object817Count >= kStuckForBigShot) o.counters[0] = kCaught;
    MoveAndStep(o);
}

void Wobble(Object& o) {
    o.scaleX = (1.0f + 0.05f * SinDeg(o.values[2])) * o.values[3];
    o.scaleY = (1.0f + 0.05f * SinDeg(o.values[2] + 120.0f)) * o.values[3];
    o.values[2] += 4.0f;
    o.values[3] = std::min(o.values[3] + 0.1f, 1.0f);
    SetAlpha(o, Alpha(o) > 225 ? 255 : Alpha(o) + 30);
}

// Sparks as the orbs' fast burst, then the opponent dropped at the shot.
void LetGo(Object& o, Character& opponent, bool limited) {
    o.counters[0] = kEnding;
    o.Owner().PlayCharacterSound(kSoundCatch);
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i * 30) + DrawF(20);
        const float speed = 10.0f + DrawF(5);
        Spawn(o, kObjectHolding, o.x + 60.0f * CosDeg(-angle), o.y + 60.0f * SinDeg(-angle),
              o.facing, kLayerFront, angle, speed, kSpark);
    }
    opponent.hitStun = limited ? 600 : 20;
    if (limited) opponent.limit = 100;
    opponent.SetAction(kHeldReaction);
    opponent.x = o.x;
    opponent.y = o.y - 100.0f;
    opponent.vx = opponent.vy = 0.0f;
    o.Owner().object817Count = 0;
}

// True when the frame ends before the move and step.
bool CarryOpponent(Object& o) {
    o.vy = std::max(o.vy - 0.2f, 1.0f);
    o.vx = o.vx > 0.0f ? std::max(o.vx - 0.1f, 0.0f) : std::min(o.vx + 0.1f, 0.0f);
    const float heading = o.vx * static_cast<float>(o.facing);
    if ((heading > 0.0f && o.x > kTurnRight) || (heading < 0.0f && o.x < kTurnLeft)) o.vx = -o.vx;
    Character* opponent = o.Owner().target;
    if (!opponent) return false;
    if (opponent->hp <= 0 || o.partTicks > kLongestHold) {
        LetGo(o, *opponent, opponent->hp > 0);
        return true;
    }
    opponent->hitStun = 60;
    opponent->SetAction(kHeldReaction);
    opponent->hitStop = 10;
    opponent->x = o.x;
    opponent->y = o.y - 100.0f;
    opponent->vx = opponent->vy = 0.0f;
    return false;
}

void RunBigShot(Object& o) {
    if (o.counters[0] == kEnding) {
        Ending(o);
        return;
    }
    Wobble(o);
    if (o.counters[0] == 0) {
        if (o.hitResult == kHitStaggered) o.counters[0] = kCaught;
        if (o.counters[0] == 0 && o.partTicks == 2) {
            o.counters[0] = kEnding;
            o.Owner().object817Count = 0;
        }
    } else if (CarryOpponent(o)) {
        return;
    }
    MoveAndStep(o);
}

void UpdateHolding(Object& o) {
    if (RemovedByContact(o)) return;
    switch (o.part) {
        case kShot:
        case kStuck:
            if (o.counters[0] != 0) {
                Ending(o);
            } else if (o.part == kShot) {
                FlyShot(o);
            } else {
                RideOpponent(o);
            }
            return;
        case kSpark:
            o.vy -= 0.25f;
            o.vx *= 0.98f;
            if (o.partTicks >= 20 && FadeOut(o, 10)) return;
            MoveAndStep(o);
            return;
        case kBigShot:
            RunBigShot(o);
            return;
        default:
            MoveAndStep(o);
            return;
    }
}

constexpr MorvathObject::Entry kMorvathHoldingObjects[] = {
    {kObjectHolding, kObjectHolding, EnterHolding, UpdateHolding},
};

}  // namespace morvath_holding_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> HoldingObjects() {
    return morvath_holding_objects_local::kMorvathHoldingObjects;
}

}  // namespace morvath
