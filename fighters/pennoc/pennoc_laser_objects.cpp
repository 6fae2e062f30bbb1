// The relay laser 827 of skill 570 hops from relay to relay, newest first, striking afresh
// on each leg and taking each relay off the table, then flies at the opponent; the homing
// relay 825 is a relay that skill 560 turned loose on the opponent for a few hits.
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kLaserHead = 0;
constexpr std::int16_t kLaserTrail = 1;
constexpr std::int16_t kLaserBurst = 2;
constexpr std::int16_t kLaserHeadStrong = 3;
constexpr float kRelayReach = 35.0f;

constexpr std::int16_t kHoming = 1;
constexpr std::int16_t kHomingReturn = 2;
constexpr std::int16_t kHomingKnockedAway = 3;
constexpr std::int16_t kHomingLink = 4;
constexpr std::int16_t kHomingGlow = 5;
constexpr std::int16_t kSentryLinkPart = 4;
constexpr std::int8_t kHomingSkillIndex = 3;
constexpr std::int32_t kHomingFade = 20;

// Relay laser 827 ------------------------------------------------------------------------

// With no relay left to reach, the laser ends past these bounds.
bool InsideLaserBounds(const Object& o) {
    return o.x >= -100.0f && o.x <= 1380.0f && o.y <= 1060.0f && o.y >= -260.0f;
}

bool IsHead(const Object& o) {
    return o.part == kLaserHead || o.part == kLaserHeadStrong;
}

// The burst's first growth step is set here; UpdateLaserBurst then lowers it, giving steps of 0.4,
// 0.2 and from then on 0.05.
void EnterLaser(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kLaserSkillIndex;
    GotoStartPart(o);
    if (IsHead(o)) o.hitsLeft = 1;
    if (o.part == kLaserBurst) o.values[0] = 0.4f;
}

// The laser reached the newest relay: it takes the relay's place, strikes it off and turns
// toward the next relay, or the opponent's middle after the last.
void PassRelay(Object& o) {
    Pennoc& owner = o.Owner();
    // The relay arrays work as a stack with the newest at relayCount - 1. At least one relay must
    // be left, or the index would be -1; ReachesNewestRelay makes sure of that before the call.
    const int reached = owner.relayCount - 1;
    o.x = owner.relayX[reached];
    o.y = owner.relayY[reached];
    owner.relayStruck[reached] = 1;
    // The opponent's middle, 100 above its y, is the aim unless an older relay is left to replace
    // it.
    float nextX = o.target ? o.target->x : o.x;
    float nextY = o.target ? o.target->y + 100.0f : o.y;
    if (reached >= 1) {
        nextX = owner.relayX[reached - 1];
        nextY = owner.relayY[reached - 1];
    }
    // Multiplying by facing turns the distance into one measured forward, so left and right give
    // the same angle: a relay 100 ahead and 100 higher gives -45 either way. The result goes to
    // params[0], from which UpdateHead sets the velocity each frame.
    o.params[0] = -Atan2Deg(nextY - o.y, (nextX - o.x) * o.facing);
    --owner.relayCount;
    // Clearing the last result and giving back one hit lets the next leg strike again.
    o.hitResult = 0;
    o.hitsLeft = 1;
    SpawnChild(o, kObjectRelayLaser, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kLaserBurst);
    o.PlayCharacterSound(kOwnSoundLaser);
}

// Only the newest relay is measured, so the head flies past older ones until their turn comes.
// Exactly 35 away still counts as reached.
bool ReachesNewestRelay(const Object& o) {
    const Pennoc& owner = o.Owner();
    if (owner.relayCount < 1) return false;
    const int newest = owner.relayCount - 1;
    const float dx = o.x - owner.relayX[newest];
    const float dy = o.y - owner.relayY[newest];
    return dx * dx + dy * dy <= kRelayReach * kRelayReach;
}

bool UpdateHead(Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kLaserSkillIndex];
    o.CheckGrazed(2 * level + 1);
    // Once counter 0 is set the head is finished: it stands still, shrinks by 5% a frame and
    // fades, and no longer looks for relays.
    if (o.counters[0] == 1) {
        o.vx = o.vy = 0.0f;
        ScaleBy(o, 0.95f);
        return FadeOut(o, 15);
    }
    // Spawned before the move, so each trail piece marks where the head was.
    SpawnChild(o, kObjectRelayLaser, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kLaserTrail);
    // These hit results end the flight, and taking the remaining hit keeps the fading head from
    // striking again.
    if (o.hitResult == 6 || o.hitResult == 4 || o.hitResult == 8) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
        return true;
    }
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return true;
    }
    // This comes before the velocity is set, so the new angle already applies in the frame the
    // relay is reached.
    if (ReachesNewestRelay(o)) PassRelay(o);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    // While relays remain, the head may leave the bounds on its way to one.
    if (o.Owner().relayCount == 0 && !InsideLaserBounds(o)) {
        Die(o);
        return true;
    }
    return false;
}

