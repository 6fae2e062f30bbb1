// The objects of the normal attacks: the release shot 800 of the B shots, held at the hand
// until the attack lets it go; it bursts when the attack is cut short, at a contact or
// after 180 frames of flight.
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"

namespace {

using namespace heltor;
using namespace object_kit;

constexpr float kReleaseSpeed = 15.0f;
constexpr std::int32_t kShotFlightTicks = 180;

void SpawnShotPart(HeltorObject& o, bool asChild, float heading, float part) {
    const float params[4] = {heading, 0.0f, part, o.scaleX};
    if (asChild) {
        o.CreateChildObject(kObjectReleaseShot, o.x, o.y, o.facing, kLayerBack, params, 4);
    } else {
        o.CreateObject(kObjectReleaseShot, o.x, o.y, o.facing, kLayerBack, params, 4);
    }
}

void EnterReleaseShot(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    if (o.part == 0) {
        SpawnShotPart(o, true, o.params[0], 1.0f);
        SpawnShotPart(o, false, o.params[0], 2.0f);
        SpawnShotPart(o, false, o.params[0], 3.0f);
    } else {
        SetScale(o, o.params[3]);
    }
}

// The shot turns into its burst and leaves one burst copy in front.
void Burst(HeltorObject& o) {
    o.GotoPart(3);
    const float params[4] = {o.rotationZ, 0.0f, 3.0f, o.scaleX};
    o.CreateObject(kObjectReleaseShot, o.x, o.y, o.facing, kLayerFront, params, 4);
}

bool OutOfShotBounds(const HeltorObject& o) {
    return o.hitResult == 5 || o.x > 1980.0f || o.x < -700.0f || o.y > 1400.0f || o.y < -100.0f;
}

// Sequence 0; false when the frame's program ends here.
bool FlyShot(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 0, 2)) {
        Die(o);
        return false;
    }
    const Heltor& owner = o.Owner();
    if (o.counters[0] == 0) {
        if (owner.action < 400 || owner.action > 407) {
            Burst(o);
            return false;
        }
        if (owner.attackFlag1 == 1) {
            o.AttachRibbonTrail(kObjectShotTrail, 10.0f, 10, 1, 2);
            o.counters[0] = 1;
            o.hitsLeft = 1;
            o.params[1] = kReleaseSpeed;
            o.SetVelocityPolar(o.params[0], kReleaseSpeed);
        }
    } else if (o.partTicks > kShotFlightTicks || o.hitResult != 0) {
        Burst(o);
        return false;
    }
    Move(o);
    Drift(o);
    return true;
}

void UpdateReleaseShot(HeltorObject& o) {
    if (OutOfShotBounds(o)) {
        Die(o);
        return;
    }
    switch (o.part) {
        case 0:
            if (!FlyShot(o)) return;
            break;
        case 1: {
            const HeltorObject* parent = o.parent;
            if (!parent || parent->part != 0) {
                Die(o);
                return;
            }
            o.facing = parent->facing;
            o.x = parent->x;
            o.y = parent->y;
            o.rotationZ = parent->rotationZ;
            break;
        }
        case 2:
            o.scaleX += 0.2f;
            o.scaleY *= 0.9f;
            if (FadeOut(o, 20)) return;
            break;
        default:
            ScaleUp(o, 0.05f);
            if (FadeOut(o, 10)) return;
            break;
    }
    StepOrDie(o);
}

constexpr HeltorObject::Entry kNormalObjectEntries[] = {
    {kObjectReleaseShot, kObjectReleaseShot, EnterReleaseShot, UpdateReleaseShot},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> NormalAttackObjects() {
    return kNormalObjectEntries;
}

}  // namespace heltor
