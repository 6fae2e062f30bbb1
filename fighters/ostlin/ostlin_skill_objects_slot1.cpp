// The objects of skill slot 1: the cloud 810 with its spikes and flashes (the volley), the
// trap 811 that springs pillars when the opponent comes near, and the growing beam 812 with
// its root flare and tip.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/skill_frame.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"

namespace {
namespace skill_objects_slot1 {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace ostlin::bursts;
using namespace object_kit;
using Object = OstlinObject;

constexpr int kSoundBreak = 1;
constexpr int kSoundSpring = 7;
constexpr std::int16_t kFloorMask = 995;
constexpr float kMaskScale = 10.0f;

int CardLevel(const Object& o, int cardIndex) {
    return fighter_kit::SkillLevel(o.Owner(), cardIndex);
}
bool OwnerIn(const Object& o, int first, int last) {
    return o.Owner().action >= first && o.Owner().action <= last;
}
// The id decides which handlers, and so which style, run the chips later. Headings run from 0
// towards -180, the upper half; a draw above choiceAbove picks part 9, otherwise part 8.
void Chips(Object& o, std::int16_t id, int count, std::uint32_t choiceRange,
           std::uint32_t choiceAbove) {
    for (int i = 0; i < count; ++i) {
        const float heading = -DrawF(180);
        const float speed = DrawF(5) + 5.0f;
        const float part = Draw(choiceRange) > choiceAbove ? 9.0f : 8.0f;
        Spawn(o, id, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
    }
}

// 810 ---------------------------------------------------------------------------------
constexpr std::int16_t kCloud = 0;
constexpr std::int16_t kSpike = 5;
constexpr std::int16_t kFlash = 10;

void EnterCloud(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 0;
    if (o.part == kCloud) {
        o.values[0] = 0.5f;
    } else if (o.part == kSpike) {
        o.rotationZ = o.params[0];
        HeadingVelocity(o);
        o.hitsLeft = 1;
    } else {
        // kFlash also lands here; EnterBurst returns false for it and sets nothing, so it starts
        // from its spawn parameters alone.
        EnterBurst(o, kPlainBursts);
    }
}

// Rides above the charging fighter and pulses, shedding flashes faster as the charge grows.
bool RunCloud(Object& o) {
    // counters[0] goes from 0 to 1 and never back, so a cloud that has lost its charge fades even
    // if the owner starts another. The second test is not an else, so the fade begins in the same
    // frame.
    if (o.counters[0] == 0) {
        const Ostlin& owner = o.Owner();
        if (OwnerIn(o, 500, 503) && owner.part <= 1) {
            o.x = owner.x;
            o.y = owner.y + 220.0f;
            // The pulse repeats every 180 ticks around a size that creeps up by 0.01 a frame; at
            // tick 45 it is about 0.95 + 0.25 = 1.2.
            SetScale(o, 0.25f * SinDeg(2.0f * o.partTicks) + o.values[0]);
            o.values[0] += 0.01f;
            // A counter of 5 gives a flash every 12 ticks, and 16 or more gives one on every tick.
            // The floor of 1 keeps the modulo below from dividing by zero.
            const int interval = std::max(1, 17 - owner.actionCounters[0]);
            if (o.partTicks % interval == 0) {
                const float dy = DrawF(100);
                const float dx = DrawF(100);
                Spawn(o, kObjectCloud, o.x + 50.0f - dx, o.y + 50.0f - dy, o.facing, kLayerFront,
                      0.0f, 0.0f, 1.0f);
            }
        } else {
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.9f);
        return FadeAtOrBelow(o, 10);
    }
    return false;
}

bool RunSpike(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 0, 4)) return true;
    if (o.hitResult == 0) return false;
    o.PlayCharacterSound(kSoundBreak);
    Chips(o, kObjectCloud, 4, 10, 5);
    Die(o);
    return true;
}

bool RunFlash(Object& o) {
    // The spawn heading and speed serve here as turn and growth per frame. Both decay, but growth
    // stops falling at 0.025: 0.2 becomes 0.17, then 0.1445.
    o.rotationZ += o.params[0];
    o.params[0] *= 0.95f;
    o.params[1] = std::max(0.025f, o.params[1] * 0.85f);
    ScaleUp(o, o.params[1]);
    return FadeOut(o, 10);
}

void UpdateCloud(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kCloud:
            removed = RunCloud(o);
            break;
        case kSpike:
            removed = RunSpike(o);
            break;
        case kFlash:
            removed = RunFlash(o);
            break;
        default:
            // RunBurst ends its own frame, so these parts return here instead of reaching the
            // shared tail, which would end it a second time.
            if (!RunBurst(o, kPlainBursts)) CommonTail(o);
            return;
    }
    if (removed || DiesOffStage(o)) return;
    CommonTail(o);
}

