// Orvane's recovery rolls 197-199, which slip along the floor inside a gap, and its back dash
// 201, whose wall form vanishes into the wall behind and comes out at the other end of the
// stage.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr float kRollSpeed = 30.0f;
constexpr std::int16_t kRollStepFrame = 9;
constexpr std::int16_t kRollStopFrame = 10;
constexpr std::int16_t kRollGroundedFrom = 22;
constexpr std::int16_t kRollTurnFrame = 23;
constexpr std::int16_t kStoryRollInvulnerability = 3;
constexpr std::int16_t kStoryVanish = 750;

void RollEffect(Orvane& t, float part) {
    Spawn(t, kObjectRollEffect, t.x, t.y, kLayerBack, {0.0f, 0.0f, part});
}

// A story opponent whose front pattern card is 16-19 vanishes from the get-up instead.
bool StoryVanishes(const Orvane& t) {
    if (!t.IsStoryOpponent() || t.hand.empty()) return false;
    const std::uint16_t card = t.hand.front().cardId;
    return card >= 16 && card <= 19;
}

// A story opponent stands in its stance (the stance's set-up first, then the roll's own
// invulnerability); a player stands, or crouches with the stick down.
void EndRoll(Orvane& t, std::int16_t roll) {
    if (t.IsStoryOpponent()) {
        t.SetAction(kStoryStance);
        const std::int16_t invulnerable = roll == 199 ? 0 : kStoryRollInvulnerability;
        t.strikeInvulTimer = invulnerable;
        t.projectileInvulTimer = invulnerable;
        return;
    }
    t.SetAction(kStand);
    if (t.stickY > 0) t.SetAction(kCrouchDown);
}

void UpdateRoll(Orvane& t) {
    const std::int16_t roll = t.action;
    if (t.part == 0 && t.frame == 0 && t.partTicks == 0) {
        RollEffect(t, 0.0f);
        RollEffect(t, 6.0f);
    }
    if ((t.frame == 0 || t.frame >= kRollGroundedFrom) && t.FollowFloor()) return;
    if (t.StepAnimation()) {
        EndRoll(t, roll);
        return;
    }
    const float speed = roll == 197 ? kRollSpeed : (roll == 198 ? -kRollSpeed : 0.0f);
    if (speed != 0.0f && AtFrame(t, kRollStepFrame)) t.vx = speed;
    if (AtFrame(t, kRollStopFrame)) {
        if (speed != 0.0f) {
            t.vx = 0.0f;
            RollEffect(t, 3.0f);
        } else if (StoryVanishes(t)) {
            object_kit::SetAlpha(t, 0);
            t.x = 640.0f;
            t.y = 200.0f;
            t.facing = 1;
            t.SetAction(kStoryVanish);
            return;
        } else if (!t.hand.empty()) {
            RollEffect(t, 3.0f);
        }
    }
    if (AtFrame(t, kRollTurnFrame)) FaceByPosition(t);
}

// 201 ----------------------------------------------------------------------------------
constexpr std::int16_t kWallEntryPart = 4;
constexpr std::int16_t kWallPart = 5;
constexpr std::int32_t kComesOutAt = 10;
constexpr std::int32_t kTrailOutAt = 70;
constexpr int kOwnSoundIntoWallRight = 4;
constexpr int kOwnSoundIntoWallLeft = 5;
constexpr float kStageLeft = 40.0f;
constexpr float kStageRight = 1240.0f;

// The wall form: into the wall in part 5, out at the other end of the stage, and the trail
// 849 that brings the fighter out into part 6 as it lands.
void UpdateWallDash(Orvane& t) {
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.vx = 0.0f;
        return;
    }
    if (t.part != kWallPart) return;
    if (PartStarted(t, kWallPart)) {
        t.PlayCharacterSound(t.facing > 0 ? kOwnSoundIntoWallRight : kOwnSoundIntoWallLeft);
        Spawn(t, kObjectDashTrail, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
    }
    if (t.partTicks >= kComesOutAt) {
        t.x = t.facing > 0 ? kStageRight : kStageLeft;
        PutOnFloor(t);
    }
    if (t.partTicks == kTrailOutAt) {
        const float params[] = {0.0f, 0.0f, 1.0f};
        t.CreateObject(kObjectDashTrail, t.x + 200.0f * t.facing, t.y + 70.0f,
                       static_cast<std::int8_t>(-t.facing), kLayerBack, params, 3);
    }
}

// Parts 0-3 are the framework's hop back; part 3 running into part 4 by itself ends it.
void UpdateBackDash(Orvane& t) {
    if (t.part >= kWallEntryPart) {
        UpdateWallDash(t);
        return;
    }
    RunKitMovement(t, kBackDash);
    if (t.action == kBackDash && PartStarted(t, kWallEntryPart)) {
        t.SetAction(kStand);
        t.vx = 0.0f;
    }
}

constexpr Orvane::Entry kRollAndBackDashEntries[] = {
    {197, 199, nullptr, UpdateRoll},
    {201, 201, nullptr, UpdateBackDash},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> RollAndBackDashActions() {
    return kRollAndBackDashEntries;
}

}  // namespace orvane
