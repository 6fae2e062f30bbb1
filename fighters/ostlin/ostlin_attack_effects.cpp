// The effects of the normal attacks: the mist 848 (hand glows, bursts and the motes they
// shed) and the glint 990 at the hand of a lunging strike.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {

using namespace ostlin;
using namespace object_kit;
using fighter_kit::Roll;
using Object = OstlinObject;

void PlaceAtOwnersHand(Object& o) {
    const Ostlin& owner = o.Owner();
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.facing = owner.facing;
    o.x = hand.x;
    o.y = hand.y;
}

// The third parameter is the part the new mist starts in. Arcs, bursts and glows shed flashes and
// motes, which shed nothing themselves, so the spawning cannot run away.
void Shed(Object& o, float heading, float speed, float sequence) {
    const float params[3] = {heading, speed, sequence};
    o.Owner().CreateObject(kObjectMist, o.x, o.y, o.facing, kLayerFront, params, 3);
}

// 848 ---------------------------------------------------------------------------------
constexpr std::int16_t kArc = 1;
// These numbers are start parts of object 848, and UpdateMist picks the behaviour by them, so they
// have to match the order of its animation parts.
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kMote = 3;
constexpr std::int16_t kFarGlow = 4;
constexpr std::int16_t kSoftMote = 5;
constexpr std::int16_t kBurst = 6;
constexpr std::int16_t kLowGlow = 7;

// The arc of the dash B stands ahead of the owner's hand, pushed out along its heading by
// object value 1.
void PlaceOnArc(Object& o) {
    const Ostlin& owner = o.Owner();
    const float reach = o.values[0];
    // The centre lies 58 ahead of the owner and 107 up. With a reach of 30, heading 0 gives 88
    // ahead at height 107, and heading 90 gives 58 ahead at height 77, since the angle is negated.
    o.x = owner.x + o.facing * (CosDeg(-o.params[0]) * reach + 58.0f);
    o.y = owner.y + 107.0f + SinDeg(-o.params[0]) * reach;
}

void EnterMist(Object& o) {
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    switch (o.part) {
        case kArc:
            o.values[0] = Roll(40) + 10.0f;
            // Needs the reach set just above, and has to come before Shed, which starts the flash
            // at the arc's own position.
            PlaceOnArc(o);
            Shed(o, 0.0f, 0.0f, kFlash);
            break;
        case kMote:
            // Replaces the heading as the drawn angle; params[0] keeps the heading for the drift.
            // values[0] is the spin an update.
            o.rotationZ = Roll(360);
            o.values[0] = Roll(4) - 2.0f;
            break;
        case kSoftMote: {
            const float scale = Roll(50) * 0.01f + 0.75f;
            SetScale(o, scale);
            o.rotationZ = Roll(360);
            o.values[0] = Roll(20) * 0.1f - 1.0f;
            break;
        }
        case kBurst: {
            SetScale(o, Roll(100) * 0.01f + 0.5f);
            for (int i = 0; i < 4; ++i) {
                // The heading is drawn in its own statement because C++ leaves the order of two
                // Roll calls within one argument list open, and the order decides which draw
                // becomes which value.
                const float heading = Roll(360);
                Shed(o, heading, Roll(8) + 8.0f, kMote);
            }
            for (int i = 0; i < 2; ++i) {
                const float heading = Roll(360);
                Shed(o, heading, Roll(4) + 4.0f, kSoftMote);
            }
            break;
        }
        case kLowGlow:
            SetScale(o, 0.1f);
            break;
        default:
            break;
    }
}

// The arc sweeps out while the dash B lasts; it stands still in the owner's hit-stop.
bool RunArc(Object& o) {
    if (o.Owner().action != 408) {
        Die(o);
        return true;
    }
    PlaceOnArc(o);
    // Leaving before the counter keeps hit-stop out of the arc's ten updates of life.
    if (o.Owner().hitStop != 0) return false;
    ++o.counters[0];
    // The push loses a tenth each time. Starting from 10 it has added about 61 to the reach by the
    // arc's last placement, after nine pushes.
    o.values[0] += o.params[1];
    o.params[1] *= 0.9f;
    o.scaleY *= 0.9f;
    if (o.partTicks % 6 == 0) {
        const float dy = Roll(40) - 20.0f;
        const float dx = Roll(40) - 20.0f;
        const float heading = Roll(360);
        const float params[3] = {heading, Roll(6), kMote};
        o.Owner().CreateObject(kObjectMist, o.x + dx, o.y + dy, o.facing, kLayerFront, params, 3);
    }
    if (o.counters[0] > 9) {
        Die(o);
        return true;
    }
    return false;
}

// Motes drift out on their heading, slowing, sinking faster and faster.
bool RunDriftingMote(Object& o) {
    o.rotationZ += o.values[0];
    // This sets vy afresh on each update, so the sinking has to build up separately in values[1]:
    // 0.1 after one update, 1.0 after ten.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= 0.9f;
    o.values[1] -= 0.1f;
    o.vy += o.values[1];
    ScaleBy(o, 0.97f);
    if (FadeOut(o, o.part == kMote ? 10 : 5)) return true;
    o.x += o.facing * o.vx;
    o.y += o.vy;
    return false;
}