// 811 ---------------------------------------------------------------------------------
constexpr std::int16_t kPillar = 5;
constexpr std::int16_t kTallPillar = 6;
constexpr std::int16_t kTrap = 10;
constexpr std::int16_t kSprungHit = 11;
constexpr int kTrapCard = 4;

// Stops early if no mask was made. The mask is placed once, at set-up, and RunPillar does not move
// it as the pillar rises.
void MaskBelowFloor(Object& o, float maskY) {
    o.CreateMaskSprite(kFloorMask);
    if (!o.mask) return;
    o.mask->scaleX = o.mask->scaleY = kMaskScale;
    o.mask->x = o.x;
    o.mask->y = maskY;
}

void EnterTrap(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.skillSlot = kTrapCard;
    switch (o.part) {
        case kPillar:
        case kTallPillar:
            o.hitsLeft = 0;
            // Spring starts short pillars 120 below the trap and tall ones 240 below, so this puts
            // the mask back at the trap's height plus the random shift. With the trap at 0 and a
            // shift of 10, a short pillar starts at -110 and its mask goes to 10.
            MaskBelowFloor(o, o.y + (o.part == kPillar ? 120.0f : 240.0f));
            o.rotationZ = o.params[0] + 90.0f;
            SetScale(o, DrawF(20) / 100.0f + 0.8f);
            break;
        case kSprungHit:
            o.hitsLeft = 1;
            break;
        default:
            EnterBurst(o, kGrowingRing);
            break;
    }
}

// Two sparks circle the trap, passing in front of and behind the fighters.
void OrbitingSparks(Object& o) {
    // Four degrees a tick makes a full turn in 90 ticks. One spark of the pair goes in front, the
    // one on the upper side of the ellipse: at tick 30 the angle is 120, so the first goes behind
    // and the second, at 300, in front.
    const float angle = 4.0f * o.partTicks;
    const bool firstInFront = SinDeg(angle) <= 0.0f;
    for (float a : {angle, angle + 180.0f}) {
        const bool front = (a == angle) == firstInFront;
        Spawn(o, kObjectTrap, o.x + o.facing * 150.0f * CosDeg(-a), o.y + 25.0f * SinDeg(-a),
              o.facing, front ? kLayerFront : kLayerBack, a, 3.0f, 2.0f);
    }
}

// Six pillars, three tall ones behind them, and the hit.
void Spring(Object& o) {
    o.PlayCharacterSound(kSoundSpring);
    float angle = 0.0f;
    for (int i = 0; i < 6; ++i) {
        // The angles stay near -90, straight up. A positive d raises the pillar and sends it to
        // the back layer. The 30 passed as speed is read by RunPillar as the tick at which fading
        // starts.
        angle = -85.0f - DrawF(10);
        const float d = DrawF(40) - 20.0f;
        const float dx = DrawF(100);
        Spawn(o, kObjectTrap, o.x + dx - 175.0f + 50.0f * i, o.y + d - 120.0f, o.facing,
              d > 0.0f ? kLayerBack : kLayerFront, angle, 30.0f, kPillar);
    }
    for (int i = 0; i < 3; ++i) {
        angle = -85.0f - DrawF(10);
        const float d = DrawF(20) - 10.0f;
        const float dx = DrawF(60);
        Spawn(o, kObjectTrap, o.x + dx - 130.0f + 100.0f * i, o.y + d - 240.0f, o.facing,
              d > 0.0f ? kLayerBack : kLayerFront, angle, 30.0f, kTallPillar);
    }
    // The hit is an object of its own because the pillars start with hitsLeft at 0.
    Spawn(o, kObjectTrap, o.x, o.y, o.facing, kLayerFront, angle, 30.0f, kSprungHit);
    Die(o);
}

