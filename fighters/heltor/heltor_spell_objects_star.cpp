// The objects of the star spells: the star shot 850 of card 200 that waits, flies and bursts;
// the charging orb 851 of card 201 that circles the hand and bursts into a star of bullets;
// the points 852 of card 202 that ride the star's circle joined by beams.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spell_object_kit.h"
#include "fighters/heltor/heltor_spells_objects.h"

namespace {

using namespace heltor;
using namespace object_kit;

// 850 ----------------------------------------------------------------------------------
constexpr std::int32_t kShotWait = 15;
// Counted from the start of part 0, so the 15 ticks of waiting are included: a shot launched at
// tick 15 ends on tick 181, after about 165 ticks of flight.
constexpr std::int32_t kShotFlight = 180;
constexpr float kShotSpeed = 35.0f;

void EnterStarShot(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    // Part 0 is the shot itself. It creates three more objects of the same id, and their third
    // parameter sends them to parts 1, 2 and 3. Those take the other branch and create nothing,
    // which is what stops the chain.
    if (o.part == 0) {
        o.rotationZ = o.params[0];
        Child(o, kObjectStarShot, kLayerBack, {o.params[0], 0.0f, 1.0f, o.scaleX});
        Free(o, kObjectStarShot, kLayerBack, {o.params[0], 0.0f, 2.0f, o.scaleX});
        Free(o, kObjectStarShot, kLayerBack, {o.params[0], 0.0f, 3.0f, o.scaleX});
    } else {
        SetScale(o, o.params[3]);
    }
}

bool StarShotGone(HeltorObject& o) {
    // Tested before the part switch, so these limits also remove the copies and the fading parts.
    // A hitResult of 5 ends the shot here, without the puff RunStarShot leaves for other results.
    return o.hitResult == 5 || o.x > 1680.0f || o.x < -400.0f || o.y > 1000.0f || o.y < -100.0f;
}

void RunStarShot(HeltorObject& o) {
    // Counter 0 is 0 while the shot waits and 1 once it flies. The trail, the hit and the velocity
    // are given together at launch, so the waiting shot has none of them from this code.
    if (o.counters[0] == 0) {
        if (o.partTicks >= kShotWait) {
            o.AttachRibbonTrail(kObjectShotTrail, 10.0f, 10, 1, 2);
            o.counters[0] = 1;
            o.hitsLeft = 1;
            o.params[1] = kShotSpeed;
            o.SetVelocityPolar(o.params[0], kShotSpeed);
        }
    } else if (o.partTicks > kShotFlight || o.hitResult != 0) {
        // The shot is not removed at once: it becomes a part 3 object itself, growing and fading
        // beside the free copy made here. Leaving part 0 is also the signal that ends the attached
        // part 1 copy.
        o.GotoPart(3);
        Free(o, kObjectStarShot, kLayerFront, {o.rotationZ, 0.0f, 3.0f, o.scaleX});
        return;
    }
    Move(o);
    Drift(o);
    StepOrDie(o);
}

void UpdateStarShot(HeltorObject& o) {
    if (StarShotGone(o)) {
        Die(o);
        return;
    }
    switch (o.part) {
        case 0:
            RunStarShot(o);
            return;
        case 1:
            // The parent can vanish first, so it is tested before its fields are read. While it
            // lives in part 0, this copy takes over its facing, place and rotation each update.
            if (!o.parent) {
                Die(o);
                return;
            }
            o.facing = o.parent->facing;
            o.x = o.parent->x;
            o.y = o.parent->y;
            o.rotationZ = o.parent->rotationZ;
            if (o.parent->part != 0) {
                Die(o);
                return;
            }
            break;
        case 2:
            // The width grows by a fixed step while the height loses a tenth each tick, so the
            // copy stretches into a thin streak as it fades.
            o.scaleX += 0.2f;
            o.scaleY *= 0.9f;
            if (FadeOut(o, 20)) return;
            break;
        case 3:
            Grow(o, 0.05f);
            if (FadeOut(o, 10)) return;
            break;
        default:
            break;
    }
    StepOrDie(o);
}

// 851 ----------------------------------------------------------------------------------
constexpr BulletRule kOrbBullet = {25, false, false, true};
constexpr std::int16_t kOrbBurstAfter = 10;

void EnterChargingOrb(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == 0) {
        SetAlpha(o, 0);
        // The spin in degrees per tick, around zero so that orbs turn either way: a draw of 0
        // gives -3.0, a draw of 45 gives 1.5.
        o.values[0] = static_cast<float>(RandomInt(60)) * 0.1f - 3.0f;
        SetScale(o, static_cast<float>(RandomInt(10)) * 0.1f + 0.5f);
        o.rotationZ = static_cast<float>(RandomInt(360));
        Child(o, kObjectChargingOrb, kLayerBack, {o.params[0], 0.35f, 3.0f});
        o.hitsLeft = 1;
    } else {
        EnterBurstPart(o);
    }
}

