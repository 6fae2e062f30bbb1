// The charge shot 805 of the C attacks: a slowing shot (0) that at tick 30 turns into a
// growing shot (4) with four hits, or (5) into a ring of five members (6) whose leader shares
// its contacts with them; each with a red glow (1), a flash (2) and afterimages (3).
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"

namespace {

using namespace heltor;
using namespace object_kit;

void ChargeChild(HeltorObject& o, float p0, float p1, float part) {
    const float params[3] = {p0, p1, part};
    o.CreateChildObject(kObjectChargeShot, o.x, o.y, o.facing, kLayerFront, params, 3);
}
void Afterimage(HeltorObject& o) {
    // Part 3 reads these back on entry: the second parameter as its rotation and the fourth as its
    // scale, so the image matches the shot at this moment.
    const float params[4] = {o.params[0], o.rotationZ, 3.0f, o.scaleX};
    o.CreateObject(kObjectChargeShot, o.x, o.y, o.facing, kLayerFront, params, 4);
}
void RedTint(HeltorObject& o) {
    o.color &= 0xFFFF0000u;  // blue and green to 0
}

void EnterChargeShot(HeltorObject& o) {
    // Some creators pass three parameters, but parts 3 and 6 read a fourth.
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.rotationY = 60.0f;
    switch (o.part) {
        case 0:
        case 5:
            o.hitsLeft = 1;
            ChargeChild(o, 0.0f, 0.0f, 1.0f);
            ChargeChild(o, 0.0f, 0.0f, 2.0f);
            break;
        case 1:
            o.rotationZ = o.params[1];
            RedTint(o);
            break;
        case 2:
            RedTint(o);
            break;
        case 3:
            o.rotationZ = o.params[1];
            RedTint(o);
            SetScale(o, o.params[3]);
            break;
        case 4:
            o.rotationZ = o.params[1];
            // The parameter brought the rotation, but RunGrowingShot uses it as the speed. Without
            // this reset a shot turned by 180 would set off at speed 180.
            o.params[1] = 0.0f;
            o.hitsLeft = 4;
            ChargeChild(o, 0.0f, o.rotationZ, 1.0f);
            ChargeChild(o, 0.0f, o.rotationZ, 2.0f);
            break;
        case 6:
            o.rotationZ = o.params[1];
            o.params[1] = 0.0f;
            o.values[3] = 2.0f;
            o.values[0] = o.x;
            o.values[1] = o.y;
            o.hitsLeft = 5;
            ChargeChild(o, 0.0f, o.rotationZ, 1.0f);
            // An angle of 0 marks the leader, which makes the flash and four more members at 72,
            // 144, 216 and 288 degrees. Their angles are not 0, so they create no members of their
            // own.
            if (o.params[3] == 0.0f) {
                ChargeChild(o, 0.0f, o.rotationZ, 2.0f);
                for (int k = 1; k <= 4; ++k) {
                    const float params[4] = {o.params[0], o.rotationZ, 6.0f, 72.0f * k};
                    o.CreateChildObject(kObjectChargeShot, o.x, o.y, o.facing, kLayerFront, params,
                                        4);
                }
            }
            if (o.parent) o.JoinObjectList(o.parent);
            break;
        default:
            break;
    }
}

// 0 and 5: the slowing shot; false when it ended.
bool RunSlowingShot(HeltorObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // The speed falls to about 8 percent over 30 calls, so the shot has almost stopped when its
    // successor appears.
    o.params[1] *= 0.92f;
    if (o.counters[0] == 0) {
        if (o.CheckOwnerHit(0, 3, 5)) {
            Die(o);
            return false;
        }
        if (o.partTicks % 6 == 0) Afterimage(o);
        if (o.partTicks == 30) {
            const bool ring = o.part == 5;
            const float params[4] = {o.params[0], o.rotationZ, ring ? 6.0f : 4.0f, 0.0f};
            // Made with CreateObject and not as a child: a ring member without a parent acts as
            // the leader in RunGrowingShot. Setting counters[0] below keeps this to one successor
            // and starts the fade of the old shot.
            o.CreateObject(kObjectChargeShot, o.x, o.y, o.facing, kLayerFront, params,
                           ring ? 4 : 3);
            o.Owner().PlayCharacterSound(kVoiceGrow);
            o.counters[0] = 1;
        }
    } else {
        o.hitsLeft = 0;
        if (FadeOut(o, 3)) return false;
    }
    Move(o);
    return true;
}

void ExtraBox(HeltorObject& o) {
    // The box follows the scale, so it has to be set again as the shot grows. The casts cut toward
    // zero: at scale 1.5 the left edge is -52 and the top 120.
    const float s = o.scaleX;
    o.SetExtraAttackBox(static_cast<std::int32_t>(-35.0f * s), static_cast<std::int32_t>(80.0f * s),
                        static_cast<std::int32_t>(35.0f * s), static_cast<std::int32_t>(-80.0f * s),
                        0, 0, 0);
}

// Any contact is cleared at once (the shot goes through), a lost clash takes its hits.
void KeepHitting(HeltorObject& o) {
    o.CheckGrazed(0);
    // The result must be read before the next line clears it. Once the hits are gone, counters[0]
    // switches RunGrowingShot to its fade.
    if (o.hitResult == 4) o.hitsLeft = 0;
    o.hitResult = 0;
    if (o.hitsLeft <= 0) o.counters[0] = 1;
}

// 4 and 6: the growing shot and the ring members; false when it ended.
bool RunGrowingShot(HeltorObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] += 1.5f;
    ScaleUp(o, 0.02f);
    const bool ring = o.part == 6;
    if (o.counters[0] == 0) {
        ExtraBox(o);
        if (o.CheckOwnerHit(0, ring ? 1 : 3, ring ? 2 : 5)) {
            Die(o);
            return false;
        }
        o.rotationZ += 6.0f;
        if (ring) o.params[3] += 6.0f;
        if (o.partTicks % (ring ? 6 : 2) == 0) Afterimage(o);
        // The leader alone spends hits here; members with a parent copy its counters[0], so the
        // whole ring starts to fade when the leader's hits run out.
        if (!ring || !o.parent) {
            KeepHitting(o);
        } else {
            o.counters[0] = o.parent->counters[0];
        }
    } else {
        // Together with the 1.5 added above, halving brings a speed of 30 to 15.75, then 8.625,
        // and on toward 1.5 rather than to a stop.
        o.params[1] *= 0.5f;
        if (FadeInclusive(o, 10)) return false;
    }
    if (!ring) {
        Move(o);
        return true;
    }
    // Ring members skip Move because the velocity already carries their centre. The radius grows
    // by 2, then 1.96 and so on, and levels off near 100.
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    o.values[2] += o.values[3];
    o.values[3] *= 0.98f;
    // The cosine of 60 halves the width to match the rotationY of 60 set on entry: at radius 50
    // the ring reaches 25 to each side and 50 up and down.
    o.x = o.values[0] + o.facing * CosDeg(-o.params[3]) * CosDegInt(60) * o.values[2];
    o.y = o.values[1] + SinDeg(-o.params[3]) * o.values[2];
    return true;
}