// A missing, downed or recovering target leaves the trap waiting. Both limits are strict, so a
// target exactly 150 away does not spring it.
bool TargetNear(const Object& o) {
    const Character* target = o.target;
    if (!target || target->IsKnockedDown() || target->IsRecovering()) return false;
    return std::fabs(target->x - o.x) < 150.0f && std::fabs(target->y - o.y) < 100.0f;
}

bool RunTrap(Object& o) {
    if (OwnerHitCancel(o, 0, 0)) return true;
    const Ostlin& owner = o.Owner();
    // At level 2 with 0 in params[3] this is (2 + 4) * 60 = 360 ticks.
    const int life = static_cast<int>(o.params[3]) + (CardLevel(o, kTrapCard) + 4) * 60;
    // The owner returning to part 0 of these actions clears the old trap, so a new one must be
    // spawned after part 0 or it dies on its first update.
    const bool laying = OwnerIn(o, 505, 506) && owner.part == 0;
    if ((o.target && o.target->hp < 1) || o.partTicks >= life || laying) {
        Die(o);
        return true;
    }
    if (o.partTicks % 6 == 0) OrbitingSparks(o);
    if (!TargetNear(o)) return false;
    Spring(o);
    return true;
}

// Pillars thrust out along their angle until they stand full length, then fade.
bool RunPillar(Object& o) {
    if (Overpowered(o)) return true;
    const bool tall = o.part == kTallPillar;
    // values[0] is the distance travelled. The test comes before the step, so at scale 1 a short
    // pillar takes six steps of 20 and rises about 120, and a tall one takes five of 50 and rises
    // about 250.
    if (o.values[0] <= (tall ? 230.0f : 100.0f) * o.scaleX) {
        const float step = tall ? 50.0f : 20.0f;
        o.values[0] += step;
        o.x += o.facing * step * CosDeg(-o.params[0]);
        o.y += step * SinDeg(-o.params[0]);
    } else {
        o.hitsLeft = 0;
    }
    if (o.partTicks >= static_cast<std::int32_t>(o.params[1])) {
        ScaleBy(o, tall ? 0.98f : 0.99f);
        return FadeOut(o, 7);
    }
    return false;
}

void UpdateTrap(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kTrap:
            removed = RunTrap(o);
            break;
        case kPillar:
        case kTallPillar:
            removed = RunPillar(o);
            break;
        case kSprungHit:
            if (o.partTicks >= 10) {
                Die(o);
                removed = true;
            }
            break;
        default:
            if (!RunBurst(o, kGrowingRing)) CommonTail(o);
            return;
    }
    if (!removed) CommonTail(o);
}

// 812 ---------------------------------------------------------------------------------
constexpr std::int16_t kBeam = 0;
constexpr std::int16_t kRoot = 1;
constexpr std::int16_t kTip = 2;
constexpr int kBeamCard = 8;
constexpr float kSpriteHeight = 256.0f;

// At 15 a frame these lengths take 40, 30 and 20 frames to grow.
float FullLength(int level) {
    if (level >= 4) return 600.0f;
    return level >= 2 ? 450.0f : 300.0f;
}

void EnterBeam(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kBeamCard;
    o.rotationZ = o.params[0];
    // The root and tip must leave here, or they would spawn a root and tip of their own.
    if (o.part != kBeam) return;
    // values[0] is the length to reach and values[1] the length so far, which RunTip reads to
    // place itself.
    o.values[0] = FullLength(CardLevel(o, kBeamCard));
    o.SetSpriteRect(0.0f, 0.0f, 0.0f, kSpriteHeight);
    SetScale(o, 1.0f);
    o.hitsLeft = 1;
    SpawnChild(o, kObjectBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kRoot);
    SpawnChild(o, kObjectBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kTip);
}

