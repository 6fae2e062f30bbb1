// The orbs of Orvane's spell cards: the orb 850 of 600 and the vortex 853 of 603 over the
// hand, the pursuing orb 851 of 601 and the bouncing orb 854 of 604, which pop in during
// the declaration.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// 850 and 853 ---------------------------------------------------------------------------
void EnterHandOrb(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    o.rotationX = -30.0f * o.facing;
    o.rotationY = 60.0f;
    GotoStartPart(o);
    if (o.part == 0) SetScale(o, 0.2f);
    if (o.part == 2 || o.part == 3) SetScale(o, o.params[1]);
    if (o.part == 4 && o.action == kObjectSpellVortex) {
        o.rotationX = 75.0f;
        SetAlpha(o, 0);
        o.rotationZ = 0.0f;
        o.rotationY = 0.0f;
    }
}

// The vortex draws the opponent towards its x by w0 (growing to 8) a frame.
void PullOpponent(Object& o) {
    o.values[0] = std::min(8.0f, o.values[0] + 0.2f);
    if (!o.target) return;
    const bool leftFacingRight = o.x < o.target->x && o.target->facing > 0;
    const bool rightFacingLeft = o.x > o.target->x && o.target->facing < 0;
    o.Owner().pushVelocity = leftFacingRight || rightFacingLeft ? -o.values[0] : o.values[0];
}

// Over the owner's hand: it swells to full size, leaves afterimages and grinds, hit after
// hit, until the spell moves past its sixth (vortex: eighth) frame.
void RunGrowingOrb(Object& o) {
    const bool vortex = o.action == kObjectSpellVortex;
    o.rotationZ -= 10.0f;
    if (o.Owner().action != (vortex ? 603 : 600)) {
        o.NextPart();
        o.hitsLeft = 0;
        return;
    }
    if (o.scaleX == 1.0f) {
        if (vortex) PullOpponent(o);
    } else {
        SetScale(o, SinDegInt(18 * o.partTicks));
        if (o.scaleX == 1.0f) {
            o.counters[0] = 1;
            o.hitsLeft = 1;
        }
    }
    if (o.partTicks % 5 == 0) {
        SpawnAt(o, o.action, o.x, o.y, o.rotationZ, o.scaleX, 2.0f);
        if (vortex) SpawnAt(o, o.action, o.x, o.y, o.rotationZ, o.scaleX, 3.0f);
    }
    if (vortex && o.partTicks % 15 == 0) {
        SpawnAt(o, o.action, o.x, o.Owner().y, 0.0f, 0.0f, 4.0f, kLayerBack);
    }
    if (o.Owner().frame > (vortex ? 7 : 5)) {
        o.hitResult = 0;
        o.hitsLeft = 1;
        o.NextPart();
        return;
    }
    o.FollowOwner(150, 145);
    o.CheckGrazed(0);
    if (ReArm(o, 4, o.counters[1])) o.hitsLeft = 1;
}

// The vortex's ring on the floor: fades in, then out once small or once the spell moves on.
bool RunFloorRing(Object& o) {
    const Orvane& owner = o.Owner();
    if (o.counters[0] == 0) {
        SetAlpha(o, Alpha(o) + 15);
        if (Alpha(o) >= 241) {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        }
    }
    if (owner.action != 603 || owner.frame > 7) o.counters[0] = 2;
    if ((o.counters[0] == 1 && o.scaleX < 0.25f) || o.counters[0] == 2) {
        if (FadeOut(o, 10)) return false;
    }
    ScaleBy(o, 0.9f);
    return true;
}

void UpdateHandOrb(Object& o) {
    switch (o.part) {
        case 0:
            RunGrowingOrb(o);
            break;
        case 1:
            o.rotationZ -= 10.0f;
            if (o.partTicks == 2) o.hitsLeft = 0;
            if (o.partTicks >= 2 && FadeOut(o, 15)) return;
            break;
        case 2:
        case 3: {
            const bool second = o.part == 3;
            ScaleUp(o, second ? -0.025f : 0.025f);
            o.rotationZ += second ? 5.0f : -5.0f;
            if (FadeOutDarkening(o, 10, kRedGreen)) return;
            const float speed = o.action == kObjectSpellVortex ? 10.0f : 3.0f;
            o.SetVelocityPolar(-30.0f, second ? -speed : speed);
            Move(o);
            break;
        }
        default:
            if (!RunFloorRing(o)) return;
            break;
    }
    StepOrDie(o);
}

// 851 and 854 ---------------------------------------------------------------------------
constexpr std::int16_t kOverlayPart = 4;
constexpr std::int16_t kClosingPart = 3;
constexpr int kOwnSoundCatch = 52;
constexpr int kOwnSoundBounce = 57;

void EnterPoppingOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part != 0) return;
    o.values[0] = 1.0f;
    o.freezeExempt = 1;
    o.scaleX = 0.0f;
    o.scaleY = 3.0f;
    if (o.action == kObjectBouncer) o.hitsLeft = 1;
}

