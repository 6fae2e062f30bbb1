// The aura 860 that surrounds Ostlin while its card-gain lock runs (spell 610/660), with the
// buds that burst out of it once the spell is over, and the aimable beam 863 (613/663).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"
#include "fighters/ostlin/ostlin_spell_kinds.h"

namespace {
namespace spell_objects_aura_beam {

using namespace ostlin;
using namespace ostlin::spell_kinds;
using namespace object_kit;
using ostlin::bursts::FadeAtOrBelow;
using ostlin::kinds::CommonTail;
using ostlin::kinds::HeadingVelocity;
using Object = OstlinObject;

// 860 ---------------------------------------------------------------------------------
constexpr std::int16_t kAura = 0;
constexpr std::int16_t kBurst = 4;
constexpr std::int16_t kBud = 6;
// A bud bursts on the first tick above this, tick 60.
constexpr std::int32_t kBudLife = 59;

void EnterAura(Object& o) {
    EnsureParams(o, 3);
    // The start part decides which kind of object this is, so it has to be set before the switch
    // reads it.
    GotoStartPart(o);
    switch (o.part) {
        case kAura:
            SetAlpha(o, 0);
            break;
        case 2:
            EnterMote(o);
            break;
        case kBurst:
            o.hitsLeft = 1;
            break;
        case kBud:
            o.hitsLeft = 0;
            break;
        case 8:
        case 9:
            EnterChip(o, 100, 1.0f);
            break;
        default:
            break;
    }
}

void Mote(Object& o, float x, float y, float heading, float speed, std::int8_t layer) {
    Spawn(o, kObjectAura, x, y, o.facing, layer, heading, speed, 2.0f);
}

// Glows in while the lock runs, shedding motes and, once the spell is over, buds.
bool RunAura(Object& o) {
    const Ostlin& owner = o.Owner();
    // The aura is pinned to its owner each frame, 110 above the origin, so it needs no speed of
    // its own.
    o.x = owner.x;
    o.y = owner.y + 110.0f;
    SetScale(o, std::min(2.0f, o.scaleX + 0.05f));
    if (o.counters[0] == 0) {
        // From 246 on, another 10 would pass 255, so the alpha is set to the maximum instead.
        SetAlpha(o, Alpha(o) >= 246 ? 255 : Alpha(o) + 10);
        // counters[0] moves from growing to fading and never back. The fade check below is a
        // separate test, so fading starts on this same frame.
        if (owner.cardGainLockTimer < 1) o.counters[0] = 1;
        if (o.partTicks % 8 == 0) {
            // The heading is drawn in its own statement because C++ does not fix the order in
            // which function arguments are evaluated; two draws in one call could swap.
            const float heading = DrawF(360);
            Mote(o, o.x, o.y, heading, DrawF(5), kLayerBack);
            if (owner.action != 610) {
                Spawn(o, kObjectAura, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kBud);
            }
        }
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.98f);
        return FadeOut(o, 10);
    }
    return false;
}

bool RunBud(Object& o) {
    if (o.partTicks % 15 == 0) {
        const float heading = DrawF(360);
        Mote(o, o.x, o.y, heading, DrawF(5), kLayerBack);
    }
    if (o.partTicks <= kBudLife) return false;
    Spawn(o, kObjectAura, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kBurst);
    for (int i = 0; i < 12; ++i) {
        const float a = -DrawF(360);
        const float v = DrawF(7) + 8.0f;
        const float part = Draw(10) > 5 ? 9.0f : 8.0f;
        // A faster chip starts farther out: at scale 1, speed 8 begins 40 from the centre and
        // speed 14 begins 70. The burst thus looks already under way on its first frame.
        Spawn(o, kObjectAura, o.x + o.facing * v * 5.0f * o.scaleX * CosDeg(-a),
              o.y + 100.0f + v * 5.0f * o.scaleY * SinDeg(-a), o.facing, kLayerFront, a, v, part);
    }
    for (int i = 0; i < 6; ++i) {
        // Six motes, one for each 60 degrees with a random shift back, start on a circle of radius
        // 50.
        const float a = 60.0f * i - DrawF(30);
        const float speed = DrawF(2) + 13.0f;
        Mote(o, o.x + o.facing * CosDeg(-a) * 50.0f, o.y + 100.0f + SinDeg(-a) * 50.0f, a, speed,
             kLayerFront);
    }
    // The bud is removed last, since the spawns above still read its position, facing and scale.
    Die(o);
    return true;
}

void UpdateAura(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kAura:
            removed = RunAura(o);
            break;
        case 2:
            removed = RunMote(o);
            break;
        case kBurst:
            removed = RunFlash(o);
            break;
        case kBud:
            removed = RunBud(o);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o);
            break;
        default:
            break;
    }
    // A removed object must not go through the common end of frame, so each run function reports
    // whether it has removed the object.
    if (!removed) CommonTail(o);
}

// 863 ---------------------------------------------------------------------------------
constexpr std::int16_t kBeam = 0;
constexpr std::int16_t kMuzzle = 1;
constexpr std::int16_t kTip = 2;
constexpr std::int32_t kBeamLife = 299;
constexpr float kSpriteHeight = 256.0f;

void EnterBeam(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    // Only the beam goes on from here. The muzzle and tip share its id and enter function, so
    // without this return each would spawn two more without end.
    if (o.part != kBeam) return;
    o.SetSpriteRect(0.0f, 0.0f, 0.0f, kSpriteHeight);
    o.scaleX = 1.0f;
    o.scaleY = 1.5f;
    // RunBeam closes the beam once this count drops below 1, or when its time is up.
    o.hitsLeft = 15;
    SpawnChild(o, kObjectSpellBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kMuzzle);
    SpawnChild(o, kObjectSpellBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kTip);
}

