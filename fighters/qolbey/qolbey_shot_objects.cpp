// The small shot 800: the shots of the B fans (part 0; a charged fan's shots trail a ribbon
// and home a little), the scatter shots of the down B (parts 2-5, bursting after 10 frames),
// and the sparks (part 7) and flash (part 8) they burst into.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace shot_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

// Runs one object action in which fan shots, scatter shots, sparks and flashes are told apart by
// part. `params` holds the angle, the speed, the starting part and, for fan shots, the homing
// strength. Each update sets the velocity first, lets the part's own step change or end the
// object, and only then moves and animates the survivors. Shots burst by spawning sparks and a
// flash of this same action.
constexpr std::int16_t kShot = 800;
constexpr int kFanShot = 0;
constexpr int kScatterFirst = 2;
constexpr int kScatterLast = 5;
constexpr int kSpark = 7;
constexpr int kFlash = 8;
constexpr float kSparkPart = 7.0f;
constexpr float kFlashPart = 8.0f;
constexpr std::int16_t kTrail = 989;
constexpr std::int32_t kLifeTicks = 180;
constexpr std::int32_t kScatterBurstTime = 10;
constexpr int kSoundBurst = 41;

bool IsScatter(const Object& o) {
    return o.part >= kScatterFirst && o.part <= kScatterLast;
}

void EnterShot(Object& o) {
    EnsureParams(o, 4);
    SetScale(o, 2.0f);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == kFanShot && o.params[3] != 0.0f) o.AttachRibbonTrail(kTrail, 15.0f, 5, 1, 2);
    if (IsScatter(o)) SetScale(o, 1.0f);
    if (o.part == kSpark) {
        SetScale(o, 2.0f + static_cast<float>(RandomInt(200)) * 0.01f);
        o.rotationZ = static_cast<float>(RandomInt(360));
        // Overrides the speed of 0 the sparks are spawned with: 10.0 to 11.4.
        o.params[1] = 10.0f + static_cast<float>(RandomInt(15)) * 0.1f;
    }
}

// Six sparks, then a flash along the last spark's angle.
void BurstIntoSparks(Object& o) {
    float angle = 0.0f;
    for (int i = 0; i < 6; ++i) {
        angle = static_cast<float>(RandomInt(360));
        Spawn(o, kShot, o.x, o.y, o.facing, o.layer, angle, 0.0f, kSparkPart);
    }
    Spawn(o, kShot, o.x, o.y, o.facing, o.layer, angle, 0.0f, kFlashPart);
}

// False when the shot died.
bool FlyFanShot(Object& o) {
    if (DiesWithOwnerHit(o, 0, 4)) return false;
    o.rotationZ = o.params[0];
    o.TurnTowardTarget(0.0f, o.params[3], 100.0f);
    // A hit, the floor or old age leads to the burst; dying with the owner's hit above skips it.
    if (o.frameTimer > kLifeTicks || o.hitResult != kHitNone || OnTheFloor(o)) {
        o.PlayCharacterSound(kSoundBurst);
        Die(o);
        BurstIntoSparks(o);
        return false;
    }
    return true;
}

// The scatter shot flies on after its one hit and bursts at sequence time 10.
bool FlyScatterShot(Object& o) {
    if (DiesWithOwnerHit(o, 0, 3)) return false;
    o.rotationZ += 30.0f;
    // Tested for equality, so the burst happens on that one tick.
    if (o.partTicks != kScatterBurstTime) return true;
    const float flash[3] = {0.0f, 0.0f, kFlashPart};
    o.Owner().CreateObject(kShot, o.x, o.y, o.facing, o.layer, flash, 3);
    for (int i = 0; i < 4; ++i) {
        Spawn(o, kShot, o.x, o.y, o.facing, o.layer, static_cast<float>(RandomInt(360)), 0.0f,
              kSparkPart);
    }
    Die(o);
    return false;
}

// Returns false when the object died. Callers pass `below` equal to `step`, so alpha cannot drop
// under 0: at step 20, 255 falls to 15 and the next call ends it.
bool Fade(Object& o, std::int32_t step, std::int32_t below) {
    if (Alpha(o) < below) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - step);
    LowerChannels(o, step, true, true, false);
    return true;
}

void UpdateShot(Object& o) {
    // Checked before the part's step, so a fan shot beaten this way vanishes without its burst.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part == kFanShot && o.partTicks == 0 && o.frame == 0 && o.frameTimer == 0) {
        o.hitsLeft = 1;
        o.counters[0] = 0;
    }
    ++o.counters[0];
    // Speed grows from the stored base: with 10 in `params`[1], the 30th update gives 16. The
    // flash, spawned with speed 0, drifts for the same reason.
    o.SetVelocityPolar(o.params[0], o.params[1] + 0.2f * o.counters[0]);
    if (DiesOffStage(o)) return;
    bool goesOn = true;
    if (o.part == kFanShot) {
        goesOn = FlyFanShot(o);
    } else if (IsScatter(o)) {
        goesOn = FlyScatterShot(o);
    } else if (o.part == kSpark) {
        // Replaces the velocity set above and moves the spark once; the Move at the end moves it
        // again, so it covers twice its speed in a frame.
        MovePolar(o, o.params[0], o.params[1]);
        o.params[1] = std::max(0.5f, o.params[1] - 0.4f);
        ScaleBy(o, 0.97f);
        goesOn = Fade(o, 5, 5);
    } else if (o.part == kFlash) {
        ScaleUp(o, 0.3f);
        goesOn = Fade(o, 20, 20);
    }
    // A dead object must not be moved or animated further.
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kShotObjectsEntries[] = {
    {kShot, kShot, EnterShot, UpdateShot},
};

}  // namespace shot_objects_local
}  // namespace

namespace qolbey {

// The span views a table with static storage, so it stays valid after the call.
std::span<const QolbeyObject::Entry> ShotObjects() {
    return shot_objects_local::kShotObjectsEntries;
}

}  // namespace qolbey
