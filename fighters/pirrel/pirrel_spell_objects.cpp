// The discs of Pirrel's spell cards: the disc 850 of 600 and 650 (circled by satellites
// that leave afterimages) and the growing disc 853 of 603 (a satellite riding it).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

constexpr std::int32_t kSurvivedClash = 8;
constexpr std::int32_t kLostClash = 4;

// A limit far above any real scale, so std::min in SpinDisc leaves the disc 850 growing freely.
constexpr float kNoLargest = 1.0e9f;

// 850 ---------------------------------------------------------------------------------
void EnterDiscObject(Object& o) {
    EnsureParams(o, 4);
    o.rotationY = 60.0f;
    GotoStartPart(o);
    if (o.part == 0) {
        // Only the disc itself gets hits and satellites. The satellites start at 0, 90, 180 and
        // 270 degrees, passed as their first number.
        o.hitsLeft = 5;
        for (int i = 0; i < 4; ++i) {
            SpawnChild(o, kObjectDisc, o.x, o.y, o.facing, kLayerFront,
                       90.0f * static_cast<float>(i), 0.0f, 1.0f);
        }
    }
    // An afterimage takes the size its satellite had when it was left; the fourth number exists
    // for this.
    if (o.part == 2) SetScale(o, o.params[3]);
}

// False when the disc ended. It grows by `growth` a tick up to `largest`.
bool SpinDisc(Object& o, float growth, float largest) {
    // Frame 0 is the flying, striking disc and frame 1 the fading one. The satellites watch the
    // same frame number to fade along with it.
    if (o.frame == 0) {
        // The attack box is rebuilt from the scale on each tick so that it grows with the picture:
        // half sizes 35 by 75 at scale 1, 70 by 150 at scale 2. It uses the scale before this
        // tick's growth.
        const auto w = static_cast<std::int32_t>(35.0f * o.scaleX);
        const auto h = static_cast<std::int32_t>(75.0f * o.scaleX);
        o.SetExtraAttackBox(-w, h, w, -h, static_cast<std::int16_t>(o.params[0]), 0, 0);
        SetScale(o, std::min(largest, o.scaleX + growth));
        o.CheckGrazed(0);
        if (o.hitResult != 0) {
            if (o.hitsLeft < 1) {
                // The disc is not dead here, only turned to its fading frame. Returning false
                // makes the caller skip moving and stepping for this one tick.
                o.NextFrame();
                return false;
            }
            if (o.hitResult == kSurvivedClash) o.counters[0] = 4;
            // A lost clash only empties hitsLeft; the turn to the fading frame comes on a later
            // tick that finds a hit result set.
            if (o.hitResult == kLostClash) o.hitsLeft = 0;
            ReHit(o, 3);
        }
    } else {
        // A fading disc brakes by 0.5 a tick but keeps drifting at 0.5: from speed 10 that takes
        // 19 ticks.
        o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
        if (FadeOutDarkening(o, 10, 0x0000FFFF)) return false;
    }
    if (EndsOffStage(o)) return false;
    // Needed on each tick, since the braking above changes the speed in params[1], not the
    // velocity.
    HeadAlongParams(o);
    return true;
}

// A satellite circles its disc on a widening oval and leaves afterimages.
bool CircleDisc(Object& o) {
    o.rotationZ += 6.0f;
    const Object* disc = o.parent;
    // Tested before the disc's position, scale and frame are read below.
    if (!disc) {
        Die(o);
        return false;
    }
    const float ticks = static_cast<float>(o.partTicks);
    // One turn takes 60 ticks. The height of the oval grows by 2 a tick and its width by 0.6, so
    // at tick 15 a satellite that started at 0 stands 30 above its disc.
    const float angle = 6.0f * ticks + o.params[0];
    o.x = disc->x + o.facing * CosDeg(angle) * 2.0f * ticks * 0.3f;
    o.y = disc->y + SinDeg(angle) * 2.0f * ticks;
    SetScale(o, disc->scaleX);
    if (disc->frame == 1) return !FadeOutDarkening(o, 10, 0x0000FFFF);
    if (o.partTicks % 10 == 0) {
        // An afterimage drifts outward along the satellite's starting angle at speed 1, as part 2.
        // Four numbers are passed because the size must go along.
        const float p[] = {o.params[0], 1.0f, 2.0f, o.scaleX};
        o.CreateObject(kObjectDisc, o.x, o.y, o.facing, kLayerFront, p, 4);
    }
    return true;
}

void UpdateDiscObject(Object& o) {
    bool goesOn = true;
    if (o.part == 0) {
        goesOn = SpinDisc(o, 0.03f, kNoLargest);
    } else if (o.part == 1) {
        goesOn = CircleDisc(o);
    } else if (o.part == 2) {
        HeadAlongParams(o);
        ScaleUp(o, 0.1f);
        goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
    }
    // False means ended, or just turned to the fading frame; in both cases this tick's move and
    // step are left out.
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

// 853 ---------------------------------------------------------------------------------
void EnterGrowingDisc(Object& o) {
    EnsureParams(o, 4);
    o.rotationY = 60.0f;
    GotoStartPart(o);
    // Parts 0 and 3 share this set-up and the same flight. The stream of 603 asks for 3 on its
    // tenth disc.
    if (o.part == 0 || o.part == 3) {
        o.hitsLeft = 1;
        SpawnChild(o, kObjectDiscStream, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 1.0f);
    }
    if (o.part == 2) SetScale(o, o.params[3]);
}

// A satellite spins on its disc at the disc's size and leaves afterimages.
bool RideDisc(Object& o) {
    // One turn every 30 ticks, twice as fast as a satellite of the disc 850.
    o.rotationZ += 12.0f;
    const Object* disc = o.parent;
    if (!disc) {
        Die(o);
        return false;
    }
    o.x = disc->x;
    o.y = disc->y;
    SetScale(o, disc->scaleX);
    if (disc->frame == 1) return !FadeOutDarkening(o, 10, 0x0000FFFF);
    if (o.partTicks % 5 == 0) {
        const float p[] = {o.params[0], 1.0f, 2.0f, o.scaleX};
        o.CreateObject(kObjectDiscStream, o.x, o.y, o.facing, kLayerFront, p, 4);
    }
    return true;
}

void UpdateGrowingDisc(Object& o) {
    bool goesOn = true;
    if (o.part == 0 || o.part == 3) {
        // Grows far faster than the disc 850 but stops at 4: from scale 1 that takes 15 ticks.
        goesOn = SpinDisc(o, 0.2f, 4.0f);
    } else if (o.part == 1) {
        goesOn = RideDisc(o);
    } else if (o.part == 2) {
        HeadAlongParams(o);
        ScaleUp(o, 0.02f);
        goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
    }
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kSpellObjectsEntries[] = {
    {kObjectDisc, kObjectDisc, EnterDiscObject, UpdateDiscObject},
    {kObjectDiscStream, kObjectDiscStream, EnterGrowingDisc, UpdateGrowingDisc},
};

}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> SpellObjects() {
    return kSpellObjectsEntries;
}

}  // namespace pirrel
