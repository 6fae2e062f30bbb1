/*
 * Runs a ring knife and its glow through one pair of functions, told apart by the part. Entering
 * sets the knife flying and creates the glow as its child. Each update first handles the ends
 * common to both, then sends the glow to its own step; a knife on frame 0 flies and bounces, and
 * on later frames it tumbles.
 */
#include "fighters/vindra/vindra_ring_knife_program.h"

#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace vindra {

namespace {

using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kRingGlow = 3;
constexpr std::int16_t kRingGlowLate = 4;

// Off the view's sides, its top, or the floor line; true when it bounced.
bool BounceOffViewOrFloor(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    // Velocity x runs along the facing, while the view's edges are in world x: facing -1 with vx
    // 15 is a move of -15.
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    bool bounced = false;
    // The direction counts as well as the place, so a knife still beyond an edge but already
    // heading back is not turned again.
    if ((screenVx > 0.0f && o.x >= camera.viewRight) ||
        (screenVx < 0.0f && o.x <= camera.viewLeft)) {
        o.vx = -o.vx;
        bounced = true;
    }
    if ((o.vy > 0.0f && o.y >= camera.viewTop) || (o.vy < 0.0f && o.y <= 0.0f)) {
        o.vy = -o.vy;
        bounced = true;
    }
    if (!bounced) return false;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    o.hitResult = 0;
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    o.NextPart();
    return true;
}

void UpdateRingGlow(Object& o) {
    const Object* knife = o.parent;
    if (!knife || knife->frame > 0) {
        Die(o);
        return;
    }
    // The part test makes this switch happen once; otherwise the late glow would restart each
    // frame.
    if (o.part == kRingGlow && knife->part >= 1) o.GotoPart(kRingGlowLate);
    o.facing = knife->facing;
    o.x = knife->x;
    o.y = knife->y;
    o.rotationZ = knife->rotationZ;
    if (knife->hitsLeft <= 0 && FadeBelow(o, 20, 20)) return;
    StepOrDie(o);
}

bool TurnedAway(const Object& o, const RingKnifeRules& rules) {
    return IsTurnedAway(o.hitResult) || (rules.fallsWithOwner && o.Owner().hp <= 0);
}

}  // namespace

void EnterRingKnife(Object& o) {
    o.hitsLeft = 1;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    // The glow starts in part 3 and leaves here; going on, it would create a glow of its own.
    if (o.part != 0) return;
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    const float params[3] = {o.rotationZ, 0.0f, static_cast<float>(kRingGlow)};
    o.CreateChildObject(kObjectRingSpellKnife, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

void UpdateRingKnife(Object& o, const RingKnifeRules& rules) {
    if (o.hitResult == kHitOverpoweredInClash || !InsideKnifeArea(o)) {
        Die(o);
        return;
    }
    if (o.part >= kRingGlow) {
        UpdateRingGlow(o);
        return;
    }
    if (o.frame == 0) {
        if (rules.grazesAllowed > 0) o.CheckGrazed(rules.grazesAllowed);
        // Checked before the spent hits, so a knife turned away tumbles even with no hits left.
        // DropOut leaves frame 0, which also ends the glow.
        if (TurnedAway(o, rules)) {
            DropOut(o, -0.5f * o.vx);
            return;
        }
        if (o.hitsLeft <= 0) {
            Die(o);  // spent by its hit
            return;
        }
        // Read before the bounce, which moves the part on. With lastBouncingPart 1 a knife can
        // turn twice, from parts 0 and 1; a limit of 2 would let it bounce into part 3, the
        // glow's.
        const bool leavingFirstPart = o.part == 0;
        if (o.part <= rules.lastBouncingPart && BounceOffViewOrFloor(o) && leavingFirstPart &&
            rules.firstBounceSlows) {
            o.vx *= 0.5f;
            o.vy *= 0.5f;
        }
    } else if (!TumbleAway(o)) {
        return;
    }
    Move(o);
    StepOrDie(o);
}

}  // namespace vindra
