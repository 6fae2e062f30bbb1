// The objects of Cradda's bouncing flight 720: the whirl 910 at her hand while she flies
// (growing and striking more often by difficulty), and the bouncing rings 911 of the fan
// that closes it, with their trails (1), splashes (2) and the burst (3) of a spent ring.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_ring_objects_local {

using namespace cradda;

// Two object kinds with opposite ways of moving share this code. The whirl has no path of its own:
// an update first checks that the owner's flight still runs and then copies her facing and hand
// position. A ring gets its velocity once on entry, from the angle and speed in params, and
// afterwards reverses one component at an edge, paying with a bounce from params[3]. Its trails
// and splashes are new objects of the same kind with another part, while the burst is the ring
// itself after a change of part.
constexpr std::int8_t kStoryWhirlIndex = 8;
// Sized by the difficulty count. If that count grew, unlisted entries here and in the scale table
// would become 0, which means no hits and a scale capped at 0.
constexpr std::array<std::int8_t, fighter_kit::kStoryDifficultyCount> kWhirlHits = {0, 5, 10, 20};
constexpr std::array<float, fighter_kit::kStoryDifficultyCount> kWhirlScale = {1.0f, 1.0f, 1.25f,
                                                                               1.5f};
constexpr std::int16_t kFlightEndPart = 7;
constexpr std::int16_t kFanPart = 6;
constexpr std::int16_t kHarmlessFromPart = 5;

void EnterStoryWhirl(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kStoryWhirlIndex;
    o.hitsLeft = fighter_kit::ByDifficulty(kWhirlHits);
    o.pivotX = 65.0f * static_cast<float>(o.facing);
    o.pivotY = -25.0f;
}

// During the fan part the whirl lasts through frame 1 and ends from frame 2; from part 7 on, or in
// another action, it ends at once.
bool WhirlOutlivedFlight(const Cradda& owner) {
    return owner.action != kStoryWhirlFlight || owner.part >= kFlightEndPart ||
           (owner.part == kFanPart && owner.frame > 1);
}

void UpdateStoryWhirl(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    if (WhirlOutlivedFlight(owner)) {
        object_kit::Die(o);
        return;
    }
    // Growth is 0.1 an update up to the cap: from 1.0, a cap of 1.5 is reached in five updates.
    object_kit::SetScale(o, std::min(o.scaleX + 0.1f, fighter_kit::ByDifficulty(kWhirlScale)));
    o.facing = owner.facing;
    o.x = OwnerHandX(o);
    o.y = OwnerHandY(o);
    if (owner.part >= kHarmlessFromPart) o.hitsLeft = 0;
    if (o.part >= 1) {
        o.rotationZ += 22.5f;
        o.CheckGrazed(0);
        object_kit::ReArm(o, 15, o.counters[0]);
    }
    // In the owner's hit stop the whirl still follows her hand and turns, but its own sequence
    // waits.
    if (owner.hitStop != 0) return;
    if (object_kit::StepOrDie(o)) return;
    // Out of its opening, the whirl turns into its larger forms on the upper difficulties.
    if (object_kit::PartJustBegun(o, 1)) {
        const int difficulty = fighter_kit::StoryCpuDifficulty();
        // The difficulty doubles as the part number: 2 and 3 go to parts 2 and 3, lower ones stay
        // in part 1.
        if (difficulty >= 2) o.GotoPart(static_cast<std::int16_t>(difficulty));
    }
}

constexpr std::int16_t kRing = 0;
constexpr std::int16_t kTrail = 1;
constexpr std::int16_t kSplash = 2;
constexpr std::int16_t kBurst = 3;
constexpr float kRadius = 63.0f;
constexpr float kCeiling = 860.0f;
constexpr int kSoundBounce = 2;

void EnterRing(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    // The burst has no branch because a ring reaches that part through GotoPart and is not created
    // in it.
    if (o.part == kRing) {
        o.hitsLeft = 6;
        PolarVelocity(o);
    } else if (o.part == kTrail || o.part == kSplash) {
        o.rotationZ = o.params[0];
    }
}

void Splash(CraddaObject& o, float x, float y, float angle, std::int8_t layer) {
    SpawnFrom(o, kObjectBouncingRing, x, y, o.facing, angle, 0.0f, kSplash, layer);
}

