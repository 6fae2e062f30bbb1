// The tethered strikers 825 of skills 560 and 561: the striker's image (part 0) and its
// striking part (2) keep their place beside the fighter while it fires; at the launch the
// striking part flies out (3) leaving trails (4). From level 1, once one striker strikes,
// every flying striker still without a strike turns (5) and homes on the point 100 above
// the opponent, faster each frame. Part 1 is the launch flash.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_striker_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kStrikerSkillIndex = 3;
constexpr std::int16_t kLaunched = 2;
constexpr std::uint32_t kRed = 0x00FF0000u;

enum StrikerPart : std::int16_t {
    kImage = 0,
    kLaunchFlash = 1,
    kStriking = 2,
    kFlying = 3,
    kTrail = 4,
    kHoming = 5,
};

// Counter 0 of the image and the striking part: 0 held beside the fighter, 2 ending; of the
// flying striker: 1 once it struck.
constexpr std::int16_t kHeld = 0;
constexpr std::int16_t kStruck = 1;
constexpr std::int16_t kEnding = 2;

bool OwnerFires(const Morvath& owner) {
    return owner.action == 560 || owner.action == 561;
}

void Trail(Object& o, float x, float y, float angle) {
    Spawn(o, kObjectStriker, x, y, o.facing, kLayerBack, angle, 0.0f, kTrail);
}

void KeepOffset(Object& o) {
    const Morvath& owner = o.Owner();
    o.values[0] = o.x - owner.x;
    o.values[1] = o.y - owner.y;
}

void EnterStriker(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kStrikerSkillIndex;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    if (o.part == kImage) {
        o.scaleY = 0.0f;
        KeepOffset(o);
        Spawn(o, kObjectStriker, o.x, o.y, o.facing, kLayerFront, o.params[0], 40.0f, kStriking);
    } else if (o.part == kStriking) {
        o.scaleY = 0.0f;
        KeepOffset(o);
        o.hitsLeft = 1;
    }
}

// Held beside the fighter, growing in, or fading where it stands once ending.
bool HoldBeside(Object& o, std::int32_t fadeStep) {
    if (o.counters[0] == kEnding) return !FadeOut(o, fadeStep);
    const Morvath& owner = o.Owner();
    o.x = owner.x + o.values[0];
    o.y = owner.y + o.values[1];
    o.scaleY = std::min(o.scaleY + 0.1f, 1.0f);
    return true;
}

// False when the object ended or its frame ends early.
bool HoldImage(Object& o) {
    const Morvath& owner = o.Owner();
    if (o.CheckOwnerHit(0, 0, 0) || !OwnerFires(owner) || owner.actionCounters[0] == kLaunched) {
        o.counters[0] = kEnding;
    }
    return HoldBeside(o, 10);
}

// False when the object ended or its frame ends early.
bool HoldStriking(Object& o) {
    if (o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    const Morvath& owner = o.Owner();
    if (OwnerFires(owner) && owner.actionCounters[0] == kLaunched) {
        SetScale(o, 1.0f);
        Spawn(o, kObjectStriker, o.x, o.y, o.facing, kLayerFront, o.params[0], 0.0f, kLaunchFlash);
        o.NextPart();
        SetAlpha(o, 255);
        return false;
    }
    if (!OwnerFires(owner)) o.counters[0] = kEnding;
    return HoldBeside(o, 20);
}

// False when the object ended or its frame ends early.
bool Fly(Object& o) {
    o.CheckGrazed(0);
    if (o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    if (o.hitsLeft <= 0) {
        o.scaleY *= 0.9f;
        o.scaleX += 0.1f;
        if (FadeOut(o, 15)) return false;
        o.params[1] *= 0.95f;
    } else {
        Trail(o, o.x + o.facing * o.vx, o.y + o.vy, o.params[0]);
    }
    // Full speed straight ahead, none straight back.
    Head(o, o.params[0], o.params[1] * (0.5f + 0.5f * CosDeg(o.params[0])));
    Morvath& owner = o.Owner();
    if (o.counters[0] == kHeld) {
        const bool struck = o.hitResult == 1 || o.hitResult == 2 || o.hitResult == 7;
        if (struck && OwnerSkillLevel(o, kStrikerSkillIndex) >= 1) {
            owner.object825Cooldown = 2;
            o.counters[0] = kStruck;
        }
        if (o.counters[0] == kHeld && owner.object825Cooldown != 0) {
            o.GotoPart(kHoming);
            o.hitsLeft = 0;
            o.hitResult = 0;
            o.vx = o.vy = 0.0f;
            return false;
        }
    }
    Move(o);
    return true;
}

void Home(Object& o) {
    if (o.frame == 0) {
        o.rotationZ += 35.0f;
    } else {
        Head(o, o.values[2], o.values[1]);
        o.values[1] += 2.0f;
        Trail(o, o.x, o.y, o.values[2]);
    }
    Move(o);
}

// After the step that began the homing part's second frame: aim at the point 100 above the
// opponent at speed 20.
void AimAtOpponent(Object& o) {
    const Character* opponent = o.Owner().target;
    if (!opponent) return;
    o.values[2] =
        -Atan2Deg(opponent->y + 100.0f - o.y, static_cast<float>(o.facing) * (opponent->x - o.x));
    o.rotationZ = o.values[2];
    o.values[1] = 20.0f;
    o.hitsLeft = 1;
    o.hitResult = 0;
}

// False when the object ended or its frame ends early.
bool RunStrikerPart(Object& o) {
    switch (o.part) {
        case kImage:
            return HoldImage(o);
        case kLaunchFlash:
            ScaleUp(o, 0.15f);
            return !FadeOut(o, 10);
        case kStriking:
            return HoldStriking(o);
        case kFlying:
            return Fly(o);
        case kTrail:
            o.scaleX += 0.2f;
            o.scaleY *= 0.92f;
            return !FadeOutDarkening(o, 10, kRed);
        case kHoming:
            Home(o);
            return true;
        default:
            return true;
    }
}

void UpdateStriker(Object& o) {
    if (RemovedByContact(o) || !RunStrikerPart(o)) return;
    if (RemovedOutside(o, -100.0f, 1380.0f, -500.0f, 1460.0f)) return;
    if (StepAndRelease(o)) return;
    if (o.part == kHoming && o.frame == 1 && o.frameTimer == 0) AimAtOpponent(o);
}

constexpr MorvathObject::Entry kMorvathStrikerObjects[] = {
    {kObjectStriker, kObjectStriker, EnterStriker, UpdateStriker},
};

}  // namespace morvath_striker_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> StrikerObjects() {
    return morvath_striker_objects_local::kMorvathStrikerObjects;
}

}  // namespace morvath
