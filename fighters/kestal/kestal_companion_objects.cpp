// What the companion makes: the ring blades 801, the dash trail 813, the ring blast 818 and
// the volley bullets 823.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using object_kit::Die;
using object_kit::EnsureParams;
using object_kit::Move;
using object_kit::ScaleBy;
using object_kit::ScaleUp;
using object_kit::SetScale;
using Object = KestalObject;

// 801: part 1 the blade forming (it launches the flying blade 0), part 0 the flying blade
// (its lifetime p3), part 2 the flash.
void EnterRingBlade(Object& o) {
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    // The third spawn value is the part the new object starts in. Only the flying blade spawns
    // here, and it spawns a part 2, so the chain stops after one flash.
    if (o.part == 0) SpawnHere(o, kObjectRingBlade, o.x, o.y, kLayerFront, {0, 0, 2.0f});
}
void UpdateRingBlade(Object& o) {
    if (EndedByResult(o)) return;
    bool ended = false;
    switch (o.part) {
        case 0:
            ended = RunAcceleratingBlade(o, static_cast<std::int32_t>(o.Param(3)));
            break;
        case 1:
            ScaleBy(o, 0.9f);
            // The flying blade leaves on the first tick of part 1 alone; without this test one
            // would leave on each tick of the fade. Param 3, the flight's lifetime, is handed on,
            // so the enter step has to secure four params.
            if (o.partTicks == 0) {
                const float params[4] = {o.Param(0), 6.0f, 0.0f, o.Param(3)};
                o.CreateObject(kObjectRingBlade, o.x, o.y, o.facing, kLayerFront, params, 4);
            }
            ended = FadeToBlue(o, 15);
            break;
        case 2:
            ScaleUp(o, 0.25f);
            ended = FadeToBlue(o, 40);
            break;
        default:
            break;
    }
    if (!ended) StepEnds(o);
}

// 813: part 0 a puff, part 1 an afterimage of the dash.
void EnterDashTrail(Object& o) {
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 0) SetScale(o, Turn(50) * 0.01f + 0.5f);
    if (o.part == 1) {
        // The afterimage replaces the roll set above with a drawn one and uses param 0 as a tilt
        // about X instead, its sign following the facing.
        o.rotationZ = Turn(360);
        o.rotationX = o.facing * o.Param(0);
        o.rotationY = Turn(30) + 50.0f;
    }
}
void UpdateDashTrail(Object& o) {
    if (o.part == 0) {
        if (FadeBy(o, 8)) return;
        ScaleBy(o, 0.99f);
        o.vy -= 0.15f;
    } else if (o.part == 1) {
        if (FadeBy(o, 20)) return;
        o.rotationZ += 15.0f;
        ScaleUp(o, 0.05f);
    }
    Move(o);
    StepEnds(o);
}

// 818: part 0 a widening ring that strikes while it is bright, parts 1 and 2 its sparks.
void EnterRingBlast(Object& o) {
    // RunBlastRing and the part 2 sparks write params[1] by index, so that entry must exist before
    // the first update.
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    o.skillSlot = 7;
    StartInPart(o);
    if (o.part == 0) {
        SetScale(o, 0.5f);
        o.hitsLeft = 1;
    } else if (o.part == 1) {
        o.rotationZ = Turn(360);
        o.values[0] = 6.0f - Turn(12);
        SetScale(o, 0.5f);
    } else if (o.part == 2) {
        SetScale(o, Turn(10) * 0.1f + 0.5f);
        o.rotationZ = Turn(360);
    }
}
// The attack box is set from the scale before this tick's growth: at the starting scale of 0.5 it
// reaches 40 units each way. Fading comes before the alpha test, so a ring at 72 drops to 64 and
// loses its hit in the same tick, though it goes on widening and fading.
bool RunBlastRing(Object& o) {
    o.CheckGrazed(0);
    const auto reachX = static_cast<std::int32_t>(80.0f * o.scaleX);
    const auto reachY = static_cast<std::int32_t>(80.0f * o.scaleY);
    o.SetExtraAttackBox(-reachX, reachY, reachX, -reachY, 0, 0, 0);
    if (FadeBy(o, 8)) return true;
    if (object_kit::Alpha(o) <= 64) o.hitsLeft = 0;
    o.scaleX += o.Param(1);
    o.scaleY = o.scaleX;
    // Growth is used first and cut afterwards, so the ring bursts open and then creeps: a param 1
    // of 0.5 adds 0.5, 0.35, 0.2, 0.05 and from then on 0.02 a tick.
    o.params[1] = std::max(0.02f, o.params[1] - 0.15f);
    return false;
}
void UpdateRingBlast(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            ended = RunBlastRing(o);
            break;
        case 1:
            ended = FadeBy(o, 10);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.98f;
            o.scaleX += 0.1f;
            o.scaleY *= 0.85f;
            break;
        case 2:
            HeadingMotion(o);
            o.params[1] *= 0.9f;
            ScaleBy(o, 0.98f);
            ended = FadeBy(o, 10);
            break;
        default:
            break;
    }
    if (ended) return;
    Move(o);
    StepEnds(o);
}