bool ChargingSpell(const Heltor& owner) {
    return owner.action == kSpellStarOrbs || owner.action == kSpellAirStarOrbs;
}

// The star of five bullets, with debris, a puff and a flash.
void BurstOrb(HeltorObject& o) {
    o.Owner().PlayCharacterSound(kVoiceOrbBurst);
    // The angles are -90, -18, 54, 126 and 198, an even fifth of a circle apart.
    for (int k = 0; k < 5; ++k)
        Free(o, kObjectChargingOrb, kLayerFront, {k * 72.0f - 90.0f, 7.5f, 4.0f});
    // Declared outside the loop because the puff and the flash below reuse the angle and speed
    // drawn for the last piece of debris.
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 8; ++i) {
        angle = static_cast<float>(RandomInt(360));
        speed = static_cast<float>(RandomInt(10)) + 5.0f;
        Free(o, kObjectChargingOrb, kLayerFront, {angle, speed, 7.0f});
    }
    Free(o, kObjectChargingOrb, kLayerFront, {angle, 0.5f, 3.0f});
    Free(o, kObjectChargingOrb, kLayerFront, {angle, speed, 5.0f});
    Die(o);
}

// False when the orb left its charge (faded or burst).
bool RunCharge(HeltorObject& o) {
    const Heltor& owner = o.Owner();
    // Once the owner leaves both orb actions, the orb goes to the fading part instead of bursting.
    // Alpha is raised to 255 first, so an orb that was still appearing fades from full.
    if (!ChargingSpell(owner)) {
        o.GotoPart(2);
        SetAlpha(o, 255);
        return false;
    }
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    // The place is computed anew from the hand each update, so the orb follows the owner; facing
    // mirrors x only. With angle 54, radius 150 and facing 1 it sits about 88 ahead of the hand
    // and 121 below it.
    o.x = hand.x + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = hand.y + SinDeg(-o.params[0]) * o.params[1];
    o.rotationZ += o.values[0];
    if (o.counters[0] == 0) {
        // Alpha climbs from 0 to 240 in twelve updates, and the thirteenth sets 255 and starts the
        // count at 1. The count reaches 10 nine updates later, so the orb bursts on its
        // twenty-second update.
        if (Alpha(o) <= 235) {
            SetAlpha(o, Alpha(o) + 20);
        } else {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        }
    } else if (++o.counters[0] >= kOrbBurstAfter) {
        BurstOrb(o);
        return false;
    }
    return true;
}

void UpdateChargingOrb(HeltorObject& o) {
    if (o.part >= kBurstFirst && o.part <= kBurstLast) {
        RunBurstPart(o, kOrbBullet);
        return;
    }
    if (o.part <= 1) {
        if (!RunCharge(o)) return;
    } else {
        o.vx = o.vy = 0.0f;
        Shrink(o, 0.98f);
        if (FadeOut(o, 5)) return;
    }
    if (OutsideBoundsA(o)) return;
    Move(o);
    StepOrDie(o);
}

// 852 ----------------------------------------------------------------------------------
float StarRadius(const HeltorObject& o) {
    // The owner's radius is shared live: UpdateStarBeams adds 3 to it on each frame of its part 2,
    // and the points and beams widen with it.
    return o.Owner().actionValues[0];
}
// A chord of the star: from one point to the point two steps on.
float ChordLength(float r) {
    // Points two steps apart are 144 degrees apart, and a chord spans twice the radius times the
    // sine of half that angle. A radius of 200 gives about 380.
    return 2.0f * SinDegInt(72) * r;
}

void Sparkle(HeltorObject& o) {
    const float angle = static_cast<float>(RandomInt(360));
    Child(o, kObjectStarPoint, kLayerFront,
          {angle, static_cast<float>(RandomInt(10)) + 10.0f, 3.0f});
}