// The hand glow of 301 and 321: follows the hand and sheds motes until frame 10.
bool RunFarGlow(Object& o) {
    const Ostlin& owner = o.Owner();
    const bool attacking = owner.action == 301 || owner.action == 321;
    // Part 0, frame 0 means the attack has started over, so a glow left from the earlier swing
    // goes instead of clinging to the new one.
    if (!attacking || (owner.part == 0 && owner.frame == 0)) {
        Die(o);
        return true;
    }
    if (owner.frame < 10) {
        PlaceAtOwnersHand(o);
        if (o.partTicks % 2 == 0) {
            const float heading = Roll(360);
            Shed(o, heading, Roll(8) + 8.0f, kMote);
            const float second = Roll(360);
            Shed(o, second, Roll(4) + 4.0f, kSoftMote);
        }
    } else {
        // From frame 10 the glow stays where the hand last was and shrinks. It is removed when its
        // own frames run out or the owner leaves the attack.
        ScaleBy(o, 0.98f);
    }
    return false;
}

// The hand glow of 304 and 418: grows while it follows the hand, then shrinks and fades.
bool RunLowGlow(Object& o) {
    const Ostlin& owner = o.Owner();
    const bool dash = owner.action == 418;
    if ((owner.action != 304 && !dash) || (owner.part == 0 && owner.frame == 0)) {
        Die(o);
        return true;
    }
    // Following outlasts growing, so the glow already shrinks and fades while still on the hand:
    // frames 5 to 7 of 418, and 9 to 11 of 304.
    const int followUntil = dash ? 8 : 12;
    const int growUntil = dash ? 5 : 9;
    if (owner.frame < followUntil) {
        PlaceAtOwnersHand(o);
        if (o.partTicks % 2 == 0) {
            const float heading = Roll(360);
            Shed(o, heading, Roll(3) + 2.0f, kSoftMote);
        }
    }
    if (owner.frame < growUntil) {
        // From the starting 0.1 the full size is reached in five updates: 0.3, 0.5, 0.7, 0.9, 1.
        SetScale(o, std::min(1.0f, o.scaleX + 0.2f));
    } else {
        ScaleBy(o, 0.98f);
        if (FadeOut(o, 10)) return true;
    }
    return false;
}

void UpdateMist(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kArc:
            removed = RunArc(o);
            break;
        case kFlash:
            SetScale(o, o.scaleX * 0.8f);
            // A flash that starts at scale 1 goes 0.8, 0.64, 0.51, 0.41, so its fade begins on the
            // fourth update.
            if (o.scaleX <= 0.5f) removed = FadeOut(o, 40);
            break;
        case kMote:
        case kSoftMote:
            removed = RunDriftingMote(o);
            break;
        case kFarGlow:
            removed = RunFarGlow(o);
            break;
        case kBurst:
            ScaleBy(o, 0.9f);
            if (o.partTicks > 3) {
                Die(o);
                removed = true;
            }
            break;
        case kLowGlow:
            removed = RunLowGlow(o);
            break;
        default:
            break;
    }
    if (removed) return;
    // The far glow and the burst keep animating through the owner's hit-stop. The other parts hold
    // their frame below, though motes still drift, as their movement has already run.
    if (o.part == kFarGlow || o.part == kBurst) {
        StepOrDie(o);
        return;
    }
    if (o.Owner().hitStop != 0) return;
    if (StepOrDie(o)) return;
    // An arc whose frames run out would otherwise go on as a flash, the next part number.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

// 990 ---------------------------------------------------------------------------------
constexpr std::int16_t kGlintLastFrame = 7;

// Whether the owner's lunge still holds the glint at the hand.
bool InGlintWindow(const Ostlin& owner) {
    // The last frame of each window counts as inside. Action 302 has a limit for each of its two
    // parts; the other actions are judged by frame alone, whatever the part.
    switch (owner.action) {
        case 302:
            return (owner.part == 0 && owner.frame <= 9) || (owner.part == 1 && owner.frame <= 11);
        case 307:
        case 696:
            return owner.frame <= 13;
        case 322:
            return owner.frame <= 8;
        default:
            return false;
    }
}

void EnterGlint(Object& o) {
    GotoStartPart(o);
}

void UpdateGlint(Object& o) {
    if (o.part == 0) {
        if (InGlintWindow(o.Owner())) {
            PlaceAtOwnersHand(o);
        } else if (o.frame < kGlintLastFrame) {
            // Once the window closes, the glint skips to its last stretch and stays where it was.
            // The return leaves frame 7 unstepped for this update, and the frame test prevents a
            // second jump.
            o.SetFrame(kGlintLastFrame);
            return;
        }
    }
    if (StepOrDie(o)) return;
    // Part 0 is the whole glint, so reaching part 1 ends it.
    if (PartJustBegun(o, 1)) Die(o);
}

constexpr OstlinObject::Entry kAttackEffects[] = {
    {kObjectMist, kObjectMist, EnterMist, UpdateMist},
    {kObjectGlint, kObjectGlint, EnterGlint, UpdateGlint},
};

}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> AttackEffectObjects() {
    return kAttackEffects;
}

}  // namespace ostlin
