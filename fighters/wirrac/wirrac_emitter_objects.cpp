// The beam emitter 820 of skill family 540 (skill index 2): it flies out before the fighter,
// stops and sweeps pairs of beams around itself while the fighter's skill lasts; each beam
// grows in, hits, and fades with a glow at its root that sheds rings.
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_emitter_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

// The hitResult value at which UpdateEmitter ends the object at once, whichever part it is in.
constexpr std::int32_t kClashEnded = 5;
constexpr std::int8_t kEmitterSkillIndex = 2;
// 820's parts.
constexpr std::int16_t kGlow = 0;
constexpr std::int16_t kBeam = 1;
constexpr std::int16_t kRing = 2;
constexpr std::int16_t kEmitter = 3;
constexpr std::int16_t kStrongGlow = 4;
constexpr std::int16_t kStrongBeam = 5;
// The emitter's states (work counter 1).
constexpr std::int16_t kFlyingOut = 0;
constexpr std::int16_t kFiring = 1;
constexpr std::int16_t kFading = 2;

int Level(const Object& o) {
    return o.Owner().effectiveSkillLevels[kEmitterSkillIndex];
}
// Folds "no parent" and "parent dead" into one null, so callers need a single test before reading
// the parent.
Object* LiveParent(const Object& o) {
    return o.parent && o.parent->alive ? o.parent : nullptr;
}
// The first two work values keep the object's offset from `from`, x along the facing.
void KeepOffset(Object& o, float fromX, float fromY) {
    // The facing is multiplied in here and again in StayAtOffset, so the two must be used as a
    // pair. Facing -1, object at 80, origin 100: the stored offset is 20, and 100 - 20 gives 80
    // back.
    o.values[0] = (o.x - fromX) * o.facing;
    o.values[1] = o.y - fromY;
}
void StayAtOffset(Object& o, float fromX, float fromY) {
    o.x = fromX + o.facing * o.values[0];
    o.y = fromY + o.values[1];
}

void EnterBeam(Object& o, float width, std::int16_t glowPart) {
    o.values[3] = width;
    o.scaleX = 32.0f;
    // The glow becomes a child of this beam, not of the emitter: RunGlow reads the beam's position
    // and frame through its parent.
    SpawnChild(o, kObjectEmitter, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, glowPart);
    o.rotationZ = o.Param(0);
    // Starts flat; RunBeam opens it up to the width kept in values[3].
    o.scaleY = 0.0f;
    if (const Object* parent = LiveParent(o)) {
        o.hitsLeft = 1;
        KeepOffset(o, parent->x, parent->y);
    }
}

void EnterEmitter(Object& o) {
    o.skillSlot = kEmitterSkillIndex;
    // Must come before the switch, which picks the set-up by the part chosen here.
    GotoStartPart(o);
    switch (o.part) {
        case kBeam:
            EnterBeam(o, 1.0f, kGlow);
            break;
        case kStrongBeam:
            EnterBeam(o, 2.0f, kStrongGlow);
            break;
        case kRing:
            o.scaleY = 0.0f;
            o.rotationZ = o.Param(0);
            if (const Object* parent = LiveParent(o)) {
                o.hitsLeft = 1;
                KeepOffset(o, parent->x, parent->y);
            }
            break;
        case kEmitter:
            KeepOffset(o, o.Owner().x, o.Owner().y);
            // The first firing angle in degrees; FireBeamPair advances it.
            o.values[2] = 5.0f;
            break;
        default:
            break;
    }
}

// Two beams at once, opposite each other on an ellipse about the emitter; the beams lean by
// the emitter's reach.
void FireBeamPair(Object& o) {
    const float a = o.values[2];
    const std::int16_t part = Level(o) > 3 ? kStrongBeam : kBeam;
    for (const float angle : {a, a + 180.0f}) {
        const bool first = angle == a;
        // The beam on the emitter's far side is drawn behind. At a = 5 the first beam is at the
        // back and its opposite in front; past 90 they swap.
        const bool front = first ? a > 90.0f : (a > -90.0f && a < 90.0f);
        SpawnChild(o, kObjectEmitter, o.x + o.facing * CosDeg(angle) * 20.0f,
                   o.y + SinDeg(angle) * 60.0f, o.facing, front ? kLayerFront : kLayerBack,
                   -o.Param(3) * SinDeg(angle), 0.0f, part);
    }
    // With firing stopped at 180, steps of 12 from 5 give 15 pairs (the last at 173), and steps of
    // 18 give 10 (the last at 167).
    o.values[2] += Level(o) >= 1 ? 12.0f : 18.0f;
    o.Owner().PlayCharacterSound(kSoundEmitter);
}

bool OwnerCasting(const Object& o) {
    const std::int16_t action = o.Owner().action;
    return action >= 540 && action <= 544;
}