void EnterStarPoint(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.rotationZ = static_cast<float>(RandomInt(360));
            // Each point carries one beam, aimed at the point 144 degrees further on. That chord
            // runs at the point's angle plus 90 plus 72: from -90 it points along 72, toward the
            // point at 54.
            Child(o, kObjectStarPoint, kLayerFront, {o.params[0] + 162.0f, 0.0f, 2.0f});
            break;
        case 2:
            o.rotationZ = o.params[0];
            o.scaleY = 0.1f;
            o.SetSpriteRect(0.0f, 0.0f, ChordLength(StarRadius(o)), 128.0f);
            break;
        case 3:
            o.freezeExempt = 1;
            SetScale(o, static_cast<float>(RandomInt(15)) * 0.1f + 0.5f);
            break;
        case 4:
            o.freezeExempt = 1;
            SetScale(o, 2.0f);
            for (int i = 0; i < 5; ++i) Sparkle(o);
            break;
        default:
            break;
    }
}

// False when it ended.
bool RunPoint(HeltorObject& o) {
    if (o.partTicks % 4 == 0) o.rotationZ = static_cast<float>(RandomInt(360));
    // A nonzero counter means the point is fading. Its beam reads the same counter through its
    // parent, so both begin to close together.
    if (o.counters[0] != 0) {
        Shrink(o, 0.92f);
        return !FadeOut(o, 5);
    }
    const Heltor& owner = o.Owner();
    if (owner.action != kSpellStarBeams || owner.part > 2) {
        // The false returned here only skips this frame's move and step; the object lives on and
        // fades from the next update.
        o.counters[0] = 1;
        SetAlpha(o, 255);
        return false;
    }
    const float r = StarRadius(o);
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.x = hand.x + o.facing * CosDeg(-o.params[0]) * r;
    o.y = hand.y + SinDeg(-o.params[0]) * r;
    if (o.partTicks % 5 == 0) Sparkle(o);
    return true;
}

bool RunStarBeam(HeltorObject& o) {
    o.values[0] = ChordLength(StarRadius(o));
    o.values[1] -= 6.0f;
    if (!o.parent) {
        o.counters[0] = 2;
        o.hitsLeft = 0;
    } else {
        o.x = o.parent->x;
        o.y = o.parent->y;
        // The test for less than 2 keeps a beam that is already closing from having its count
        // restarted on every frame.
        if (o.parent->counters[0] != 0 && o.counters[0] < 2) o.counters[0] = 2;
    }
    if (o.counters[0] == 0) {
        o.scaleY += 0.1f;
        // The beam opens from a height of 0.1 in about ten ticks and gets its hit only when fully
        // open.
        if (o.scaleY > 1.0f) {
            o.scaleY = 1.0f;
            o.counters[0] = 1;
            o.hitsLeft = 1;
        }
    } else if (o.counters[0] == 1) {
        SetBeamBox(o);
        o.CheckGrazed(0);
        // After a hit, the sixth update that still sees the result clears it and restores the hit,
        // so the beam can strike repeatedly.
        if (o.hitResult != 0 && ++o.counters[1] > 5) {
            o.counters[1] = 0;
            o.hitsLeft = 1;
            o.hitResult = 0;
        }
        o.scaleY = std::min(2.0f, o.scaleY + 0.1f);
    } else {
        o.hitsLeft = 0;
        o.scaleY *= 0.95f;
        // In this state the counter doubles as a clock. Starting from 2 it passes 11 on the tenth
        // closing update, so the beam first narrows to about 60 percent of its height and then
        // also fades.
        if (++o.counters[0] > 11 && FadeOut(o, 15)) return false;
    }
    return true;
}

void UpdateStarPoint(HeltorObject& o) {
    switch (o.part) {
        case 0:
        case 1:
            if (!RunPoint(o)) return;
            break;
        case 2:
            if (!RunStarBeam(o)) return;
            break;
        case 3:
            if (RunSparkle(o, 10)) return;
            break;
        case 4:
            if (o.partTicks % 4 == 0) o.rotationZ = static_cast<float>(RandomInt(360));
            Shrink(o, 0.9f);
            if (FadeOut(o, 10)) return;
            break;
        default:
            break;
    }
    Move(o);
    if (StepOrDie(o)) return;
    // Reached only if the object survived the step, since a true result above has already
    // returned.
    if (o.part == 2) CutBeamSprite(o, 128.0f);
}

constexpr HeltorObject::Entry kStarObjectEntries[] = {
    {kObjectStarShot, kObjectStarShot, EnterStarShot, UpdateStarShot},
    {kObjectChargingOrb, kObjectChargingOrb, EnterChargingOrb, UpdateChargingOrb},
    {kObjectStarPoint, kObjectStarPoint, EnterStarPoint, UpdateStarPoint},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> StarSpellObjects() {
    // The table has static storage, so the returned view stays valid after the call.
    return kStarObjectEntries;
}

}  // namespace heltor
