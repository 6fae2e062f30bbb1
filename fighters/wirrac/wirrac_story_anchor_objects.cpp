// The anchors 920 of the story: an anchor emerging from under the floor (part 0, from 730) or
// rising where a falling piece landed (1), hovering in its slot (2) and fading (3); the
// bullets (4) that burst near any slot, their flashes (5, 7) and sparks (6); the volley's
// emitter of 731 (8); the falling piece of patterns 8-11 (9) and its shadow (10).
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_anchor_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int16_t kEmerging = 0;
constexpr std::int16_t kRising = 1;
constexpr std::int16_t kHovering = 2;
constexpr std::int16_t kEnding = 3;
constexpr std::int16_t kBullet = 4;
constexpr std::int16_t kFlash = 5;
constexpr std::int16_t kSpark = 6;
constexpr std::int16_t kRingFlash = 7;
constexpr std::int16_t kEmitter = 8;
constexpr std::int16_t kFallingPiece = 9;
constexpr std::int16_t kShadow = 10;
constexpr std::int16_t kAnchorFan = 730;
constexpr float kNearSlot = 10000.0f;  // 100 units, squared
constexpr std::int16_t kLanded = 2;

// The slot of the anchor (work counter 5), within the owner's twelve.
std::int16_t& Slot(Object& o) {
    return o.counters[4];
}
bool HasSlot(Object& o) {
    return Slot(o) >= 0 && Slot(o) < Wirrac::kAnchorSlots;
}
void MarkSlot(Object& o, float x, float y) {
    if (!HasSlot(o)) return;
    o.Owner().anchorSlotX[static_cast<std::size_t>(Slot(o))] = x;
    o.Owner().anchorSlotY[static_cast<std::size_t>(Slot(o))] = y;
}

