// The marks 848 of the body attacks, one kind per part: marks riding on the fighter while
// the attack that made them runs (0, 1, 5-9, 12; parts 5 and 12 hit and pass their contact
// to the fighter's attack), and flashes and sparks (10, 11, 13). A part that does not
// repeat plays once.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_body_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Ties each mark to the attack it belongs to and moves it by the rules of its part. UpdateBody
// keeps a fixed order: contact may remove the mark, Serves ends it when the owner has left its
// action or frames, RunPart moves it, and then the animation steps. A false from RunPart skips
// that step, because the object is gone or its picture is held. The two hitting parts copy their
// hitResult into the owner. A mark whose counters[0] is 0 goes after one pass of its animation.
enum BodyPart : std::int16_t {
    kFarMark = 0,
    kHeldFarMark = 1,
    kAirForwardWave = 5,
    kStrikeMark = 6,
    kAirDownMark = 7,
    kDashWave = 8,
    kStringMark = 9,
    kFlash = 10,
    kFlashRing = 11,
    kRisingStream = 12,
    kSpark = 13,
};

// The owner's frames a mark serves (inclusive).
bool OwnerIn(const Morvath& owner, std::int16_t action, std::int16_t first, std::int16_t last) {
    // The owner's part is not looked at, so the range of frames holds in whichever part it is
    // playing.
    return owner.action == action && owner.frame >= first && owner.frame <= last;
}

// Whether the owner still plays what the mark serves.
bool Serves(const Object& o) {
    const Morvath& owner = o.Owner();
    switch (o.part) {
        case kFarMark:
            return (owner.action == 301 || owner.action == 418 || owner.action == 696) &&
                   owner.part == 0 && owner.frame >= 1;
        case kHeldFarMark:
            return owner.action == 301 && owner.part == 1 && owner.frame >= 1;
        case kAirForwardWave:
            return OwnerIn(owner, 307, 5, 12);
        case kStrikeMark:
            return OwnerIn(owner, 305, 5, 12) || OwnerIn(owner, 306, 2, 8);
        case kAirDownMark:
            // The two windows do not join: an update with the owner at frame 0 of part 1 removes
            // the mark.
            return owner.action == 308 &&
                   ((owner.part == 0 && owner.frame >= 3 && owner.frame <= 5) ||
                    (owner.part == 1 && owner.frame >= 1 && owner.frame <= 3));
        case kDashWave:
            return OwnerIn(owner, 408, 4, 12);
        case kStringMark:
            return OwnerIn(owner, 320, 1, 11);
        case kRisingStream:
            return owner.action == 309;
        default:
            // The flash, its ring and the sparks depend on no action and stay until they have
            // faded.
            return true;
    }
}

// Takes the offset in world units, not mirrored by facing, for FlingFromOwner to build on. It has
// to run while the mark still stands where it was made.
void KeepOffsetFromOwner(Object& o) {
    o.values[0] = o.x - o.Owner().x;
    o.values[1] = o.y - o.Owner().y;
}

void EnterBody(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kAirForwardWave:
            SetScale(o, 0.2f);
            KeepOffsetFromOwner(o);
            o.hitsLeft = 4;
            break;
        case kAirDownMark:
            if (o.params[1] == 1.0f) SetScale(o, 1.5f);
            break;
        case kDashWave:
            SetScale(o, 0.2f);
            o.counters[1] = 0;
            KeepOffsetFromOwner(o);
            o.hitsLeft = 0;
            break;
        case kStringMark:
        case kFlashRing:
            // A value other than 0 keeps UpdateBody from ending the mark when its animation
            // returns to the start.
            o.counters[0] = 1;
            if (o.part == kFlashRing) o.rotationY = 70.0f;
            break;
        case kFlash:
            o.counters[0] = 1;
            // The ring's own case spawns nothing, so one flash makes one ring.
            Spawn(o, kObjectBody, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kFlashRing);
            break;
        case kRisingStream:
            // The stream cannot hit on arrival; RisingStream grants its hits on tick 3.
            o.hitsLeft = 0;
            o.counters[0] = 1;
            break;
        case kSpark: {
            o.counters[0] = 1;
            o.values[0] = 5.0f + DrawF(10);
            o.rotationX = 50.0f + DrawF(80);
            o.rotationY = static_cast<float>(fighter_kit::RollSigned(80) - 40);
            o.rotationZ = DrawF(360);
            break;
        }
        default:
            break;
    }
}

// A wave flung from the fighter that keeps its offset from it as the fighter moves.
void FlingFromOwner(Object& o, float brake) {
    // From 0.2 the wave reaches its full size in 8 frames and is held there.
    SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    Head(o, o.params[0], o.params[1]);
    // The brake comes after Head, so this frame still flies at the old speed. With a brake of 3 a
    // speed of 10 runs 10, 7, 4, 1 and then stays at 0.5.
    o.params[1] = std::max(o.params[1] - brake, 0.5f);
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    o.x = o.Owner().x + o.values[0];
    o.y = o.Owner().y + o.values[1];
}