bool UpdateTrail(Object& o) {
    ScaleBy(o, 0.98f);
    if (FadeAboveOrEnd(o, 5)) return true;
    LowerGreenBlue(o, 5);
    return false;
}

bool UpdateLaserBurst(Object& o) {
    ScaleUp(o, o.values[0]);
    o.values[0] = std::fmax(o.values[0] - 0.2f, 0.05f);
    if (FadeAboveOrEnd(o, 10)) return true;
    LowerGreenBlue(o, 10);
    return false;
}

// Parts outside the four known ones have no update of their own and just play their animation.
void UpdateRelayLaser(Object& o) {
    bool stop = false;
    if (IsHead(o)) {
        stop = UpdateHead(o);
    } else if (o.part == kLaserTrail) {
        stop = UpdateTrail(o);
    } else if (o.part == kLaserBurst) {
        stop = UpdateLaserBurst(o);
    }
    if (!stop) StepOrDie(o);
}

// Homing relay 825 -----------------------------------------------------------------------

int HomingLevel(const Object& o) {
    return o.Owner().effectiveSkillLevels[kHomingSkillIndex];
}

void EnterHoming(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kHomingSkillIndex;
    GotoStartPart(o);
    if (o.part == 0) {
        const int level = HomingLevel(o);
        // Levels 0 and 1 give 4 hits, 2 and 3 give 5, and 4 gives 6.
        o.hitsLeft = static_cast<std::int8_t>(level == 4 ? 6 : (level >= 2 ? 5 : 4));
        // This link belongs to the sentry's action, so the part number is one of the sentry's and
        // not of the homing relay's own parts.
        SpawnChild(o, kObjectSentry, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kSentryLinkPart);
    } else if (o.part == kHomingGlow) {
        EnterGuardGlow(o);
    }
}

bool Home(Object& o) {
    // The aim is taken anew every frame while the speed stays at 2, so the relay curves after a
    // moving opponent.
    o.values[2] = AimAtOpponent(o);
    o.SetVelocityPolar(o.values[2], 2.0f);
    if (o.partTicks == 0) {
        SpawnChild(o, kObjectHomingRelay, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kHomingGlow);
    }
    if (o.partTicks % 15 == 0) o.PlayCharacterSound(kOwnSoundSentry);
    o.CheckGrazed(0);
    ReArm(o, 4, o.counters[0]);
    // The chase lasts 90 frames at level 0 and 110 at level 4, or ends early once the hits are
    // used up. NextPart then leads to the return part, which depends on kHomingReturn following
    // kHoming.
    if (o.partTicks >= 5 * HomingLevel(o) + 90 || o.hitsLeft == 0) {
        o.NextPart();
        o.layer = kLayerBack;
        FaceOwner(o);
        return true;
    }
    Move(o);
    return false;
}

bool UpdateHomingPart(Object& o) {
    // Only the relay body, parts 0 to 2, can be knocked away; the link and the glow are left out.
    // The switch below reads the changed part, so the knocked-away motion starts in the same
    // frame.
    if (o.part <= kHomingReturn && (o.CheckOwnerHit(0, 1, 3) || o.hp <= -750)) {
        o.GotoPart(kHomingKnockedAway);
    }
    switch (o.part) {
        case kHoming:
            return Home(o);
        case kHomingReturn:
            return ReturnPart(o);
        case kHomingKnockedAway:
            return KnockedAway(o, kHomingFade);
        case kHomingLink:
            return o.LinkToTarget(kHomingKnockedAway);
        case kHomingGlow:
            return GuardGlow(o, kHoming);
        default:
            return false;
    }
}

void UpdateHoming(Object& o) {
    if (UpdateHomingPart(o)) return;
    if (StepOrDie(o)) return;
    // Checked after the animation step, because that step can itself move the relay on to its
    // return part.
    if (PartJustBegun(o, kHomingReturn)) PrepareReturn(o);
}

constexpr Object::Entry kLaserObjectsEntries[] = {
    {kObjectHomingRelay, kObjectHomingRelay, EnterHoming, UpdateHoming},
    {kObjectRelayLaser, kObjectRelayLaser, EnterLaser, UpdateRelayLaser},
};

}  // namespace

namespace pennoc {

// The span points at a constant table with static storage, so callers may keep it.
std::span<const PennocObject::Entry> LaserObjects() {
    return kLaserObjectsEntries;
}

}  // namespace pennoc
