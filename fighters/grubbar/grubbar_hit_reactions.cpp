// Grubbar's own hit reactions: whatever the hit, a ground hit hops it back a little and it
// lands with a quake; a launch flies it back and bounces it once before it lies down; the
// knock-out fades it and, in story play with a pattern in front, brings it back at full
// health. Every heavy landing throws a ring of dust 971.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_hit_reactions_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr float kMaxHopBackSpeed = -1.0f;  // the hop back never drifts forward
constexpr std::int16_t kDownInvulnerability = 3;
constexpr std::int16_t kFadingPart = 3;
constexpr std::int16_t kGettingUpPart = 2;
constexpr std::uint32_t kFadePerFrame = 3;

// The quake ring: fifteen dust objects around the feet, the half behind the boss drawn
// behind it.
void DustRing(Grubbar& t) {
    ThrowImpactRing(t, t.GetFloorHeight(), {15, 24.0f, 20, 10.0f});
}

// On the floor, stopped, with the thud and a quake of `shake`.
void HeavyLanding(Grubbar& t, float shake) {
    PutOnFloor(t);
    t.PlayCharacterSound(kSoundThud);
    t.StopMotion();
    ShakeCamera(shake);
}

void KeepPosition(Grubbar& t) {
    t.rotationZ = 0.0f;
    t.stageBound = 1;
    t.snapToFloor = 1;
}

void EnterGroundHit(Grubbar& t) {
    t.vx = -6.0f;
    t.vy = 6.0f;
    t.gravity = 0.2f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.knockbackX = 0.0f;
    t.knockbackY = 0.0f;
    KeepPosition(t);
}

void UpdateGroundHit(Grubbar& t) {
    t.vy -= 0.35f;
    t.vx = std::min(kMaxHopBackSpeed, t.vx + 0.1f);
    t.castsShadow = true;
    if (t.IsLanding()) {
        HeavyLanding(t, 2.0f);
        DustRing(t);
        t.SetAction(kLanding);
        return;
    }
    StepEndsIn(t, kStand);
}

void EnterAirHit(Grubbar& t) {
    t.vx = -t.knockbackX;
    t.vy = t.knockbackY * 0.5f;
    t.gravity = 0.2f;
    t.actionCounters[0] = static_cast<std::int16_t>((t.vx > 0.0f) - (t.vx < 0.0f));
    KeepPosition(t);
}

// Lying on the floor after a fall: the landing speeds are kept for the bounce.
void LandOnTheBack(Grubbar& t, float shake) {
    t.actionValues[0] = t.vx;
    t.actionValues[1] = t.vy;
    HeavyLanding(t, shake);
    DustRing(t);
    t.SetAction(kBounce);
}

void UpdateAirHit(Grubbar& t) {
    t.vy -= 0.3f;
    t.vx = std::min(kMaxHopBackSpeed, t.vx + 0.1f);
    t.castsShadow = true;
    if (t.IsLanding()) {
        LandOnTheBack(t, 10.0f);
        return;
    }
    StepEndsIn(t, kGetUp);
}

// Falling: a quarter of the gravity once it no longer rises.
void UpdateFalling(Grubbar& t) {
    t.vy -= t.vy <= 0.0f ? t.gravity * 0.25f : t.gravity;
    if (t.IsLanding()) {
        LandOnTheBack(t, 2.0f);
        t.rotationZ = 0.0f;
        t.ResetDrawParams();
        return;
    }
    t.StepAnimation();
}

// The bounce at a fifth of the landing speed, then down (straight into its part 1).
void UpdateBounce(Grubbar& t) {
    if (t.part == 0 && t.FollowFloor()) return;
    if (t.part == 1) {
        t.vy -= 0.2f;
        t.vx = std::min(0.0f, t.vx + 0.1f);
        if (t.IsLanding()) {
            HeavyLanding(t, 2.0f);
            t.SetActionAtPart(grubbar::kKnockedOut, 1);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = t.actionValues[0] * 0.2f;
        t.vy = -t.actionValues[1] * 0.2f;
        t.gravity = 0.2f;
    }
}

void StayUntouchable(Grubbar& t) {
    t.strikeInvulTimer = kDownInvulnerability;
    t.projectileInvulTimer = kDownInvulnerability;
}

// A story boss gets up whole with a CPU pattern in front (it has no declaration to restore
// it), and after a knock-out with the next pattern in front: else it would stand at 1 HP (a
// standing fighter keeps at least 1) until that pattern's declaration, and one hit would
// beat the pattern unfought. Getting up from a break keeps the HP the pattern has left.
bool GetsUpWhole(const Grubbar& t) {
    if (t.hand.empty() || !t.IsStoryOpponent()) return false;
    const std::uint16_t pattern = t.hand.front().cardId;
    return pattern >= kFirstCpuPattern || (pattern <= kLastFoughtPattern && t.hp <= 0);
}

// A boss whose match goes on gets up.
void GetUpUnlessFinished(Grubbar& t) {
    if (!t.matchLost && !t.keepKnockedOut) {
        if (GetsUpWhole(t)) {
            t.RestoreFullHealth();
            t.storyFlag = 0;
        }
        StayUntouchable(t);
        t.SetAction(kGetUp);
        t.knockOutState = kNotKnockedOut;
        t.roundReady = 1;
    }
    t.keepKnockedOut = 0;
}

void UpdateKnockedOut(Grubbar& t) {
    if (t.FollowFloor()) return;
    if (t.part == kFadingPart) {
        t.castsShadow = false;
        const std::uint32_t alpha = t.color >> 24;
        const std::uint32_t faded = alpha < kFadePerFrame + 1 ? 0 : alpha - kFadePerFrame;
        t.color = (t.color & 0x00FFFFFFu) | (faded << 24);
    }
    if (t.hp <= 0) StayUntouchable(t);
    t.StepAnimation();
    if (PartStarted(t, kGettingUpPart)) GetUpUnlessFinished(t);
}

constexpr Grubbar::Entry kGrubbarHitReactions[] = {
    {50, 67, EnterGroundHit, UpdateGroundHit},
    {70, 79, EnterAirHit, UpdateAirHit},
    {80, 87, nullptr, UpdateAirHit},
    {88, 88, EnterAirHit, UpdateAirHit},
    {89, 89, EnterAirHit, nullptr},
    {kBounce, kBounce, nullptr, UpdateBounce},
    {grubbar::kKnockedOut, grubbar::kKnockedOut, nullptr, UpdateKnockedOut},
    {149, 149, nullptr, UpdateFalling},
};

}  // namespace grubbar_hit_reactions_local
using namespace grubbar_hit_reactions_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> HitReactionActions() {
    return kGrubbarHitReactions;
}

}  // namespace grubbar
