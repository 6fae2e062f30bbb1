// Cradda's streaming spell cards. The rising stream 601 (card 201 crouched) and 651 (in the
// air): a lift off the pond with a shot 851 on every other airborne frame, up to thirty, the
// aim swaying about its angle. The fan 603 (card 203 crouched) and 653 (in the air): volleys of
// three drops 853 every fourth tick and a heavy drop every third, thirty at most, for 75 ticks.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_spell_steps.h"

namespace {
namespace cradda_spells_streams_local {

using namespace cradda;
using fighter_kit::ShowSpellBackdrop;

constexpr std::int16_t kObjectStreamShot = 851;
constexpr std::int16_t kObjectFanDrop = 853;
constexpr int kSoundStream = 101;
constexpr int kSoundVolley = 23;
constexpr std::int16_t kStreamShots = 60;  // the counter runs to 60: a shot on every odd count
constexpr std::int32_t kStreamHold = 90;
constexpr std::int32_t kFanHold = 75;
constexpr std::int16_t kFanVolleys = 30;

std::int16_t& StreamCount(Cradda& t) {
    return t.actionCounters[0];
}
std::int16_t& VolleysLeft(Cradda& t) {
    return t.actionCounters[1];
}

void EnterStream(Cradda& t) {
    t.hitResult = 0;
    StreamCount(t) = 0;
    t.StopMotion();
}

void EnterAirStream(Cradda& t) {
    SlowIntoSpell(t);
    t.hitResult = 0;
    StreamCount(t) = 0;
    t.holdFlag() = 1;
}

// A shot on every odd count while above the pond; the count runs on each airborne frame.
void FireStream(Cradda& t) {
    std::int16_t& count = StreamCount(t);
    if (count < 1 || count > kStreamShots || FloorHeightAt(t.x) >= t.y) return;
    if (count % 2 == 1) {
        const float sway = 15.0f * SinDeg(10.0f * static_cast<float>(t.partTicks));
        SpawnFacing(t, kObjectStreamShot, HandX(t), HandY(t), t.facing, kLayerFront,
                    {t.aimAngle() + sway, 25.0f, 0.0f});
    }
    ++count;
}

// Part 1 drifts back (2 a frame on even ticks, not past -2) for 90 ticks, then drops.
bool DriftThenDrop(Cradda& t) {
    if (t.part != 1) return false;
    if (t.partTicks % 2 == 0) t.vx = std::max(t.vx - 2.0f, -2.0f);
    if (t.partTicks < kStreamHold) return false;
    t.NextPart();
    t.gravity = 0.5f;
    return true;
}

void Lift(Cradda& t) {
    t.PlayCharacterSound(kSoundStream);
    StreamCount(t) = 1;
    t.partTicks = 0;
    t.gravity = 0.05f;
}

void UpdateStream(Cradda& t) {
    const bool air = t.action == 651;
    const bool grounded = t.part == 4 || (!air && t.part == 0 && t.frame < 7);
    if (GroundOrFall(t, grounded, 4)) return;
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    FireStream(t);
    if (DriftThenDrop(t)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        if (air) {
            t.actionValues[0] = t.vx;
            t.actionValues[1] = t.vy;
            t.StopMotion();
        }
        fighter_kit::DeclareAtHand(t);
    }
    if (air && FrameStarted(t, 0, 6)) {
        t.vx = t.actionValues[0];
        t.vy = t.actionValues[1];
    }
    if (!FrameStarted(t, 0, 7)) return;
    Lift(t);
    if (air) {
        t.vy = 1.0f;
        t.AimAtOpponent(20.0f, -20.0f);
    } else {
        t.vx = -1.0f;
        t.vy = 4.0f;
        t.aimAngle() = 10.0f;
    }
}

void EnterFan(Cradda& t) {
    t.actionValues[0] = 0.0f;
    t.actionValues[1] = 0.0f;
    t.actionCounters[0] = 0;
    VolleysLeft(t) = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// The firing part: a volley of three every 4th tick and a heavy drop every 3rd while volleys
// are left; it ends at tick 75 (the air form falling on from there). True when it ended.
bool FireFan(Cradda& t, std::int16_t firingPart) {
    if (t.part != firingPart) return false;
    if (t.partTicks >= kFanHold) {
        t.NextPart();
        if (t.action == 653) t.gravity = 0.5f;
        return true;
    }
    const float tick = static_cast<float>(t.partTicks);
    if (t.partTicks % 4 == 0 && VolleysLeft(t) > 0) {
        t.PlayCharacterSound(kSoundVolley);
        for (const float heading : {-70.0f, -90.0f, -110.0f}) {
            const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 10.0f;
            SpawnFacing(t, kObjectFanDrop, HandX(t), HandY(t), t.facing, kLayerFront,
                        {heading - 20.0f * SinDeg(3.0f * tick), speed, 0.0f});
        }
        --VolleysLeft(t);
    }
    if (t.partTicks % 3 == 0 && VolleysLeft(t) > 0) {
        const float heading = -70.0f - static_cast<float>(RandomInt(40));
        const float speed = static_cast<float>(RandomInt(10)) * 0.1f + 14.0f;
        SpawnFacing(t, kObjectFanDrop, HandX(t), HandY(t), t.facing, kLayerFront,
                    {heading, speed, 4.0f});
    }
    return false;
}

void UpdateFan(Cradda& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (FireFan(t, 3)) return;
    if (StepEndsIn(t, kCrouchIdle)) return;
    if (PartStarted(t, 1)) fighter_kit::DeclareAtHand(t);
    if (PartStarted(t, 3)) VolleysLeft(t) = kFanVolleys;
}

void UpdateAirFan(Cradda& t) {
    if (GroundOrFall(t, t.part == 4, 4)) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (FireFan(t, 1)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) fighter_kit::DeclareAtHand(t);
    if (PartStarted(t, 1)) VolleysLeft(t) = kFanVolleys;
}

constexpr Cradda::Entry kStreamSpells[] = {
    {601, 601, EnterStream, UpdateStream},
    {603, 603, EnterFan, UpdateFan},
    {651, 651, EnterAirStream, UpdateStream},
    {653, 653, EnterFan, UpdateAirFan},
};

}  // namespace cradda_spells_streams_local
using namespace cradda_spells_streams_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> StreamSpellActions() {
    return kStreamSpells;
}

}  // namespace cradda
