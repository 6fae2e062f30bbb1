// The objects of the rushing spells. 857 (607): the rainbow fountain and glow on the
// rushing fighter (parts 0-1), rings (2-3), a burst core throwing comets (4) and spread
// pieces (5). 859 (609): the mark on the held opponent (0-1) and its swell (2), a flash
// (3), spread pieces (4 and 7), a ring (5) and a halo (6); none of them hits.
#include <algorithm>

#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// Drives two families of spell visuals whose parts act as separate pieces with their own motion.
// The entry functions prepare a piece by its starting part, and the update functions move, grow or
// fade it before stepping the animation. Pieces tied to the owner watch its action and part, while
// the others run on their own params, values and counters. A false result from a part update means
// the object is gone and must not be stepped.
constexpr int kFountainComets = 26;

// 857 -----------------------------------------------------------------------------------
constexpr std::int16_t kFountainCore = 4;
constexpr std::int16_t kFountainSpread = 5;

void EnterFountain(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    // Only parts 2 and 4 start small and tilted; part 3 skips this set-up although it shares part
    // 2's update. The 20 in values[0] is the core's starting spin, which part 2 never reads.
    if (o.part == 2 || o.part == kFountainCore) {
        o.values[0] = 20.0f;
        SetScale(o, 0.25f);
        o.rotationX = 84.0f;
    }
    if (o.part == kFountainCore) {
        for (int i = 0; i < kFountainComets; ++i) {
            const float part = static_cast<float>(3 + Draw(6));
            // The draw is subtracted, so a draw of 0 gives -30 and a draw of 60 gives -90.
            const float direction = -30.0f - DrawF(120);
            const float speed = 10.0f + DrawF(20);
            Spawn(o, kObjectComet, o.x, o.y, o.facing, kLayerFront, direction, speed, part);
        }
    }
    if (o.part == kFountainSpread) {
        EnterPolarSpread(o, -25.0f);
        SetScale(o, 2.0f);
    }
}

// False when removed.
bool UpdateFountainPart(Object& o) {
    if (o.part <= 1) {
        const Jaspet& owner = o.Owner();
        // The riding parts end as soon as the owner leaves 607 or 657, or goes past part 2 of
        // either.
        if ((owner.action != 607 && owner.action != 657) || owner.part > 2) {
            Die(o);
            return false;
        }
        RideOwnerAsSurge(o);
        return true;
    }
    if (o.part <= 3) {
        ScaleUp(o, o.params[1]);
        // Growth shrinks by 5% an update but is held at 0.02 or more, so the ring keeps widening
        // while it fades. A starting growth below 0.02 is raised to it.
        o.params[1] = std::max(0.02f, o.params[1] * 0.95f);
        // FadeOut is not called until partTicks reaches 25, because the left side already decides
        // the result. Its true result means the object was removed, hence the negation.
        return o.partTicks <= 24 || !FadeOut(o, 15);
    }
    if (o.part == kFountainCore) {
        // The spin is applied before it decays: 20 degrees, then 19.6, then 19.208.
        o.rotationZ += o.values[0];
        o.values[0] *= 0.98f;
        ScaleUp(o, o.params[1]);
        o.params[1] = std::max(0.03f, o.params[1] * 0.96f);
        return o.partTicks <= 19 || !FadeOut(o, 5);
    }
    return PolarSpread(o, {0.95f, 20.0f, 0.97f, 0.0f});
}

void UpdateFountain(Object& o) {
    if (Erased(o)) return;
    if (UpdateFountainPart(o)) StepOrDie(o);
}

// 859 -----------------------------------------------------------------------------------
constexpr std::int16_t kMarkSwell = 2;
constexpr std::int16_t kMarkFlash = 3;
constexpr std::int16_t kMarkSpread = 4;
constexpr std::int16_t kMarkRing = 5;
constexpr std::int16_t kMarkHalo = 6;
constexpr std::int16_t kMarkShard = 7;

