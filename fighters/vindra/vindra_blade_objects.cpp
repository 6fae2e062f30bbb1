// The blades of the B volleys (800) and of the C spreads (801), and the slash 849 that
// rides on some A attacks. A blade flies in parts 0-2 (frame 0), shows its impact on frame
// 1 and tumbles away on frame 2 once turned away; part 3 is the trail behind it.
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kBladeTrailPart = 3;
constexpr float kBladeTrailStart = 3.0f;
constexpr float kAreaBottom = -160.0f;

// The results that turn a blade away: guarded, lost a clash, grazed, survived a clash.
bool BladeTurnedAway(std::int32_t result) {
    return result == kHitGuarded || result == kHitDestroyedInClash || result == kHitGrazed ||
           result == kHitSurvivedClash;
}

// Set-up shared by 800 and 801: one hit, turned along its angle and, flying, given its
// velocity and a trail behind it.
void EnterBlade(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part >= kBladeTrailPart) return;
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    const float params[3] = {o.Param(0), 0.0f, kBladeTrailStart};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

// The trail: on its blade while the blade still flies.
void FollowBlade(Object& o) {
    if (FollowParentOnFrameZero(o)) StepOrDie(o);
}

// Frame 2: spinning back, falling and fading.
bool BladeTumbles(Object& o) {
    o.rotationZ -= 30.0f;
    o.vy -= 0.5f;
    return FadeBelow(o, 10, 11);
}

// The end of a blade's frame: it moves, dies off the area, and dies when its animation
// itself runs into the tumble (only a turned-away blade tumbles).
void MoveAndStep(Object& o) {
    Move(o);
    if (!InsideStageArea(o, kAreaBottom)) {
        Die(o);
        return;
    }
    const std::int16_t before = o.frame;
    if (StepOrDie(o)) return;
    if (before == 1 && o.frame == 2) Die(o);
}

// 800: the volley blade speeds up along its angle; a guarded one bounces back slower.
void UpdateVolleyBlade(Object& o) {
    if (o.part == kBladeTrailPart) {
        FollowBlade(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.frame == 0 && o.CheckOwnerHit(kOwnerHitMode, 0, 2)) {
        Die(o);
        return;
    }
    if (o.frame <= 1) o.SetVelocityPolar(o.Param(0), o.Param(1));
    EnsureParams(o, 2);
    o.params[1] += 0.5f;
    if (o.frame == 0 && o.hitResult != 0) {
        if (BladeTurnedAway(o.hitResult)) {
            o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
            o.SetFrame(2);
            o.vx = -o.vx * (0.5f - DrawF(30) * 0.01f);
            o.vy = DrawF(30) * 0.1f + 5.0f;
        } else {
            o.NextFrame();
        }
    }
    if (o.frame == 1) {
        if (FadeBelow(o, 15, 16)) return;
    } else if (o.frame == 2 && BladeTumbles(o)) {
        return;
    }
    MoveAndStep(o);
}

// 801: the spread blade flies straight on; it may be grazed ten times before a graze turns
// it away.
constexpr std::int32_t kSpreadGrazeLimit = 10;

void UpdateSpreadBlade(Object& o) {
    if (o.part == kBladeTrailPart) {
        FollowBlade(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.frame <= 1) {
        if (o.CheckOwnerHit(kOwnerHitMode, 0, 4)) {
            Die(o);
            return;
        }
        if (o.frame == 0 && o.frameTimer == 0 && o.partTicks == 0) {
            o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 10, 2, 2);
        }
        if (o.hitResult == kHitGrazed) o.CheckGrazed(kSpreadGrazeLimit);
        if (BladeTurnedAway(o.hitResult)) {
            o.hitsLeft = 0;
            o.SetFrame(2);
            o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
            o.partTicks = 0;
            o.DetachRibbonTrail();
            o.vx = -o.vx * 0.5f;
            o.vy = DrawF(30) * 0.1f + 5.0f;
        }
    }
    if (o.frame == 2 && BladeTumbles(o)) return;
    MoveAndStep(o);
}

// 849: the slash stays on its fighter while the attack it rides on runs (308 for part 0,
// 304 and 309 for part 1), stands still during the fighter's hit-stop and lives for its
// own part only. It runs on through the opponent's freeze.
constexpr std::int16_t kSlashDive = 308;
constexpr std::int16_t kSlashLeap = 304;
constexpr std::int16_t kSlashRise = 309;

void EnterSlash(Object& o) {
    o.freezeExempt = 1;
    GotoStartPart(o);
}

void UpdateSlash(Object& o) {
    const Vindra& owner = o.Owner();
    o.x = owner.x;
    o.y = owner.y;
    const bool ridden = o.part == 0 ? owner.action == kSlashDive
                                    : owner.action == kSlashLeap || owner.action == kSlashRise;
    if (!ridden) {
        Die(o);
        return;
    }
    if (owner.hitStop != 0) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, o.part)) Die(o);
}

constexpr VindraObject::Entry kBladeObjects[] = {
    {kObjectBlade, kObjectBlade, EnterBlade, UpdateVolleyBlade},
    {kObjectSpreadBlade, kObjectSpreadBlade, EnterBlade, UpdateSpreadBlade},
    {kObjectSlash, kObjectSlash, EnterSlash, UpdateSlash},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> BladeObjects() {
    return kBladeObjects;
}

}  // namespace vindra
