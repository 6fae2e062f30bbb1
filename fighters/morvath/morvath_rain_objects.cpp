// The rain 827 of skills 570 and 571: emitters (part 0 for B, 1 for C) rise above the
// fighter and swing into place; once the skill orders fire, or the button holding them is
// let go, each fires a shot (2) after its own delay that speeds up toward the floor, leaving
// trails (8), and lies on the ground (3) fading. An emitter left unfired when the skill ends,
// or a shot knocked away, falls (5). Part 4 is an emitter's glow, 6 the fire flash, 7 its
// ring.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_rain_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kRainSkillIndex = 13;
constexpr int kSoundFire = 20;
constexpr std::int16_t kOwnerFirePart = 2;
constexpr std::int16_t kOwnerHoldPart = 4;
constexpr std::int32_t kLongestWait = 300;

enum RainPart : std::int16_t {
    kEmitterB = 0,
    kEmitterC = 1,
    kShot = 2,
    kLanded = 3,
    kGlow = 4,
    kFalling = 5,
    kFireFlash = 6,
    kRing = 7,
    kTrail = 8,
};

// Counter 0 of an emitter: 0 held by the skill, 1 let go; counter 1: fire ordered.
constexpr std::int16_t kLetGo = 1;

void Piece(Object& o, std::int8_t layer, float p0, float p1, RainPart part) {
    Spawn(o, kObjectRain, o.x, o.y, o.facing, layer, p0, p1, part);
}

// The mask that cuts the object off at the floor line, `scaleX` by `scaleY`.
void MaskAtFloor(Object& o, float scaleX, float scaleY) {
    o.CreateMaskSprite(kObjectFloorMask);
    if (!o.mask) return;
    o.mask->x = o.x;
    o.mask->y = FloorUnder(o);
    o.mask->scaleX = scaleX;
    o.mask->scaleY = scaleY;
}

void MaskFollows(Object& o) {
    if (!o.mask) return;
    o.mask->x = o.x;
    o.mask->y = FloorUnder(o);
}

void EnterRain(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kRainSkillIndex;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    switch (o.part) {
        case kEmitterB:
        case kEmitterC:
            o.vy = 5.0f;
            o.hitsLeft = 1;
            o.values[1] = 360.0f + DrawF(180);
            SpawnChild(o, kObjectRain, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, kGlow);
            MaskAtFloor(o, 3.0f, 2.0f);
            break;
        case kFireFlash:
            Piece(o, kLayerFront, o.params[0], 0.2f, kRing);
            break;
        case kTrail:
            MaskAtFloor(o, 3.0f, 2.0f);
            break;
        default:
            break;
    }
}

bool OwnerRains(const Morvath& owner) {
    return owner.action >= 570 && owner.action <= 574;
}

void Fire(Object& o) {
    MaskAtFloor(o, 10.0f, 10.0f);
    o.GotoPart(kShot);
    o.Owner().PlayCharacterSound(kSoundFire);
    Piece(o, kLayerFront, o.params[0], 0.3f, kFireFlash);
}

// False when the emitter ended or its frame ends early.
bool Emit(Object& o) {
    o.vy = std::max(o.vy - 0.1f, 0.0f);
    if (o.CheckOwnerHit(0, 0, 5)) {
        Die(o);
        return false;
    }
    Morvath& owner = o.Owner();
    if (o.counters[0] == 0) {
        if (OwnerRains(owner)) {
            if (owner.part == kOwnerFirePart) o.counters[1] = 1;
            if (owner.part == kOwnerHoldPart && owner.holdFlag() != 0) o.counters[0] = kLetGo;
        } else if (o.counters[1] == 0) {
            o.GotoPart(kFalling);
            return false;
        }
    }
    if (o.counters[0] == kLetGo) {
        const int button = o.part == kEmitterB ? kMorvathButtonB : kMorvathButtonC;
        if (owner.heldCounts[button] == 0 || o.partTicks >= kLongestWait) o.counters[1] = 1;
    }
    if (o.counters[1] != 0) {
        o.values[2] += 1.0f;
        if (o.values[2] >= o.params[3]) {
            Fire(o);
            return false;
        }
    }
    o.values[0] = std::min(o.values[0] + 3.0f, 90.0f);
    o.rotationZ = o.params[0] + CosDeg(o.values[0]) * o.values[1];
    return true;
}

// False when the shot's frame ends early.
bool Drop(Object& o) {
    MaskFollows(o);
    Head(o, o.params[0], o.params[1]);
    o.CheckGrazed(0);
    if (FloorUnder(o) >= o.y) {
        o.vx = o.vy = 0.0f;
        o.NextPart();
        return false;
    }
    if (o.CheckOwnerHit(0, 0, 5)) {
        Die(o);
        return false;
    }
    Spawn(o, kObjectRain, o.x, o.y, o.facing, kLayerBack, o.params[0], 0.0f, kTrail);
    o.params[1] += 1.0f;
    o.rotationZ = o.params[0];
    Head(o, o.params[0], o.params[1]);
    o.CheckGrazed(0);
    const bool knockedAway = o.hitResult == kHitGuarded || o.hitResult == kHitDestroyedInClash ||
                             o.hitResult == kHitSurvivedClash;
    if (knockedAway) {
        o.vx = -6.0f - 0.1f * DrawF(50);
        o.vy = 3.0f + DrawF(9);
        o.GotoPart(kFalling);
        return false;
    }
    return true;
}

// False when the object ended or its frame ends early.
bool RunRainPart(Object& o) {
    switch (o.part) {
        case kEmitterB:
        case kEmitterC:
            return Emit(o);
        case kShot:
            return Drop(o);
        case kLanded:
            MaskFollows(o);
            return !FadeOut(o, 5);
        case kGlow: {
            const Object* parent = o.parent;
            if (!parent || parent->part >= kShot) {
                Die(o);
                return false;
            }
            o.x = parent->x + parent->facing * parent->vx;
            o.y = parent->y + parent->vy;
            o.rotationZ = parent->rotationZ;
            return !FadeOut(o, 5);
        }
        case kFalling:
            o.rotationZ -= 30.0f;
            o.vy -= 0.5f;
            if (o.vy < 0.0f && FloorUnder(o) >= o.y) o.vy *= -0.75f;
            return !FadeOut(o, 6);
        case kFireFlash:
            o.scaleX += o.params[1];
            o.scaleY *= 0.92f;
            o.params[1] *= 0.9f;
            return !FadeOut(o, 6);
        case kRing:
            ScaleUp(o, o.params[1]);
            o.params[1] = std::max(0.9f * o.params[1], 0.01f);
            return !FadeOut(o, 10);
        case kTrail:
            o.scaleX += 0.01f;
            o.scaleY *= 0.99f;
            return !FadeOut(o, 12);
        default:
            return true;
    }
}

void UpdateRain(Object& o) {
    if (RemovedByContact(o) || !RunRainPart(o)) return;
    if (RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    MoveAndStep(o);
}

constexpr MorvathObject::Entry kMorvathRainObjects[] = {
    {kObjectRain, kObjectRain, EnterRain, UpdateRain},
};

}  // namespace morvath_rain_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> RainObjects() {
    return morvath_rain_objects_local::kMorvathRainObjects;
}

}  // namespace morvath