void EnterMark(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            // params[3] serves twice: here as the hue, and in the update as an angle offset added
            // to the owner's actionValues[1].
            o.SetHueColor(static_cast<std::int32_t>(o.params[3]));
            SetScale(o, 1.75f + DrawF(50) * 0.01f);
            break;
        case kMarkSpread:
            EnterPolarSpread(o, 90.0f);
            SetScale(o, 2.0f);
            break;
        case kMarkHalo:
            // The halo starts invisible and gains 5 alpha an update, so it needs 51 updates to
            // reach 255.
            SetAlpha(o, 0);
            SetScale(o, 0.25f);
            break;
        case kMarkShard:
            EnterPolarSpread(o, 90.0f);
            SetScale(o, 0.5f + DrawF(30) * 0.1f);
            break;
        default:
            break;
    }
}

// The shards' own flight: a slow shrink until slowed, then alpha falls by 1.
bool RunMarkShard(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= 0.93f;
    o.SetHueColor(o.counters[0]);
    // The hue is used before it advances, so the first update shows the counter's starting value.
    // The sum is an int and needs the cast back to 16 bits.
    o.counters[0] = static_cast<std::int16_t>(o.counters[0] + 5);
    // The test sees the speed after this update's slowdown: 21 becomes 19.53 and already takes the
    // fading branch.
    if (o.params[1] > 20.0f) {
        ScaleBy(o, 0.995f);
    } else {
        ScaleBy(o, 0.97f);
        if (Alpha(o) <= 1) {
            Die(o);
            return false;
        }
        SetAlpha(o, Alpha(o) - 1);
    }
    Move(o);
    return true;
}

// False when removed.
bool UpdateMarkPart(Object& o) {
    const Jaspet& owner = o.Owner();
    switch (o.part) {
        case 0:
        case 1:
            // Once the counter is set, parts 0 and 1 stop following the target and no longer check
            // the owner's action.
            if (o.counters[0] != 0) return true;
            if (owner.action != 609) {
                Die(o);
                return false;
            }
            // With no target the mark keeps its last position but still turns and can still swell.
            if (owner.target) {
                o.x = owner.target->x;
                o.y = owner.target->y + 100.0f;
            }
            o.rotationZ = o.params[3] + owner.actionValues[1];
            // The mark holds only while the owner is in part 3. One that updates while the owner
            // is in another part of 609 swells at once.
            if (owner.part != 3) {
                o.GotoPart(kMarkSwell);
                o.counters[0] = 1;
            }
            return true;
        case kMarkSwell:
            ScaleUp(o, 0.2f);
            return true;
        case kMarkFlash:
            ScaleUp(o, o.params[1]);
            o.params[1] = std::max(0.01f, o.params[1] * 0.8f);
            return !FadeOut(o, 10);
        case kMarkSpread:
            return PolarSpread(o, {0.95f, 20.0f, 0.97f, 0.01f});
        case kMarkRing:
            ScaleUp(o, o.params[1]);
            // Unlike the flash, the ring has no lower limit on growth, so its widening tends
            // towards zero as it fades.
            o.params[1] *= 0.97f;
            return !FadeOut(o, 3);
        case kMarkHalo:
            SetAlpha(o, std::min(255, Alpha(o) + 5));
            ScaleUp(o, 0.0025f);
            if (owner.action != 609 || owner.part != 3) {
                Die(o);
                return false;
            }
            return true;
        default:
            return RunMarkShard(o);
    }
}

void UpdateMark(Object& o) {
    if (!UpdateMarkPart(o)) return;
    if (StepOrDie(o)) return;
    // When the animation runs on from the swell into part 3, the mark ends there instead of
    // carrying on as a flash, which is a separate piece.
    if (PartJustBegun(o, kMarkFlash)) Die(o);
}

constexpr JaspetObject::Entry kJaspetMarkObjects[] = {
    {kObjectFountain, kObjectFountain, EnterFountain, UpdateFountain},
    {kObjectMark, kObjectMark, EnterMark, UpdateMark},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> MarkObjects() {
    return kJaspetMarkObjects;
}

}  // namespace jaspet