void UpdateChargeShot(HeltorObject& o) {
    // The glow, flash and afterimage are left out, so a result of 5 does not end them here.
    const bool hitting = o.part == 0 || o.part == 4 || o.part == 5 || o.part == 6;
    if (hitting && o.hitResult == 5) {
        Die(o);
        return;
    }
    bool goOn = true;
    switch (o.part) {
        case 0:
        case 5:
            goOn = RunSlowingShot(o);
            break;
        case 1:
            goOn = FollowParentGlow(o);
            break;
        case 2:
            o.scaleX += 0.2f;
            o.scaleY += 0.2f;
            goOn = !FadeInclusive(o, 20);
            break;
        case 3:
            goOn = !FadeInclusive(o, 6);
            break;
        default:
            goOn = RunGrowingShot(o);
            break;
    }
    // False means the object has already ended, so neither the stage check nor the step may run on
    // it.
    if (!goOn) return;
    if (DiesOffStage(o)) return;
    StepOrDie(o);
}

// One entry serves parts 0 to 6; the third creation parameter decides which one an object starts
// in.
constexpr HeltorObject::Entry kChargeObjectEntries[] = {
    {kObjectChargeShot, kObjectChargeShot, EnterChargeShot, UpdateChargeShot},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> ChargeObjects() {
    return kChargeObjectEntries;
}

}  // namespace heltor