// 823: parts 0 and 5 a weaving bullet, 1 its flash, 2 a trail, 3 and 4 sparks and burst.
void EnterVolleyBullet(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    o.skillSlot = 11;
    StartInPart(o);
    switch (o.part) {
        case 0:
        case 5:
            HeadingMotion(o);
            SpawnHere(o, kObjectVolleyBullet, o.x, o.y, kLayerFront, {0, 0, 1.0f});
            // The single hit is also the signal for the burst: RunWeavingBullet ends the bullet
            // once this falls below 1.
            o.hitsLeft = 1;
            break;
        case 1:
            o.values[0] = 0.25f;
            break;
        case 3:
            SetScale(o, Turn(10) * 0.1f + 0.25f);
            break;
        case 4:
            o.rotationZ = Turn(360);
            SetScale(o, Turn(5) * 0.1f + 1.0f);
            break;
        default:
            break;
    }
}
// The drawn heading and speed become params 0 and 1: a draw of 20 on a base of 5 gives a speed of
// 7.
void SpawnSpark(Object& o, float speedBase, float part) {
    const float a = Turn(360);
    const float b = Turn(60) * 0.1f + speedBase;
    SpawnHere(o, kObjectVolleyBullet, o.x, o.y, kLayerFront, {a, b, part});
}
// True when the bullet ended.
bool RunWeavingBullet(Object& o) {
    if (EndedByOwnerHit(o, 1, 5)) return true;
    o.CheckGrazed(4);
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1300.0f || o.y < -200.0f) {
        Die(o);
        return true;
    }
    if (o.partTicks % 3 == 0) SpawnSpark(o, 5.0f, 3.0f);
    if (o.hitsLeft < 1) {
        SpawnHere(o, kObjectVolleyBullet, o.x, o.y, kLayerFront, {0, 0, 4.0f});
        for (int i = 0; i < 6; ++i) SpawnSpark(o, 3.0f, 1.0f);
        Die(o);
        return true;
    }
    // The size pulses between 1.0 and 0.6, once in 60 ticks.
    SetScale(o, 0.8f + 0.2f * CosDeg(static_cast<float>(o.partTicks * 6)));
    // The weave widens by 0.3 degrees a tick up to 30, reached after 100 ticks from zero, and
    // swings once in 30 ticks. The swing is added to param 0 without being stored back into it, so
    // the bullet weaves about its launch heading instead of turning away from it.
    o.values[2] = std::min(30.0f, o.values[2] + 0.3f);
    o.values[1] = SinDeg(static_cast<float>(o.partTicks * 12)) * o.values[2];
    o.SetVelocityPolar(o.Param(0) + o.values[1], o.Param(1));
    o.rotationZ = o.Param(0) + o.values[1];
    Move(o);
    return false;
}
void UpdateVolleyBullet(Object& o) {
    if (EndedByResult(o)) return;
    bool ended = false;
    switch (o.part) {
        case 0:
        case 5:
            ended = RunWeavingBullet(o);
            break;
        case 1:
            o.values[0] = std::max(0.02f, o.values[0] * 0.9f);
            ScaleUp(o, o.values[0]);
            if (o.partTicks >= 2) ended = FadeToBlue(o, 15);
            break;
        case 2:
            o.scaleX += 0.01f;
            o.scaleY *= 0.95f;
            ended = FadeBy(o, 20);
            break;
        case 3:
        case 4:
            HeadingMotion(o);
            o.params[1] *= 0.9f;
            ended = FadeBy(o, 10);
            // Parts 3 and 4 move here and the bullet inside RunWeavingBullet; a shared Move after
            // the switch would move the bullet twice.
            if (!ended) Move(o);
            break;
        default:
            break;
    }
    if (!ended) StepEnds(o);
}

constexpr Object::Entry kCompanionAttackEntries[] = {
    {kObjectRingBlade, kObjectRingBlade, EnterRingBlade, UpdateRingBlade},
    {kObjectDashTrail, kObjectDashTrail, EnterDashTrail, UpdateDashTrail},
    {kObjectRingBlast, kObjectRingBlast, EnterRingBlast, UpdateRingBlast},
    {kObjectVolleyBullet, kObjectVolleyBullet, EnterVolleyBullet, UpdateVolleyBullet},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::CompanionAttackObjects() {
    return kCompanionAttackEntries;
}
