// The objects of the charged spells. 852 (602) and 853 (603): the charge held at the hand
// (part 0), freeze-exempt while the spell declares, then loosed (1) to fly until its hits
// run out; the blue halos at the hand (2-3), debris (4) and, for the beam, rings riding on it
// (5). 856: the walking barrage's streaks (part 14), which never hit.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

constexpr std::uint32_t kGreenRed = 0x00FFFF00u;
constexpr std::int16_t kChargeLoosed = 1;
constexpr std::int16_t kChargeHalo = 2;
constexpr std::int16_t kChargeSmallHalo = 3;
constexpr std::int16_t kChargeDebris = 4;
constexpr std::int16_t kBeamRing = 5;

// What tells the orb and the beam apart.
struct Charge {
    std::int16_t spell;
    std::int16_t releasePart;  // the owner's part that looses it, past `releaseFrame`
    std::int16_t releaseFrame;
    float step;      // along the facing per frame once loosed
    float farthest;  // removed beyond x farthest or -(farthest - 1280)
    // Colour bytes that Halo raises along with alpha and that every FadeOutDarkening call here is
    // given; 0 leaves the beam's colour to alpha alone.
    std::uint32_t darkens;
};
constexpr Charge kOrb = {602, 2, 0, 20.0f, 1680.0f, kGreenRed};
constexpr Charge kBeam = {603, 3, 1, 27.5f, 1880.0f, 0};

// Every action but the beam's gets the orb's values, which is enough because the table below sends
// only these two actions here.
const Charge& ChargeOf(const Object& o) {
    return o.action == kObjectChargedBeam ? kBeam : kOrb;
}

// Reads the owner's point anew on each call, so whatever should stay at the hand has to call it
// every frame.
void SitAtSpellHand(Object& o) {
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
}

// The start part decides which piece of the spell this object is. Only part 0 spawns the halos,
// and they come back through this function with their own part, so the spawning ends there.
void EnterCharge(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SetScale(o, 0.05f);
            // The beam gets its hits later, in Hold.
            if (o.action == kObjectChargedOrb) o.hitsLeft = 5;
            o.freezeExempt = 1;
            for (const std::int16_t halo : {kChargeHalo, kChargeSmallHalo}) {
                Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, halo);
            }
            break;
        case kChargeHalo:
        case kChargeSmallHalo:
            // Alpha is cleared too, and Halo raises it again from 0.
            o.color &= 0x000000FFu;  // see-through blue
            SetScale(o, o.part == kChargeHalo ? 4.0f : 3.0f);
            o.freezeExempt = 1;
            break;
        case kChargeDebris:
            o.rotationZ = DrawF(359);
            o.rotationY = 75.0f - DrawF(150);
            o.rotationX = 75.0f - DrawF(150);
            break;
        case kBeamRing:
            SetScale(o, 1.75f);
            SetAlpha(o, 0);
            o.values[0] = DrawF(5) - 2.0f;
            o.values[1] = DrawF(5) - 2.0f;
            o.rotationZ = DrawF(359);
            o.rotationY = 20.0f - DrawF(40);
            o.rotationX = 20.0f - DrawF(40);
            break;
        default:
            break;
    }
}

// A freeze that is still pending counts as well, so the held beam does not start its hits and
// rings just before the freeze sets in.
bool OwnerFreezing(const Jaspet& owner) {
    return owner.freezeTimer != 0 || owner.freezePending != 0;
}

// The charge at the hand; false when removed.
bool Hold(Object& o) {
    const Charge& c = ChargeOf(o);
    const Jaspet& owner = o.Owner();
    // Only the held charge depends on the owner's action; Fly does not look at it, so a loosed
    // charge outlives the spell's action.
    if (owner.action != c.spell) {
        Die(o);
        return false;
    }
    o.rotationZ = DrawF(359);
    if (o.action == kObjectChargedBeam) {
        // From 0.05 the beam is full after 48 frames. The orb's growth has no cap here; the
        // release sets both to 1.
        SetScale(o, std::min(1.0f, o.scaleX + 0.02f));
    } else {
        ScaleUp(o, 0.01f);
    }
    SitAtSpellHand(o);
    if (owner.part > 1) o.freezeExempt = 0;
    if (o.action == kObjectChargedBeam && owner.part == 2 && !OwnerFreezing(owner)) {
        // Refilled every frame, so hits spent while the beam is held never shorten its flight.
        o.hitsLeft = 10;
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        ReArm(o, 7, o.counters[1]);
        if (o.partTicks % 8 == 0) {
            // The third value is the start part. The ring is made as a child because it takes its
            // position from parentObject in UpdateChargePart.
            const float ring[3] = {0.0f, 0.0f, static_cast<float>(kBeamRing)};
            o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerFront, ring, 3);
        }
    }
    // The orb goes from frame 1 of the owner's part 2, the beam from frame 2 of part 3. NextPart
    // then leads from 0 to the loosed part.
    if (owner.part == c.releasePart && owner.frame > c.releaseFrame) {
        if (o.action == kObjectChargedBeam) o.hitsLeft = 10;
        SetScale(o, 1.0f);
        o.NextPart();
    }
    return true;
}