// Mirrors the place with the owner: 110 ahead of an owner at x 400 with facing -1 is 290. Facing
// is copied on each call, so the mark turns when the fighter does.
void PlaceAhead(Object& o, float ahead, float up) {
    o.facing = o.Owner().facing;
    o.x = o.Owner().x + ahead * o.facing;
    o.y = o.Owner().y + up;
}

// The air up A's stream of hits; false when it ended.
bool RisingStream(Object& o) {
    Morvath& owner = o.Owner();
    // From the owner's part 2 the stream no longer hits and is pushed at angle 90. The speed is
    // set back to 15 on each update, so the slowing further down does not build up here. The
    // stream goes once the owner's frame timer reaches 1.
    if (owner.part >= 2) {
        o.hitsLeft = 0;
        o.params[0] = 90.0f;
        o.params[1] = 15.0f;
        if (owner.frameTimer >= 1) {
            Die(o);
            return false;
        }
    } else {
        owner.hitResult = o.hitResult;
        if (o.partTicks >= 3) {
            // Granted on tick 3 alone, because a grant on later ticks would refill hits already
            // spent.
            if (o.partTicks == 3) o.hitsLeft = 5;
            if (o.hitsLeft > 0 && o.hitResult != 0) ReHitCycle(o, 7, o.counters[0]);
            if (o.partTicks % 3 == 0) {
                Spawn(o, kObjectBody, o.x, o.y + 90.0f, o.facing, kLayerFront, 0.0f, 0.0f, kSpark);
            }
        }
    }
    Head(o, o.params[0], o.params[1]);
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    // Until the owner's part 2 the travel adds up to at most 2.5 times the first speed, as 1 / (1
    // - 0.6) is 2.5: a speed of 50 carries it 125 units.
    o.params[1] *= 0.6f;
    // The offset is kept with its fraction and cut to whole units just for this call, so movement
    // of less than a unit a frame still adds up.
    o.FollowOwner(static_cast<std::int32_t>(o.values[0]) + 34,
                  static_cast<std::int32_t>(o.values[1]) + 122);
    return true;
}

// False when the object ended or holds its animation this frame.
bool RunPart(Object& o) {
    Morvath& owner = o.Owner();
    switch (o.part) {
        case kFarMark:
        case kHeldFarMark:
            o.x = owner.x;
            o.y = owner.y;
            return true;
        case kAirForwardWave:
            // Handed over before the hit cycle runs, so the fighter's attack gets the contact as
            // it stood at the start of the frame's work.
            owner.hitResult = o.hitResult;
            if (o.hitResult != 0 && o.hitsLeft > 0) ReHitCycle(o, 8, o.counters[1]);
            FlingFromOwner(o, 1.5f);
            return true;
        case kStrikeMark:
            // Exempts the mark from the one-pass ending, which leaves its end to Serves.
            o.counters[0] = 1;
            if (owner.action == 305) {
                PlaceAhead(o, 110.0f, 86.0f);
            } else {
                PlaceAhead(o, 63.0f, 53.0f);
            }
            return true;
        case kAirDownMark:
            PlaceAhead(o, 40.0f, 47.0f);
            return true;
        case kDashWave:
            FlingFromOwner(o, 3.0f);
            // The wave has already moved by now: the owner's hit stop holds its picture, not its
            // flight.
            return owner.hitStop <= 0;
        case kStringMark:
            o.FollowOwner(122, 133);
            return owner.hitStop <= 0;
        case kFlash:
            o.rotationZ += 10.0f;
            ScaleBy(o, 0.99f);
            // The fade is not called during the first 10 ticks, since the left side already
            // decides the result.
            return o.partTicks < 10 || !FadeOut(o, 10);
        case kFlashRing:
            o.rotationZ -= 10.0f;
            ScaleUp(o, 0.1f);
            return !FadeOut(o, 15);
        case kRisingStream:
            return RisingStream(o);
        case kSpark:
            o.vx = o.vy = 0.0f;
            o.values[0] = std::max(o.values[0], 0.5f);
            o.rotationZ += o.values[0];
            ScaleUp(o, 0.03f);
            // Tested before the subtraction, so the alpha cannot fall below 0. From 255 it takes
            // 25 steps down to 5, and the spark goes on the next update.
            if (Alpha(o) <= 10) {
                Die(o);
                return false;
            }
            SetAlpha(o, Alpha(o) - 10);
            return true;
        default:
            return true;
    }
}

void UpdateBody(Object& o) {
    if (RemovedByContact(o)) return;
    if (!Serves(o)) {
        Die(o);
        return;
    }
    if (!RunPart(o)) return;
    if (StepOrDie(o)) return;
    // Standing at the start of frame 0 after a step means the animation has come round, which is
    // the end for a mark that plays once.
    if (o.frame == 0 && o.frameTimer == 0 && o.counters[0] == 0) Die(o);
}

constexpr MorvathObject::Entry kMorvathBodyObjects[] = {
    {kObjectBody, kObjectBody, EnterBody, UpdateBody},
};

}  // namespace morvath_body_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> BodyObjects() {
    return morvath_body_objects_local::kMorvathBodyObjects;
}

}  // namespace morvath