// Off the ceiling, the floor and the sides of the view, while bounces (params[3]) are left.
void Bounce(CraddaObject& o) {
    // With no bounces left the ring flies straight on until OutOfRange ends it.
    if (o.params[3] <= 0.0f) return;
    const BattleCamera& view = GetBattleCamera();
    // vx is relative to the facing, so it is turned into a screen direction before it is compared
    // with the view's sides.
    const float along = o.vx * static_cast<float>(o.facing);
    bool bounced = false;
    // Checking the direction as well as the edge prevents a second flip while the ring is still
    // over the line. The ceiling answers from y 797 (860 less the radius). One edge is handled per
    // update, so a corner costs two bounces.
    if (o.vy > 0.0f && o.y + kRadius >= kCeiling) {
        o.vy = -o.vy;
        Splash(o, o.x, o.y, 0.0f, kLayerFront);
        bounced = true;
    } else if (o.vy < 0.0f && o.y - kRadius <= object_kit::FloorUnder(o)) {
        o.vy = -o.vy;
        Splash(o, o.x, object_kit::FloorUnder(o), 0.0f, kLayerBack);
        bounced = true;
    } else if (along > 0.0f && o.x + kRadius > view.viewRight) {
        o.vx = -o.vx;
        Splash(o, o.x + kRadius, o.y, 90.0f, kLayerBack);
        bounced = true;
    } else if (along < 0.0f && o.x - kRadius <= view.viewLeft) {
        o.vx = -o.vx;
        Splash(o, o.x - kRadius, o.y, 90.0f, kLayerBack);
        bounced = true;
    }
    if (!bounced) return;
    o.PlayCharacterSound(kSoundBounce);
    o.params[3] -= 1.0f;
}

bool OutOfRange(const CraddaObject& o) {
    return o.x > 1480.0f || o.x < -400.0f || o.y > 1100.0f || o.y < -300.0f;
}

// True when the ring ended.
bool RunRing(CraddaObject& o) {
    if (EndedByClash(o)) return true;
    if (o.Owner().IsInHitStun() || OutOfRange(o)) {
        object_kit::Die(o);
        return true;
    }
    o.rotationZ += 33.0f;
    if (o.partTicks % 3 == 0) {
        SpawnFrom(o, kObjectBouncingRing, o.x, o.y, o.facing, o.rotationZ, 0.0f, kTrail);
    }
    // Both checks run before the test: joined directly by || the second would be skipped whenever
    // the first succeeded. hitResult is read after them for the same reason.
    const bool grazedOut = o.CheckGrazed(20);
    const bool clashedOut = o.CheckBulletClash(2);
    const std::int32_t result = o.hitResult;
    if (grazedOut || clashedOut || result == 4 || result == 6 || result == 8 || o.hitsLeft <= 0) {
        o.GotoPart(kBurst);
        // Returning false lets the new burst move and step in this same update.
        return false;
    }
    object_kit::ReArm(o, 6, o.counters[1]);
    Bounce(o);
    return false;
}

void UpdateRing(CraddaObject& o) {
    switch (o.part) {
        case kRing:
            if (RunRing(o)) return;
            break;
        case kTrail:
            o.rotationZ += 10.0f;
            object_kit::ScaleUp(o, 0.02f);
            if (object_kit::FadeOutDarkening(o, 15, 0x00FFFFFF)) return;
            break;
        case kSplash:
            object_kit::ScaleUp(o, 0.1f);
            if (object_kit::FadeOut(o, 20)) return;
            break;
        default:
            // No new velocity is set for the burst; it carries on from the ring's and is pulled
            // down by 0.5 a tick.
            o.vy -= 0.5f;
            o.rotationZ += 5.0f;
            o.pivotX += 5.0f;
            o.pivotY += 5.0f;
            if (object_kit::FadeOut(o, 10)) return;
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kStoryRingEntries[] = {
    {kObjectStoryWhirl, kObjectStoryWhirl, EnterStoryWhirl, UpdateStoryWhirl},
    {kObjectBouncingRing, kObjectBouncingRing, EnterRing, UpdateRing},
};

}  // namespace cradda_story_ring_objects_local
using namespace cradda_story_ring_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StoryRingObjects() {
    return kStoryRingEntries;
}

}  // namespace cradda
