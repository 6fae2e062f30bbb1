// Orvane's ring attack 710: it rises, hovers and lets out rings of shots 900 that widen from
// it, more often and doubled with the difficulty, then comes down.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane_object_steps.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace fighter_kit;
using Object = OrvaneObject;

// 710 -------------------------------------------------------------------------------------
constexpr int kOwnSoundRingVolley = 2;
constexpr int kShotsARing = 12;
constexpr std::int16_t kHoverFrames = 389;
constexpr std::int16_t kHoverPart = 3;
constexpr std::int16_t kComeDownPart = 4;

void EnterRingAttack(Orvane& t) {
    StoryCounter(t, 0) = StoryCounter(t, 1) = StoryCounter(t, 2) = 0;
    t.StopMotion();
}

void Ring(Orvane& t, std::int8_t facing, float part) {
    for (int i = 0; i < kShotsARing; ++i) {
        const float params[3] = {30.0f * static_cast<float>(i), 0.0f, part};
        t.CreateObject(kObjectShotRing, t.x, t.y + 100.0f, facing, kLayerFront, params, 3);
    }
}

// One volley every 90, 72, 72 or 60 frames by difficulty, turning either way in turn, with a
// pulsing second ring every third volley at difficulty 1 and every other one above.
void RingVolleys(Orvane& t) {
    const int d = StoryCpuDifficulty();
    const std::int16_t every = ByDifficulty<std::int16_t>({90, 72, 72, 60});
    const std::int16_t volleys = StoryCounter(t, 2);
    if (StoryCounter(t, 1) % every == 0) {
        Ring(t, volleys % 2 == 0 ? t.facing : static_cast<std::int8_t>(-t.facing), 0.0f);
        const bool pulsing = (d == 1 && volleys % 3 == 0) || (d >= 2 && volleys % 2 == 0);
        if (pulsing) {
            Ring(t, volleys % 4 == 0 ? t.facing : static_cast<std::int8_t>(-t.facing), 1.0f);
        }
        t.PlayCharacterSound(kOwnSoundRingVolley);
        ++StoryCounter(t, 2);
    }
    ++StoryCounter(t, 1);
}

void UpdateRingAttack(Orvane& t) {
    if (t.part >= 1 && t.part <= kHoverPart) {
        t.vx *= 0.98f;
        t.vy -= t.gravity;
        if (t.vy < 0.0f && StoryCounter(t, 0) == 0) {
            t.vy = 0.0f;
            StoryCounter(t, 0) = 1;
        }
    }
    if (t.part == kHoverPart) {
        if (t.vy < 0.0f) t.vy = 0.0f;
        if (StoryCounter(t, 0) == 1) {
            if (StoryCounter(t, 1) > kHoverFrames) {
                t.NextPart();
                t.gravity = 0.15f;
            } else {
                RingVolleys(t);
            }
        }
    } else if (t.part == kComeDownPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.NextPart();
            return;
        }
    }
    if (StepEndsIn(t, kStoryStance)) return;
    if (PartStarted(t, 1)) {
        t.vx = static_cast<float>(RollSigned(10) - 5);
        t.vy = 10.0f;
        t.gravity = 0.25f;
    }
}

constexpr Orvane::Entry kStoryRingEntries[] = {
    {kStoryRingAttack, kStoryRingAttack, EnterRingAttack, UpdateRingAttack},
};

// 900 -------------------------------------------------------------------------------------
constexpr std::int32_t kReArmAfter = 14;
constexpr float kRingReach = 1280.0f;
constexpr std::int32_t kPulseRest = 39;

void EnterShotRing(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.hitsLeft = 1;
    o.values[2] = o.part == 1 ? 12.0f : 10.0f;
    o.values[0] = o.x;
    o.values[1] = o.y;
}

// The pulsing ring's widening slows to a stop, rests 40 frames and starts again.
void Pulse(Object& o) {
    if (o.values[2] > 0.0f) {
        o.values[2] = std::max(0.0f, o.values[2] - 0.2f);
        return;
    }
    if (++o.counters[3] > kPulseRest) {
        o.values[2] = 10.0f;
        o.counters[3] = 0;
    }
}

// The shot turns 2 degrees a frame on its widening ring until it reaches past the stage or
// the owner is knocked out, then bursts and fades.
bool RunRingShot(Object& o) {
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        ScaleBy(o, 0.9f);
        return !FadeOut(o, 10);
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    o.params[1] += o.values[2];
    o.params[0] += 2.0f * o.facing;
    if (o.part == 1) Pulse(o);
    if (object_kit::ReArm(o, kReArmAfter, o.counters[1])) o.hitsLeft = 1;
    if (o.Owner().hp < 1 || o.params[1] >= kRingReach) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
        SetScale(o, 4.0f);
    }
    return true;
}

void UpdateShotRing(Object& o) {
    o.x = o.values[0] + o.params[1] * CosDeg(-o.params[0]);
    o.y = o.values[1] + o.params[1] * SinDeg(-o.params[0]);
    const bool goesOn = o.part <= 1 ? RunRingShot(o) : true;
    if (!goesOn || !o.alive) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 4)) Die(o);
}

constexpr OrvaneObject::Entry kStoryRingObjects[] = {
    {kObjectShotRing, kObjectShotRing, EnterShotRing, UpdateShotRing},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> StoryRingActions() {
    return kStoryRingEntries;
}

std::span<const OrvaneObject::Entry> StoryRingObjects() {
    return kStoryRingObjects;
}

}  // namespace orvane
