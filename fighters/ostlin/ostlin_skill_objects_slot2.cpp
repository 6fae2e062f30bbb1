// The objects of skill slot 2: the rolling ball 815 pushed by the sliding charge (it grows
// while pushed, hits, and bursts when worn down or left behind), the armour 816 of the rush,
// and the particles 817 of the rising dive.
#include <algorithm>

#include "battle/fighter_kit/skill_frame.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"

namespace {
namespace skill_objects_slot2 {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace ostlin::bursts;
using namespace object_kit;
using Object = OstlinObject;

constexpr int kSoundBurst = 10;
// Eight ring shards at 45-degree steps close the circle. The armour's break is centred 100 higher
// because UpdateArmour keeps the armour at the owner's own y.
constexpr Shatter kBallShatter{12, 3.0f, 8.0f, 0.0f, 8};
constexpr Shatter kArmourShatter{12, 8.0f, 13.0f, 100.0f, 8};

bool OwnerIn(const Object& o, int first, int last) {
    return o.Owner().action >= first && o.Owner().action <= last;
}

// 815 ---------------------------------------------------------------------------------
constexpr std::int16_t kBackHalf = 0;
constexpr std::int16_t kPushed = 5;
constexpr std::int16_t kPushedC = 6;
constexpr std::int16_t kReleased = 7;
constexpr int kBallCard = 1;

// Levels outside 0 to 4 take the nearest end: -1 gives 800 and 7 gives 1800.
std::int16_t Durability(int level) {
    constexpr std::int16_t kByLevel[5] = {800, 1300, 1450, 1600, 1800};
    return kByLevel[std::clamp(level, 0, 4)];
}

void EnterBall(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kBallCard;
    if (o.part == kPushed || o.part == kPushedC) {
        // The ball is hittable from the start but has no hits to give until RunPushed sees the
        // owner reach part 1.
        o.hitsLeft = 0;
        o.hp = Durability(fighter_kit::SkillLevel(o.Owner(), kBallCard));
        o.hittable = 1;
    } else if (o.part != kBackHalf) {
        EnterBurst(o, kBigChips);
    }
}

float Radius(const Object& o) {
    return 50.0f * o.scaleX;
}
void BallBox(Object& o) {
    const auto r = static_cast<std::int32_t>(Radius(o));
    o.SetExtraAttackBox(-r, -r, r, r, static_cast<std::int16_t>(o.params[0]), 0, 0);
}
// 310 times the scale acts as the distance of one full turn, so a speed of 31 at scale 1 turns the
// ball 36 degrees. The scale must not be zero.
void Roll(Object& o, float speed) {
    o.rotationZ += speed / (o.scaleX * 310.0f) * 360.0f;
}
void Burst(Object& o) {
    ShatterInto(o, kBallShatter);
    o.PlayCharacterSound(kSoundBurst);
    Die(o);
}

// Pushed ahead of the sliding fighter; true when the frame is over.
bool RunPushed(Object& o) {
    Ostlin& owner = o.Owner();
    if (owner.hitStop <= 0) Roll(o, owner.vx);
    if (Overpowered(o)) return true;
    const bool charging = OwnerIn(o, 520, 521);
    if (charging) {
        // counters[0] makes this happen once; without it a new back half would be spawned on each
        // frame of the push.
        if (owner.part == 1 && o.counters[0] == 0) {
            o.counters[0] = 1;
            o.hitsLeft = 99;
            SpawnChild(o, kObjectBall, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kBackHalf);
        }
        if (owner.part == 3) {
            // The old hit result is cleared because RunReleased bursts the ball on any nonzero
            // one. The extra 2 of speed lets it draw ahead of the owner.
            o.hitsLeft = 1;
            o.hitResult = 0;
            o.GotoPart(kReleased);
            o.vx = owner.vx + 2.0f;
            return true;
        }
        if (owner.vx > 0.0f && owner.hitStop <= 0) o.scaleX += 0.02f;
    }
    // The scale is settled before the box and position, which depend on it. The near edge stays 40
    // ahead of the owner as the ball grows: its centre is 90 away at scale 1 and 140 at scale 2.
    o.scaleY = o.scaleX;
    BallBox(o);
    o.x = owner.x + o.facing * (Radius(o) + 40.0f);
    o.y = owner.y + 50.0f * o.scaleY;
    if (o.partTicks % 2 == 0) ParticleOnCircle(o, 50.0f);
    // A hit result is held for 15 frames and cleared on the 16th, so the ball can hit again. This
    // comes before the copy to the owner, which then receives the cleared value.
    if (o.hitResult != 0 && o.hitsLeft > 0 && ++o.counters[1] > 15) {
        o.counters[1] = 0;
        o.hitResult = 0;
    }
    if (charging) owner.hitResult = o.hitResult;
    const bool sunk = o.y - 50.0f * o.scaleY < o.GetFloorHeight();
    // Being outside this range counts only from the owner's tick 30 in part 1, so a push begun at
    // the edge is not broken at once.
    const bool leftBehind =
        (o.x < 0.0f || o.x > 1280.0f) && owner.partTicks >= 30 && owner.part == 1;
    if (o.hp <= 0 || sunk || leftBehind || !charging) {
        ShatterInto(o, kBallShatter);
        // Written only while the charge runs, since afterwards the owner is in some other action.
        if (charging) owner.actionCounter() = 1;
        o.PlayCharacterSound(kSoundBurst);
        Die(o);
        return true;
    }
    return false;
}

// Rolls on by itself, on the floor, until it hits, breaks or leaves the stage.
bool RunReleased(Object& o) {
    Roll(o, o.vx);
    if (Overpowered(o)) return true;
    if (DiesOffStage(o)) return true;
    BallBox(o);
    if (o.partTicks % 2 == 0) ParticleOnCircle(o, 50.0f);
    const float floor = o.GetFloorHeight();
    const float bottom = o.y - 50.0f * o.scaleY;
    // With the floor at 0, a bottom edge at 3 keeps falling, one at -4 is lifted back to 0, and
    // one at -6 is left for the test below, which bursts the ball.
    if (bottom > floor) {
        o.vy -= 0.5f;
    } else if (bottom >= floor - 5.0f) {
        o.y = floor + 50.0f * o.scaleY;
        o.vy = 0.0f;
    }
    o.CheckGrazed(0);
    if (o.hp <= 0 || bottom < floor - 5.0f || o.hitResult != 0) {
        Burst(o);
        return true;
    }
    return false;
}

// Follows the ball after release too, since the ball stays the same object and changes only its
// part.
bool RunBackHalf(Object& o) {
    const auto* ball = static_cast<const Object*>(o.parentObject);
    if (!ball) {
        Die(o);
        return true;
    }
    o.x = ball->x;
    o.y = ball->y;
    SetScale(o, ball->scaleX);
    return false;
}

void UpdateBall(Object& o) {
    bool over = false;
    switch (o.part) {
        case kPushed:
        case kPushedC:
            over = RunPushed(o);
            break;
        case kReleased:
            over = RunReleased(o);
            break;
        case kBackHalf:
            over = RunBackHalf(o);
            break;
        default:
            if (!RunBurst(o, kBigChips)) CommonTail(o);
            return;
    }
    if (!over) CommonTail(o);
}

// 816 ---------------------------------------------------------------------------------
constexpr std::int16_t kArmour = 5;

void EnterArmour(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part != kArmour) EnterBurst(o, kBigChips);
}

void UpdateArmour(Object& o) {
    // Chips and shards thrown by the armour carry its id, so they come back through this branch.
    if (o.part != kArmour) {
        if (!RunBurst(o, kBigChips)) CommonTail(o);
        return;
    }
    const Ostlin& owner = o.Owner();
    // The armour lasts while the owner stays in part 1 of these actions. The test comes before the
    // move, so it breaks at its last position.
    if (!OwnerIn(o, 525, 528) || owner.part != 1) {
        ShatterInto(o, kArmourShatter);
        Die(o);
        return;
    }
    o.x = owner.x;
    o.y = owner.y;
    if (o.partTicks % 2 == 0) ParticleOnCircle(o, 50.0f);
    CommonTail(o);
}

// 817 ---------------------------------------------------------------------------------
void EnterTrail(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    // This object has no parts of its own: one that EnterBurst does not know gets no further
    // set-up and runs on CommonTail alone.
    EnterBurst(o, kPlainBursts);
}

void UpdateTrail(Object& o) {
    if (!RunBurst(o, kPlainBursts)) CommonTail(o);
}

constexpr Object::Entry kSlot2Objects[] = {
    {kObjectBall, kObjectBall, EnterBall, UpdateBall},
    {kObjectArmour, kObjectArmour, EnterArmour, UpdateArmour},
    {kObjectTrail, kObjectTrail, EnterTrail, UpdateTrail},
};

}  // namespace skill_objects_slot2
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> SkillSlot2Objects() {
    return skill_objects_slot2::kSlot2Objects;
}

}  // namespace ostlin
