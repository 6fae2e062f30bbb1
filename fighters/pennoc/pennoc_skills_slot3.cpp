// The skills of slot 3, which work the fighter's own tables: 560 turns every registered relay
// into a homing unit, 568 adds an orbiter, 565 and 567 launch one, 566 and 569 release them
// all (with the relays) as beam units, and 570 fires the laser through the relays.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundSkill = 3;
constexpr std::int32_t kOrbiterSpirit = 45;
constexpr float kLaserAhead = 13.0f;
constexpr float kLaserHeight = 115.0f;

// Sound 3, contact, one orb of spirit (held 120 frames) and 50 to the card gauge.
void PayForSkill(Pennoc& t) {
    t.PlayCharacterSound(kOwnSoundSkill);
    FireSkill(t);
}

void EnterStopped(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
}
void EnterStoppedClear(Pennoc& t) {
    EnterStopped(t);
    ClearWorkCounters(t);
}
void EnterGroundLaunch(Pennoc& t) {
    EnterStoppedClear(t);
    t.orbiterSignal = 1;
}
void EnterAirLaunch(Pennoc& t) {
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.hitResult = 0;
    ClearWorkCounters(t);
    t.orbiterSignal = 0;
    t.gravity = 0.0f;
}

// 560: the relays see the fighter in part 1 and leave the table as homing units.
void UpdateRecall(Pennoc& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1 && t.partTicks == 0 && t.frameTimer == 0) t.hitResult = 1;
    PartLasts(t, 1, 10);
    PartLasts(t, 2, 10);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kOwnSoundSkill);
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
    }
}

// 568: a new orbiter in the next free slot (1-3), on frame 8 of whatever part plays.
void UpdateMakeOrbiter(Pennoc& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (!AtFrame(t, 8)) return;
    t.PlayCharacterSound(kOwnSoundSkill);
    t.ConsumeSpirit(200, kOrbiterSpirit);
    t.hitResult = 1;
    GainSkillCardGauge(t);
    t.orbiterCount = std::min<std::int16_t>(t.orbiterCount + 1, kMostOrbiters);
    Spawn(t, kObjectOrbiter, t.x, t.y + 120.0f, kLayerBack,
          {0.0f, 0.0f, static_cast<float>(t.orbiterCount)});
}

// 565 and 566 on the ground: the entry's signal launches one orbiter (565) or, held a frame
// by 566, releases them all.
void UpdateGroundLaunch(Pennoc& t, std::int32_t secondPartTicks, bool releasesAll) {
    if (t.FollowFloor()) return;
    if (releasesAll && t.part == 0 && t.partTicks == 1) t.orbiterSignal = 0;
    PartLasts(t, 1, 13);
    PartLasts(t, 2, secondPartTicks);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) PayForSkill(t);
}
void UpdateLaunchOne(Pennoc& t) {
    UpdateGroundLaunch(t, 19, false);
}
void UpdateReleaseAll(Pennoc& t) {
    UpdateGroundLaunch(t, 34, true);
}

// 567 and 569 in the air: the signal stands on frame 2 of part 0 only; the fall starts on
// frame 2 of part 3 and the landing part 4 follows the floor.
constexpr std::int16_t kAirLaunchLanded = 4;
void UpdateAirLaunch(Pennoc& t, std::int32_t firstTicks, std::int32_t secondTicks,
                     bool releasesAll) {
    if (t.part == kAirLaunchLanded) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kAirLaunchLanded)) {
        return;
    }
    if (releasesAll && t.part == 0 && t.partTicks == 1) t.orbiterSignal = 0;
    PartLasts(t, 1, firstTicks);
    PartLasts(t, 2, secondTicks);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, kAirLaunchLanded)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 2)) t.orbiterSignal = 1;
    if (FrameStarted(t, 0, 3)) t.orbiterSignal = 0;
    if (FrameStarted(t, 0, 6)) PayForSkill(t);
    if (FrameStarted(t, 3, 2)) t.gravity = 0.5f;
}
void UpdateAirLaunchOne(Pennoc& t) {
    UpdateAirLaunch(t, 21, 11, false);
}
void UpdateAirReleaseAll(Pennoc& t) {
    UpdateAirLaunch(t, 25, 22, true);
}

// The laser's first heading: at the newest relay from the muzzle, straight ahead without one.
float LaserAim(const Pennoc& t) {
    if (t.relayCount < 1) return 0.0f;
    const int newest = t.relayCount - 1;
    return -Atan2Deg(t.relayY[newest] - t.y - kLaserHeight,
                     (t.relayX[newest] - t.x - kLaserAhead * t.facing) * t.facing);
}

// 570: the laser 827 and its burst as part 1 begins; part 2 lasts 18 frames.
void UpdateLaserCast(Pennoc& t) {
    if (t.FollowFloor()) return;
    PartLasts(t, 2, 18);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (!PartStarted(t, 1)) return;
    t.PlayCharacterSound(kOwnSoundLaser);
    FireSkill(t);
    const float head = t.effectiveSkillLevels[kLaserSkillIndex] >= 4 ? 3.0f : 0.0f;
    const float x = t.x + kLaserAhead * t.facing;
    const float y = t.y + kLaserHeight;
    const float laser[4] = {LaserAim(t), 30.0f, head, 0.0f};
    t.CreateObject(kObjectRelayLaser, x, y, t.facing, kLayerBack, laser, 4);
    const float burst[4] = {0.0f, 0.0f, 2.0f, 0.0f};
    t.CreateObject(kObjectRelayLaser, x, y, t.facing, kLayerBack, burst, 4);
}

constexpr Pennoc::Entry kPennocSkillsSlot3Entries[] = {
    {560, 560, EnterStopped, UpdateRecall},
    {565, 565, EnterGroundLaunch, UpdateLaunchOne},
    {566, 566, EnterGroundLaunch, UpdateReleaseAll},
    {567, 567, EnterAirLaunch, UpdateAirLaunchOne},
    {568, 568, EnterStoppedClear, UpdateMakeOrbiter},
    {569, 569, EnterAirLaunch, UpdateAirReleaseAll},
    {570, 570, EnterStopped, UpdateLaserCast},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SkillSlot3Actions() {
    return kPennocSkillsSlot3Entries;
}

}  // namespace pennoc
