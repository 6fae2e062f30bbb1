// The butterfly bullets 800 of the B attacks: accelerating bullets (parts 0-3) and slowing
// ones (12-15) in four sprite variants, each with a glow riding on it (8-11), the particles
// they burst into (4-7) and the fans' shrinking glow (16-19).
#include "battle/object/actions/object_program_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr std::int32_t kFastLife = 120;
constexpr std::int32_t kSlowLife = 60;

bool Accelerating(const Object& o) {
    return o.part <= 3;
}
bool Particle(const Object& o) {
    return o.part >= 4 && o.part <= 7;
}
bool Glow(const Object& o) {
    return o.part >= 8 && o.part <= 11;
}
bool Slowing(const Object& o) {
    return o.part >= 12 && o.part <= 15;
}

// The part must be settled by StartInPart before the range tests, which choose the set-up from it.
// Only the two bullet ranges spawn a glow, and the glow's own part matches neither, so the
// spawning stops there.
void EnterButterfly(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (Accelerating(o)) {
        SetScale(o, 0.1f);
        // Keeps the sprite variant: bullet part 2 gets glow 10.
        SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part + 8));
    } else if (Particle(o)) {
        EnterScatter(o);
    } else if (Slowing(o)) {
        // The same four glows serve here: part 14 also gets glow 10.
        SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part - 4));
    }
}

// False when the bullet ended (burst or the owner hit).
bool FlyAccelerating(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    // A contact and the end of its life finish the bullet the same way, in four shards of its own
    // variant: part 2 bursts into part 6.
    if (o.hitResult != 0 || o.partTicks >= kFastLife) {
        BurstShards(o, 4, static_cast<std::int16_t>(o.part + 4));
        Die(o);
        return false;
    }
    SwellBullet(o);
    // The speed parameter gains 0.2 each frame, so 2 after ten frames.
    o.params[1] += 0.2f;
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

bool FlySlowing(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    if (o.hitResult != 0 || o.partTicks >= kSlowLife) {
        // Three shards, one fewer than the fast bullet; part 14 maps to particle 6.
        BurstShards(o, 3, static_cast<std::int16_t>(o.part - 8));
        Die(o);
        return false;
    }
    // Decays by a factor, not a step: about 8% of the speed is left after 30 frames, so the bullet
    // nearly hangs before it bursts.
    o.params[1] *= 0.92f;
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

bool Shrink(Object& o) {
    ScaleBy(o, 0.98f);
    // The fade is not touched before tick 15; from then on the result turns false once FadeOut
    // reports true.
    return o.partTicks < 15 || !FadeOut(o, 10);
}

void UpdateButterfly(Object& o) {
    // Tested first because the flight steps treat any nonzero result as a contact and would burst
    // into shards.
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (Accelerating(o)) {
        goesOn = FlyAccelerating(o);
    } else if (Particle(o)) {
        StepScatter(o);
        // The scatter step returns no result here, so its end is read from `alive`.
        goesOn = o.alive > 0;
    } else if (Glow(o)) {
        goesOn = ParentGlow(o);
    } else if (Slowing(o)) {
        goesOn = FlySlowing(o);
    } else {
        goesOn = Shrink(o);
    }
    // An object that ended this frame must skip the common tail.
    if (goesOn) StandardTail(o);
}

constexpr HalmetObject::Entry kHalmetButterflyObjects[] = {
    {kObjectButterfly, kObjectButterfly, EnterButterfly, UpdateButterfly},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> ButterflyObjects() {
    return kHalmetButterflyObjects;
}

}  // namespace halmet