// The beam grows 15 a frame to its full length (cut short when the skill ends early) and
// flies off once grown; after its one hit it thins out.
void RunBeam(Object& o) {
    if (o.x > 1600.0f || o.x < -320.0f || o.y < -480.0f || o.y > 1280.0f) {
        Die(o);
        return;
    }
    const Ostlin& owner = o.Owner();
    // Ending early makes the current length the goal: at 90, the next addition gives 105, which is
    // cut back to 90, and the beam starts to fly. counters[4] lets this happen once.
    if (o.counters[4] == 0 && (!OwnerIn(o, 510, 514) || owner.part >= 5)) {
        o.values[0] = o.values[1];
        o.counters[4] = 1;
    }
    o.values[1] += 15.0f;
    if (o.values[1] >= o.values[0]) {
        o.values[1] = o.values[0];
        HeadingVelocity(o);
    }
    if (o.counters[0] == 0) {
        // The box is set again each frame because the length grows; at length 300 and scale 1 it
        // spans 0 to 300 along the beam and -20 to 20 across it.
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(-20.0f * o.scaleY),
                            static_cast<std::int32_t>(o.values[1]),
                            static_cast<std::int32_t>(20.0f * o.scaleY),
                            static_cast<std::int16_t>(o.params[0]), 0, 0);
        o.CheckGrazed(0);
        if (o.hitResult != 0 && ++o.counters[1] >= 3) {
            o.hitResult = 0;
            o.counters[1] = 0;
        }
        if (o.hitsLeft <= 0) {
            o.counters[0] = 1;
            return;
        }
        // An owner in these actions removes a beam that still has its hit; one that is already
        // thinning finishes on its own.
        if (OwnerIn(o, 50, 149)) {
            Die(o);
            return;
        }
    }
    if (o.counters[0] == 1) {
        o.hitsLeft = 0;
        // From scale 1 this takes 19 frames. The root and tip watch counters[0] and shrink at the
        // same time.
        o.scaleY *= 0.85f;
        if (o.scaleY <= 0.05f) {
            Die(o);
            return;
        }
    }
    Move(o);
    if (StepOrDie(o)) return;
    o.SetSpriteRect(0.0f, 0.0f, o.values[1], kSpriteHeight);
}

// The cast is unchecked: a root or tip must come from SpawnChild in EnterBeam, where the parent is
// a beam. Callers handle null.
const Object* BeamParent(const Object& o) {
    return static_cast<const Object*>(o.parentObject);
}

void RunRoot(Object& o) {
    o.rotationZ = DrawF(360);
    if (OwnerHitCancel(o, 0, 2)) return;
    const Object* beam = BeamParent(o);
    if (beam) {
        o.x = beam->x;
        o.y = beam->y;
        if (beam->counters[0] == 1) {
            ScaleBy(o, 0.85f);
            if (o.scaleX < 0.05f) {
                Die(o);
                return;
            }
        }
    } else {
        // Without a beam the root stays where it was and shrinks away, from scale 1 in 29 frames.
        ScaleBy(o, 0.85f);
        if (o.scaleX < 0.01f) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

void RunTip(Object& o) {
    o.rotationZ = DrawF(360);
    if (OwnerHitCancel(o, 1, 4)) return;
    const Object* beam = BeamParent(o);
    // The tip's place depends on the beam's length, so unlike the root it goes at once when there
    // is no beam.
    if (!beam) {
        Die(o);
        return;
    }
    const float length = beam->values[1];
    // At rotation 0 and length 300 the tip sits 300 ahead on the facing side; at -90 it sits 300
    // above.
    o.x = beam->x + beam->facing * CosDeg(-beam->rotationZ) * length;
    o.y = beam->y + SinDeg(-beam->rotationZ) * length;
    if (beam->counters[0] == 1) {
        ScaleBy(o, 0.8f);
        if (o.scaleY <= 0.05f) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

void UpdateBeam(Object& o) {
    switch (o.part) {
        case kBeam:
            RunBeam(o);
            return;
        case kRoot:
            RunRoot(o);
            return;
        case kTip:
            RunTip(o);
            return;
        default:
            CommonTail(o);
            return;
    }
}

constexpr Object::Entry kSlot1Objects[] = {
    {kObjectCloud, kObjectCloud, EnterCloud, UpdateCloud},
    {kObjectTrap, kObjectTrap, EnterTrap, UpdateTrap},
    {kObjectBeam, kObjectBeam, EnterBeam, UpdateBeam},
};

}  // namespace skill_objects_slot1
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> SkillSlot1Objects() {
    return skill_objects_slot1::kSlot1Objects;
}

}  // namespace ostlin
