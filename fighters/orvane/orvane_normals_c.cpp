// The C attacks: turning shots 801 that spread across the line and then turn toward the
// opponent (410 and 411, in the air 414-416 with a recoil), a low fan (412), and the dash C
// 418, a sliding body strike.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_attack_steps.h"
#include "fighters/orvane/orvane_ids.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundShot = 3;
constexpr std::int32_t kTurningShotDelay = 60;
constexpr std::int32_t kShotCardGauge = 50;

// One shot's heading, speed, kind (its start part) and frames before it turns.
struct ShotSpec {
    float angle, speed, kind, delay;
};
// Speeds of 10 and -10 along heading 90 run opposite ways, and the delay sets how far: 5 frames at
// 10 is 50 out, 10 frames is 100. With the fifth shot at rest this gives five turning points, at
// -100, -50, 0, 50 and 100.
constexpr ShotSpec kSpreadShots[] = {
    {90, 10, 0, 5}, {90, 10, 0, 10}, {90, -10, 0, 5}, {90, -10, 0, 10}, {90, 0, 0, 0}};
// Here opposite headings part the shots, so each side has its own kind; the turning points lie
// 100, 150 and 200 out, with none in the middle.
constexpr ShotSpec kForkShots[] = {{-90, 10, 5, 10}, {90, 10, 6, 10},  {-90, 10, 5, 15},
                                   {90, 10, 6, 15},  {-90, 10, 5, 20}, {90, 10, 6, 20}};
// One heading for all: the shots run along the same line and turn 50 apart, from 100 to 300 out.
constexpr ShotSpec kLowShots[] = {
    {0, 10, 0, 10}, {0, 10, 0, 15}, {0, 10, 0, 20}, {0, 10, 0, 25}, {0, 10, 0, 30}};
constexpr ShotSpec kDownShots[] = {
    {120, 10, 0, 5}, {120, 10, 0, 10}, {120, -10, 0, 5}, {120, -10, 0, 10}, {120, 0, 0, 0}};

// The shots leave from one point; the cost, the gauge and the sound come once per salvo, however
// many shots the table has. hitResult is set on firing, not on contact.
template <std::size_t N>
void Fire(Orvane& t, float ahead, float up, const ShotSpec (&shots)[N]) {
    for (const ShotSpec& shot : shots) {
        Spawn(t, kObjectTurningShot, t.x + ahead * t.facing, t.y + up, kLayerFront,
              {shot.angle, shot.speed, shot.kind, shot.delay});
    }
    PayShot(t, kTurningShotDelay);
    t.hitResult = 1;
    t.GainCardGauge(kShotCardGauge);
    t.PlayCharacterSound(kOwnSoundShot);
}

// Set-ups ----------------------------------------------------------------------------
void EnterGroundC(Orvane& t) {
    t.hitResult = 0;
    t.StopMotion();
    for (std::int16_t& counter : t.actionCounters) counter = 0;
    t.holdFlag() = 1;
}
void EnterAirC(Orvane& t) {
    t.hitResult = 0;
    t.vx *= 0.25f;
    t.vy *= 0.25f;
    for (std::int16_t& counter : t.actionCounters) counter = 0;
    t.holdFlag() = 1;
}

// Programs ---------------------------------------------------------------------------
void UpdateForwardC(Orvane& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand) || PlayedOutInto(t, 1, kStand)) return;
    if (!FrameStarted(t, 0, 4)) return;
    if (t.action == 410) {
        Fire(t, 177.0f, 90.0f, kSpreadShots);
    } else {
        Fire(t, 177.0f, 90.0f, kForkShots);
    }
}

void UpdateDownC(Orvane& t) {
    if (t.FollowFloor()) return;
    // Part 1 is ended by its tick count, not by its animation.
    if (t.part == 1 && t.partTicks >= 21) t.NextPart();
    if (StepEndsIn(t, kStand) || PlayedOutInto(t, 3, kStand)) return;
    if (FrameStarted(t, 0, 3)) Fire(t, 75.0f, 50.0f, kLowShots);
}

// 414-416: the shots push the fighter back and up; a landing moves to the landing part 1.
void UpdateAirC(Orvane& t) {
    if (t.part == 1) {
        if (t.FollowFloor()) return;
    } else if (t.frame >= 4) {
        // After the recoil, 7.5 up less 0.5 a call reaches its peak at the 15th call; in part 0
        // neither gravity nor the landing test runs before frame 4.
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(1);
        }
    }
    // Part 1 reached by a landing ends in standing; part 0 running out into it in the air goes to
    // the fall.
    if (StepEndsIn(t, kStand) || PlayedOutInto(t, 1, kFall)) return;
    if (!FrameStarted(t, 0, 4)) return;
    t.vx = -5.0f;
    t.vy = 7.5f;
    t.gravity = 0.5f;
    if (t.action == 414) {
        Fire(t, 75.0f, 85.0f, kSpreadShots);
    } else if (t.action == 415) {
        Fire(t, 75.0f, 85.0f, kForkShots);
    } else {
        Fire(t, 75.0f, 85.0f, kDownShots);
    }
}

void UpdateDashC(Orvane& t) {
    if (t.FollowFloor()) return;
    t.momentumFlag = 0;
    BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kCrouch) || PlayedOutInto(t, 1, kCrouch)) return;
    if (FrameStarted(t, 0, 1)) StrikeEffect(t, kLayerBack, 6.0f);
    if (FrameStarted(t, 0, 3)) PlayCommonSound(kSoundStrike);
}

// A row can cover a range of ids, which the programs tell apart by t.action; an id added to the
// 414-416 row would fire kDownShots unless UpdateAirC gets a branch for it.
constexpr Orvane::Entry kNormalsCEntries[] = {
    {410, 411, EnterGroundC, UpdateForwardC},
    {412, 412, EnterGroundC, UpdateDownC},
    {414, 416, EnterAirC, UpdateAirC},
    {418, 418, EnterBodyStrike, UpdateDashC},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> NormalShotActions() {
    return kNormalsCEntries;
}

}  // namespace orvane