// The loosed charge; false when removed.
bool Fly(Object& o) {
    const Charge& c = ChargeOf(o);
    o.rotationZ = DrawF(359);
    // counters[0] is 0 in flight and 1 once the hits are spent; from then on the charge stands
    // still, shrinks and fades without further checks.
    if (o.counters[0] == 0) {
        if (o.partTicks % 6 == 0) {
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.2f, kChargeDebris);
        }
        // The size swings around 1: 1.2 at tick 30, 0.8 at tick 90, and the same again every 120
        // ticks.
        SetScale(o, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(o.partTicks)));
        // UpdateCharge never calls Move, so this line alone carries the charge forward.
        o.x += o.facing * c.step;
        o.CheckGrazed(0);
        if (o.action == kObjectChargedBeam) {
            o.hitResult = 0;
        } else {
            ReArm(o, 2, o.counters[1]);
        }
        if (o.hitsLeft < 1) {
            o.counters[0] = 1;
            SetScale(o, 1.5f);
        }
    } else {
        ScaleBy(o, 0.9f);
        if (FadeOutDarkening(o, 15, c.darkens)) return false;
    }
    // The orb goes above 1680 or below -400, the beam above 1880 or below -600, the same margin on
    // either side.
    if (o.x > c.farthest || o.x < 1280.0f - c.farthest) {
        Die(o);
        return false;
    }
    return true;
}

// A halo fading in to full, then out; false when removed.
bool Halo(Object& o) {
    const Charge& c = ChargeOf(o);
    SitAtSpellHand(o);
    if (o.part == kChargeHalo) {
        o.rotationZ += 4.0f;
        ScaleBy(o, 0.99f);
    } else {
        ScaleBy(o, 0.97f);
    }
    if (o.counters[0] == 0) {
        // Alpha (and for the orb green and red) rise by 20; from 236 on they are full.
        const std::uint32_t bytes = 0xFF000000u | c.darkens;
        // The sum runs over the packed word, so a byte passing 255 would carry into its neighbour.
        // From 0 the bytes reach 240 on the twelfth frame, where the test fills them and ends the
        // rise before another 20 could overflow.
        o.color += 0x14141414u & bytes;
        if (Alpha(o) >= 236) {
            o.color |= bytes;
            o.counters[0] = 1;
        }
        return true;
    }
    return !FadeOutDarkening(o, o.part == kChargeHalo ? 20 : 10, c.darkens);
}

// False when removed.
bool UpdateChargePart(Object& o) {
    const Charge& c = ChargeOf(o);
    switch (o.part) {
        case 0:
            return Hold(o);
        case kChargeLoosed:
            return Fly(o);
        case kChargeHalo:
        case kChargeSmallHalo:
            return Halo(o);
        case kChargeDebris:
            // Fly spawns debris with 0.2 here, so the growth steps run 0.2, 0.192, 0.184 and so
            // on.
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.96f;
            return !FadeOutDarkening(o, 10, c.darkens);
        default:
            // Without a parent the ring stays where it was and goes on turning and fading.
            if (o.parentObject) {
                o.x = o.parentObject->x;
                o.y = o.parentObject->y;
            }
            o.rotationZ += 6.0f;
            o.rotationY += o.values[0];
            o.rotationX += o.values[1];
            ScaleBy(o, 0.98f);
            if (o.counters[0] == 0) {
                FadeIn(o, 10);
                return true;
            }
            return !FadeOut(o, 15);
    }
}

// False from a part means the object is already removed, so it must not be stepped again.
void UpdateCharge(Object& o) {
    if (UpdateChargePart(o)) StepOrDie(o);
}

// 856 -----------------------------------------------------------------------------------
void EnterStreak(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    // The same angle steers the flight in UpdateStreak, so the streak points along its path.
    o.rotationZ = o.params[0];
    o.rotationX = DrawF(90) - 45.0f;
    SetScale(o, 0.75f + DrawF(50) * 0.01f);
    // The hue moves in steps of 45, so a params[3] of 3 gives 135.
    o.SetHueColor(static_cast<std::int32_t>(o.params[3]) * 45);
}

void UpdateStreak(Object& o) {
    if (Erased(o)) return;
    // Lowered before it is used: a start speed of 10 moves 8.25 on the first update and settles at
    // 3.
    o.params[1] = std::max(3.0f, o.params[1] - 1.75f);
    // The length grows twice as fast as the width, which draws the streak out.
    o.scaleX += 0.075f;
    o.scaleY += 0.0375f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.partTicks > 5 && FadeOut(o, 10)) return;
    Move(o);
    StepOrDie(o);
}

// The first entry spans both charged actions, and ChargeOf tells them apart.
constexpr JaspetObject::Entry kJaspetChargeObjects[] = {
    {kObjectChargedOrb, kObjectChargedBeam, EnterCharge, UpdateCharge},
    {kObjectStreak, kObjectStreak, EnterStreak, UpdateStreak},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> ChargeObjects() {
    return kJaspetChargeObjects;
}

}  // namespace jaspet