void EnterAnchor(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kEmerging:
            Slot(o) = static_cast<std::int16_t>(o.Param(0));
            o.values[0] = 200.0f;
            o.hitsLeft = 1;
            PutFloorMask(o, 4.0f);
            break;
        case kRising:
            SetScale(o, 1.5f);
            Slot(o) = static_cast<std::int16_t>(o.Param(0));
            o.hitsLeft = 1;
            o.SetVelocityPolar(-90.0f, o.Param(1));
            PutFloorMask(o, 1.0f);
            break;
        case kBullet:
            PolarVelocity(o);
            o.rotationZ = o.Param(0);
            o.hitsLeft = 1;
            o.scaleY = 0.1f;
            break;
        case kSpark:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case kEmitter:
            o.values[0] = o.x - o.Owner().x;
            o.values[1] = o.y - o.Owner().y;
            break;
        case kFallingPiece:
            PolarVelocity(o);
            SpawnChild(o, kObjectAnchor, o.x, FloorUnder(o), o.facing, kLayerBack, 0.0f, 0.0f,
                       static_cast<float>(kShadow));
            PutFloorMask(o, 4.0f);
            break;
        case kShadow:
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

// Comes up out of the floor, easing in, and after 30 ticks at rest rises.
void Emerge(Object& o) {
    o.y = FloorUnder(o) - o.values[0];
    o.values[0] *= 0.9f;
    if (o.values[0] > 0.0f && o.values[0] <= 0.05f) {
        o.values[0] = 0.0f;
        o.partTicks = 0;
    }
    if (o.values[0] == 0.0f && o.partTicks > 29) {
        o.NextPart();
        o.vy = 10.0f + DrawF(70);
        o.partTicks = 0;
    }
}

void Rise(Object& o) {
    if (o.partTicks >= 20) o.hitsLeft = 0;
    o.vy *= 0.9f;
    if (o.vy <= 0.05f) {
        o.NextPart();
        o.hitsLeft = 0;
        o.vx = 0.0f;
        o.vy = 0.0f;
        return;
    }
    MarkSlot(o, o.x, o.y);
    Move(o);
}

// Holds its slot for 150 ticks, until a new fan starts or the owner is beaten.
void Hover(Object& o) {
    MarkSlot(o, o.x, o.y);
    const Wirrac& owner = o.Owner();
    if ((owner.action == kAnchorFan && owner.part == 0) || owner.hp < 1 || o.partTicks > 149) {
        o.NextPart();
        MarkSlot(o, -1.0f, -1.0f);
    }
}

bool NearAnySlot(const Object& o) {
    const Wirrac& owner = o.Owner();
    for (int i = 0; i < Wirrac::kAnchorSlots; ++i) {
        const float dx = o.x - owner.anchorSlotX[static_cast<std::size_t>(i)];
        const float dy = o.y - owner.anchorSlotY[static_cast<std::size_t>(i)];
        if (dx * dx + dy * dy <= kNearSlot) return true;
    }
    return false;
}

// False when the bullet ended: burst by a slot, spent or on the floor; gone off the stage.
bool RunBullet(Object& o) {
    if (o.Owner().hp < 1) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    if (NearAnySlot(o) || o.hitsLeft < 1 || o.y <= FloorUnder(o)) {
        SpawnHere(o, kObjectAnchor, 0.0f, 0.0f, kFlash);
        SpawnHere(o, kObjectAnchor, 0.0f, 0.0f, kRingFlash);
        for (int i = 0; i < 2; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(10) + 5.0f;
            SpawnHere(o, kObjectAnchor, heading, speed, kSpark);
        }
        Die(o);
        return false;
    }
    if (o.x < -100.0f || o.x > 1380.0f || o.y > 960.0f) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// 731's emitter: thrown out to its place beside the owner, then a bullet in a random
// direction every k ticks while the owner holds 731's parts 0 and 1.
bool EmitterHeld(const Object& o) {
    const Wirrac& owner = o.Owner();
    return owner.hp >= 1 && owner.action == kStoryVolley && owner.part <= 1;
}

void FollowAtOffset(Object& o) {
    o.x = o.Owner().x + o.values[0];
    o.y = o.Owner().y + o.values[1];
}

bool RunEmitter(Object& o) {
    if (o.frame == 2) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        return !Fades(o, 10, 10);
    }
    if (!EmitterHeld(o)) {
        o.SetFrame(2);
        return true;
    }
    if (o.frame == 0) {
        PolarVelocity(o);
        o.params[1] -= 3.0f;
        if (o.params[1] < 0.0f) {
            o.params[1] = 0.0f;
            o.NextFrame();
        }
        o.values[0] += o.vx * o.facing;
        o.values[1] += o.vy;
        FollowAtOffset(o);
        return true;
    }
    FollowAtOffset(o);
    const int every = fighter_kit::ByDifficulty<int>({10, 4, 2, 1});
    if (o.partTicks % every == 0) {
        o.Owner().PlayCharacterSound(kSoundRing);
        const float a = DrawF(360);
        Spawn(o, kObjectAnchor, o.x + o.facing * CosDeg(-a) * 50.0f, o.y + SinDeg(-a) * 50.0f,
              o.facing, kLayerFront, a, 5.0f, kBullet);
    }
    return true;
}

// A falling piece: drifts down until it meets the floor, where an anchor rises in the next
// slot; then it fades.
bool RunFallingPiece(Object& o) {
    if (o.Owner().hp < 1) o.counters[0] = kLanded;
    if (o.counters[0] == 0) {
        o.vx *= 0.99f;
        if (o.mask) o.mask->x = o.x;
        if (o.y + o.vy <= FloorUnder(o)) {
            o.Owner().PlayCharacterSound(kSoundStamp);
            o.y = FloorUnder(o);
            o.counters[0] = kLanded;
            o.vx = 0.0f;
            o.vy = 0.0f;
            Wirrac& owner = o.Owner();
            const float rise = 10.0f + DrawF(70);
            Spawn(o, kObjectAnchor, o.x, o.y, o.facing, kLayerFront, owner.nextAnchorSlot, rise,
                  static_cast<float>(kRising));
            owner.nextAnchorSlot += 1.0f;
            if (owner.nextAnchorSlot > 11.0f) owner.nextAnchorSlot = 0.0f;
        }
    } else {
        o.vx *= 0.98f;
        o.vy *= 0.98f;
        ScaleBy(o, 0.99f);
        if (Fades(o, 10, 10)) return false;
    }
    Move(o);
    return true;
}

// The shadow darkens and grows as its piece comes down, and fades once it landed.
bool RunShadow(Object& o) {
    const Object* piece = o.parent && o.parent->alive ? o.parent : nullptr;
    if (piece && piece->counters[0] != kLanded) {
        o.x = piece->x;
        o.y = FloorUnder(o);
        if (piece->y > 255.0f) {
            SetAlpha(o, 0);
        } else {
            SetAlpha(o, static_cast<std::int32_t>(255.0f - piece->y));
            SetScale(o, (255.0f - piece->y) * 0.5f / 255.0f + 1.0f);
        }
    } else {
        ScaleUp(o, 0.1f);
        if (Fades(o, 10, 10)) return false;
    }
    Move(o);
    return true;
}

// False when the object ended.
bool RunAnchorPart(Object& o) {
    switch (o.part) {
        case kEmerging:
            Emerge(o);
            return true;
        case kRising:
            Rise(o);
            return true;
        case kHovering:
            Hover(o);
            return true;
        case kEnding:
            if (Fades(o, 20, 20)) return false;
            Move(o);
            return true;
        case kBullet:
            return RunBullet(o);
        case kFlash:
            ScaleUp(o, 0.05f);
            if (Fades(o, 10, 10, kGreenAndBlue)) return false;
            Move(o);
            return true;
        case kSpark:
            o.params[1] *= 0.95f;
            PolarVelocity(o);
            if (o.partTicks >= 5 && Fades(o, 10, 10, kGreenAndBlue)) return false;
            Move(o);
            return true;
        case kRingFlash:
            ScaleBy(o, 0.9f);
            if (Fades(o, 15, 15, kGreenAndBlue)) return false;
            Move(o);
            return true;
        case kEmitter:
            return RunEmitter(o);
        case kFallingPiece:
            return RunFallingPiece(o);
        case kShadow:
            return RunShadow(o);
        default:
            return true;
    }
}

void UpdateAnchor(Object& o) {
    EnsureParams(o, 2);
    if (RunAnchorPart(o)) StepOrDie(o);
}

constexpr Object::Entry kAnchorEntries[] = {
    {kObjectAnchor, kObjectAnchor, EnterAnchor, UpdateAnchor},
};

}  // namespace wirrac_story_anchor_objects_local
}  // namespace

std::span<const WirracObject::Entry> wirrac::AnchorObjects() {
    return wirrac_story_anchor_objects_local::kAnchorEntries;
}