// False when the frame's program stops.
bool RunEmitter(Object& o) {
    const Wirrac& owner = o.Owner();
    if (OwnerCasting(o)) {
        // Tested ahead of the switch, so it overrides flying out and firing alike; nothing leads
        // back out of kFading.
        if (owner.part > 3) o.counters[0] = kFading;
    } else {
        o.CheckOwnerHit(0, 3, 5);
        o.counters[0] = kFading;
    }
    switch (o.counters[0]) {
        case kFlyingOut:
            PolarVelocity(o);
            EnsureParams(o, 2);
            // The velocity was taken before this drop, so a starting speed of 30 travels 30, 27,
            // ... 3: ten ticks, the last of which also switches to firing.
            o.params[1] -= 3.0f;
            if (o.params[1] <= 0.0f) o.counters[0] = kFiring;
            // The flight moves the offset, not the position, so the emitter also follows the
            // fighter's own movement.
            o.values[0] += o.vx;
            o.values[1] += o.vy;
            StayAtOffset(o, owner.x, owner.y);
            return true;
        case kFiring:
            StayAtOffset(o, owner.x, owner.y);
            // A pair every second tick until the half turn is done; after that the emitter only
            // stays in place until the skill lets it fade.
            if (o.partTicks % 2 == 0 && o.values[2] < 180.0f) FireBeamPair(o);
            return true;
        default:
            return !Fades(o, 10, 10);
    }
}

// Green and blue fall by 15 until they are gone, then the alpha by 20 (gone below 20).
bool BleachesAway(Object& o) {
    const std::uint32_t green = (o.color >> 8) & 0xFFu;
    // Only green is tested. From 255 it takes 17 ticks to reach 0; whatever is left of either
    // colour is then cleared by the mask, which keeps red and alpha.
    if (green >= 15) {
        LowerGreenBlue(o, 15);
        return false;
    }
    o.color &= ~0x0000FFFFu;
    return Fades(o, 20, 20);
}

bool RunBeam(Object& o) {
    const Object* parent = LiveParent(o);
    if (!parent) {
        // An orphaned beam skips straight to its fading frame with no hits left. The frame test
        // keeps this from restarting a fade already under way.
        if (o.frame < 2) {
            o.SetFrame(2);
            o.hitsLeft = 0;
        }
    } else {
        StayAtOffset(o, parent->x, parent->y);
    }
    switch (o.frame) {
        case 0:
            o.values[2] += 0.1f;
            o.scaleY = o.values[2] * o.values[3];
            // The growth can overshoot 1, so the scale is pinned to the exact full width before
            // the striking frame begins.
            if (o.values[2] > 1.0f) {
                o.scaleY = o.values[3];
                o.NextFrame();
                o.hitsLeft = 1;
            }
            return true;
        case 1:
            o.CheckGrazed(0);
            return true;
        default:
            if (BleachesAway(o)) return false;
            // Thinning alone would take 90 ticks from width 1 to get down to 0.01, so a beam whose
            // green starts at 255 normally goes by its colour and alpha first.
            o.scaleY *= 0.95f;
            if (o.scaleY > 0.01f) return true;
            Die(o);
            return false;
    }
}

// The parent here is the beam. While it grows or strikes (frames 0 and 1) the glow sheds rings;
// once it fades the glow shrinks, and below half size fades too. If the beam is gone, the glow
// shrinks faster, about 22 ticks from scale 1, and dies.
bool RunGlow(Object& o) {
    const Object* parent = LiveParent(o);
    if (!parent) {
        ScaleBy(o, 0.9f);
        if (o.scaleX > 0.1f) return true;
        Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    if (parent->frame < 2) {
        if (o.partTicks % 20 == 0) {
            SpawnChild(o, kObjectEmitter, o.x, o.y, o.facing, o.layer, o.rotationZ, 0.0f, kRing);
        }
        return true;
    }
    ScaleBy(o, 0.98f);
    // The short circuit holds the fade back until the scale has fallen to 0.5.
    return o.scaleX > 0.5f || !Fades(o, 15, 15, kGreenAndBlue);
}

// The parent is the glow that shed the ring, so a ring vanishes at once when its glow dies.
bool RunRing(Object& o) {
    const Object* parent = LiveParent(o);
    if (!parent) {
        Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    ScaleUp(o, 0.1f);
    return !BleachesAway(o);
}

void UpdateEmitter(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kEmitter:
            goesOn = RunEmitter(o);
            break;
        case kBeam:
        case kStrongBeam:
            goesOn = RunBeam(o);
            break;
        case kGlow:
        case kStrongGlow:
            goesOn = RunGlow(o);
            break;
        default:
            goesOn = RunRing(o);
            break;
    }
    // False means the part's own routine has already ended the object, so it must not be stepped
    // again.
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kWirracEmitterObjects[] = {
    {kObjectEmitter, kObjectEmitter, EnterEmitter, UpdateEmitter},
};

}  // namespace wirrac_emitter_objects_local
using namespace wirrac_emitter_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> EmitterObjects() {
    // The table is static, so the returned span stays valid for the whole run.
    return kWirracEmitterObjects;
}

}  // namespace wirrac
