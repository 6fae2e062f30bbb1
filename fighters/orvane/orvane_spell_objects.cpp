// The objects of Orvane's spell cards: the orb 850 of 600.
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// 850 ---------------------------------------------------------------------------------
void EnterOrb(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    o.rotationX = -30.0f * o.facing;
    o.rotationY = 60.0f;
    GotoStartPart(o);
    if (o.part == 0) SetScale(o, 0.2f);
    if (o.part == 2) SetScale(o, o.params[1]);
}

// Over the owner's hand: it swells to full size, leaves afterimages and grinds, hit after
// hit, until the spell moves past its sixth frame.
void RunGrowingOrb(Object& o) {
    o.rotationZ -= 10.0f;
    if (o.Owner().action != 600) {
        o.NextPart();
        o.hitsLeft = 0;
        return;
    }
    if (o.scaleX != 1.0f) {
        SetScale(o, SinDegInt(18 * o.partTicks));
        if (o.scaleX == 1.0f) {
            o.counters[0] = 1;
            o.hitsLeft = 1;
        }
    }
    if (o.partTicks % 5 == 0) SpawnAt(o, kObjectOrb, o.x, o.y, o.rotationZ, o.scaleX, 2.0f);
    if (o.Owner().frame > 5) {
        o.hitResult = 0;
        o.hitsLeft = 1;
        o.NextPart();
        return;
    }
    o.FollowOwner(150, 145);
    o.CheckGrazed(0);
    if (ReArm(o, 4, o.counters[1])) o.hitsLeft = 1;
}

void UpdateOrb(Object& o) {
    switch (o.part) {
        case 0:
            RunGrowingOrb(o);
            break;
        case 1:
            o.rotationZ -= 10.0f;
            if (o.partTicks == 2) o.hitsLeft = 0;
            if (o.partTicks >= 2 && FadeOut(o, 15)) return;
            break;
        default:
            ScaleUp(o, 0.025f);
            o.rotationZ -= 5.0f;
            if (FadeOutDarkening(o, 10, 0x00FFFF00u)) return;
            o.SetVelocityPolar(-30.0f, 3.0f);
            Move(o);
            break;
    }
    StepOrDie(o);
}

constexpr OrvaneObject::Entry kOrvaneSpellObjects[] = {
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> SpellObjects() {
    return kOrvaneSpellObjects;
}

}  // namespace orvane