// The owner's stick turns a slanted beam between 15 and 75 degrees off level.
void Aim(Object& o) {
    const Ostlin& owner = o.Owner();
    // Multiplying by the facing makes a push forward positive on either side. Forward flattens the
    // beam and back steepens it, one degree a frame, so 45 reaches either limit in 30 frames.
    const int along = owner.stickX * owner.facing;
    float& heading = o.params[0];
    if (heading > 0.0f) {
        // The test of the heading matters as well as the limit: at 10 degrees, a forward push
        // without it would snap the beam out to 15. A beam at exactly 0 matches neither branch and
        // can't be turned.
        if (along > 0 && heading >= 15.0f) heading = std::max(15.0f, heading - 1.0f);
        if (along < 0 && heading <= 75.0f) heading = std::min(75.0f, heading + 1.0f);
    } else if (heading < 0.0f) {
        if (along > 0 && heading <= -15.0f) heading = std::min(-15.0f, heading + 1.0f);
        if (along < 0 && heading >= -75.0f) heading = std::max(-75.0f, heading - 1.0f);
    }
    o.rotationZ = heading;
}

void RunBeam(Object& o) {
    // values[1] is the length of the beam. The attack box, the drawn width and the position of the
    // tip all come from it, so they grow together by 35 a frame.
    o.values[1] += 35.0f;
    const Ostlin& owner = o.Owner();
    const bool casting = owner.action == 613 || owner.action == 663;
    // Once the cast ends or passes part 3 the beam is let go for good: counters[4] is never
    // cleared here, so it stops following the hand and moves along its heading.
    if (!casting || owner.part > 3) o.counters[4] = 1;
    if (o.counters[4] == 0) {
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x;
        o.y = hand.y;
    } else {
        HeadingVelocity(o);
    }
    if (o.counters[0] == 0) {
        Aim(o);
        // The box reaches 20 * scaleY to each side, 30 at the starting scale of 1.5, and turns
        // with the heading. It is set after Aim so that it uses this frame's angle.
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(20.0f * o.scaleY),
                            static_cast<std::int32_t>(o.values[1]),
                            static_cast<std::int32_t>(-20.0f * o.scaleY),
                            static_cast<std::int16_t>(o.params[0]), 0, 0);
        o.CheckGrazed(0);
        if (o.hitResult != 0) {
            // A result of 4 ends the beam at once. Any other result is kept for three frames and
            // then cleared, which spaces out the hits.
            if (o.hitResult == 4) o.hitsLeft = 0;
            if (++o.counters[1] > 2) {
                o.hitResult = 0;
                o.counters[1] = 0;
            }
        }
        if (o.hitsLeft < 1 || o.partTicks > kBeamLife) {
            // This flag also tells the muzzle and the tip to shrink, so they close along with the
            // beam.
            o.counters[0] = 1;
            return;
        }
    } else {
        o.hitsLeft = 0;
        // Closing narrows the beam by 15% a frame. From 1.5 it falls to 0.05 or less after 21
        // updates and is then removed.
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

void RunMuzzle(Object& o) {
    o.rotationZ = DrawF(360);
    const auto* beam = static_cast<const Object*>(o.parentObject);
    // With its parent gone the muzzle shrinks where it stands. While the beam exists it follows
    // the beam's origin and shrinks only once closing has begun.
    if (!beam) {
        ScaleBy(o, 0.85f);
        if (o.scaleX < 0.01f) {
            Die(o);
            return;
        }
    } else {
        o.x = beam->x;
        o.y = beam->y;
        if (beam->counters[0] != 0) {
            ScaleBy(o, 0.85f);
            if (o.scaleX < 0.05f) {
                Die(o);
                return;
            }
        }
    }
    StepOrDie(o);
}

void RunTip(Object& o) {
    o.rotationZ = DrawF(360);
    const auto* beam = static_cast<const Object*>(o.parentObject);
    // The tip's place is worked out from the beam, so unlike the muzzle it is removed at once when
    // there is no parent.
    if (!beam) {
        Die(o);
        return;
    }
    // Places the tip at the far end of the beam. With a length of 350, a rotation of 45 and facing
    // 1, it lies about 247 ahead of the origin and 247 below it.
    o.x = beam->x + beam->facing * CosDeg(-beam->rotationZ) * beam->values[1];
    o.y = beam->y + SinDeg(-beam->rotationZ) * beam->values[1];
    if (beam->counters[0] != 0) {
        SetScale(o, o.scaleY * 0.8f);
        if (o.scaleY <= 0.05f) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

// One program serves three kinds of object, told apart by part. Each run function steps its own
// animation or removes the object, so nothing may follow the switch.
void UpdateBeam(Object& o) {
    switch (o.part) {
        case kBeam:
            RunBeam(o);
            return;
        case kMuzzle:
            RunMuzzle(o);
            return;
        case kTip:
            RunTip(o);
            return;
        default:
            StepOrDie(o);
            return;
    }
}

// Both rows cover a single object id; the kinds within an id are told apart by part.
constexpr Object::Entry kAuraBeam[] = {
    {kObjectAura, kObjectAura, EnterAura, UpdateAura},
    {kObjectSpellBeam, kObjectSpellBeam, EnterBeam, UpdateBeam},
};

}  // namespace spell_objects_aura_beam
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> SpellAuraBeamObjects() {
    return spell_objects_aura_beam::kAuraBeam;
}

}  // namespace ostlin