// A new spell of the owner's (its part 0, frame 0) or a hit on the owner closes the orb.
bool ClosesEarly(Object& o) {
    const Orvane& owner = o.Owner();
    const bool newSpell =
        owner.action >= 600 && owner.action <= 689 && owner.part == 0 && owner.frame == 0;
    if (!newSpell && !o.CheckOwnerHit(0, 0, 0)) return false;
    SetScale(o, 1.0f);
    o.rotationZ = 0.0f;
    o.GotoPart(kClosingPart);
    return true;
}

// The pop-in: thin and tall to round, animating through the declaration's freeze. True once
// the spell lets it go (the frame ends).
bool PopsIn(Object& o, std::int16_t spell) {
    o.scaleX = 1.0f - o.values[0];
    o.scaleY = 2.0f * o.values[0] + 1.0f;
    o.values[0] *= 0.8f;
    if (o.values[0] <= 0.005f) {
        o.values[0] = 0.0f;
        o.freezeExempt = 0;
    }
    if (o.Owner().action != spell) {
        SetScale(o, 1.0f);
        o.GotoPart(kClosingPart);
        return false;
    }
    if (o.Owner().frame != 6) return false;
    SetScale(o, 1.0f);
    o.NextPart();
    return true;
}

void SpawnOverlay(Object& o) {
    SpawnChildAt(o, kObjectPursuer, o.x, o.y, 0.0f, 0.0f, kOverlayPart, kLayerBack);
}

// The overlay rides on its parent while the parent grinds (851) or bounces (854).
bool RunOverlay(Object& o) {
    o.rotationZ -= 30.0f;
    auto* parent = o.parent;
    if (!parent || parent->part != 2) {
        Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    return true;
}

// 851 part 1: flies until it is over the opponent, then grinds 15 hits.
bool RunPursuit(Object& o) {
    o.x += 25.0f * o.facing;
    if (o.target && std::abs(o.x - o.target->x) <= 50.0f) {
        o.PlayCharacterSound(kOwnSoundCatch);
        o.NextPart();
        o.hitsLeft = 15;
        SpawnOverlay(o);
        return false;
    }
    if (o.x > 1480.0f || o.x < -200.0f) {
        Die(o);
        return false;
    }
    return true;
}
bool RunGrinding(Object& o) {
    o.rotationZ -= 30.0f;
    o.x += o.facing;
    if (o.hitsLeft < 1) {
        o.rotationZ = 0.0f;
        o.NextPart();
        return false;
    }
    o.CheckGrazed(0);
    ReArm(o, 3, o.counters[0]);
    return true;
}

// 854 parts 1 and 2: off the view's sides and the floor for 180 frames, re-armed at each
// floor bounce.
bool RunBouncing(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = o.facing * o.vx;
    if ((screenVx > 0.0f && o.x >= camera.viewRight) ||
        (screenVx < 0.0f && o.x <= camera.viewLeft)) {
        o.vx = -o.vx;
        o.PlayCharacterSound(kOwnSoundBounce);
    }
    if (o.vy < 0.0f && o.y <= FloorUnder(o)) {
        o.vy = std::max(-o.vy, o.vx > 30.0f ? 30.0f : 20.0f);
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.PlayCharacterSound(kOwnSoundBounce);
    }
    o.rotationZ -= 30.0f;
    o.vy -= o.gravity;
    Move(o);
    if (o.partTicks > 179) {
        o.rotationZ = 0.0f;
        o.NextPart();
        return false;
    }
    return true;
}

void UpdatePoppingOrb(Object& o) {
    const bool bouncer = o.action == kObjectBouncer;
    if (o.part <= 2 && ClosesEarly(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            if (PopsIn(o, bouncer ? 604 : 601)) {
                if (bouncer) {
                    o.vx = 8.0f;
                    o.vy = 20.0f;
                    o.gravity = 0.75f;
                }
                return;
            }
            goesOn = o.part == 0;
            break;
        case 1:
        case 2:
            if (bouncer) {
                goesOn = RunBouncing(o);
            } else {
                goesOn = o.part == 1 ? RunPursuit(o) : RunGrinding(o);
            }
            break;
        case kClosingPart:
            o.scaleX *= 0.8f;
            o.scaleY += 0.1f;
            if (o.scaleX <= 0.01f) {
                Die(o);
                return;
            }
            break;
        default:
            goesOn = RunOverlay(o);
            break;
    }
    if (!goesOn || !o.alive) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kClosingPart)) o.rotationZ = 0.0f;
    if (bouncer && PartJustBegun(o, 2)) {
        SpawnOverlay(o);
        o.partTicks = 0;
    }
}

constexpr OrvaneObject::Entry kOrvaneSpellObjects[] = {
    {kObjectOrb, kObjectOrb, EnterHandOrb, UpdateHandOrb},
    {kObjectPursuer, kObjectPursuer, EnterPoppingOrb, UpdatePoppingOrb},
    {kObjectSpellVortex, kObjectSpellVortex, EnterHandOrb, UpdateHandOrb},
    {kObjectBouncer, kObjectBouncer, EnterPoppingOrb, UpdatePoppingOrb},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> SpellObjects() {
    return kOrvaneSpellObjects;
}

}  // namespace orvane
