// The skills of slot 0 (the 214 motion), 500-513: the fan of guided bullets 810 (500-503),
// the anchor shot 811 (505-508) and the stream of slowing orbs 812 (510-513), each on the
// ground with B and C and in the air.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kOwnSoundFan = 10;
constexpr int kOwnSoundAnchor = 6;
constexpr std::int16_t kAirLandingFrom = 11;
constexpr float kRisingShotPart = 12.0f;
constexpr int kStreamLength = 30;

bool IsAirForm(std::int16_t action) {
    const int offset = (action - 500) % 5;
    return offset == 2 || offset == 3;
}
bool IsCForm(std::int16_t action) {
    return (action - 500) % 5 % 2 == 1;
}

std::int16_t& ShotCounter(Halmet& t) {
    return t.actionCounters[0];
}
// The stream's count of frames since it started, kept in the flight-angle float.
float& Stream(Halmet& t) {
    return t.flightAngle();
}

void EnterSlot0(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    if (IsAirForm(t.action)) {
        SlowForAirSkill(t);
    } else {
        t.StopMotion();
    }
    Stream(t) = 0.0f;
    t.momentumFlag = 0;
    ShotCounter(t) = 0;
    t.hitResult = 1;
}

// The opening of every slot-0 frame: the card index; the ground forms follow the floor
// (511 only in part 0), the air forms fall. True when the frame stops.
bool BeginSlot0(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    if (!IsAirForm(t.action)) {
        if (t.action != 511 || t.part == 0) t.FollowFloor();
        return false;
    }
    return AirSkillFalls(t, kAirLandingFrom);
}

// 500-503: four rising shots 810, five from level 1, six at level 4; each releases bullets
// of the part its index gives.
void FireGuidedFan(Halmet& t) {
    const int level = OwnSkillLevel(t);
    const int shots = level >= 4 ? 6 : (level >= 1 ? 5 : 4);
    const float first = IsCForm(t.action) ? -110.0f : -20.0f;
    for (int i = 0; i < shots; ++i) {
        SpawnAt(t, kObjectGuidedBullet, 38.0f, 177.0f,
                {first - 10.0f * i, 6.0f, kRisingShotPart, static_cast<float>(i % 4)});
    }
    PaySkill(t);
    t.PlayCharacterSound(kOwnSoundFan);
}

void FireAnchorShot(Halmet& t) {
    const float angle = IsCForm(t.action) ? -45.0f : -60.0f;
    SpawnAt(t, kObjectAnchor, 38.0f, 177.0f, {angle, 20.0f, kRisingShotPart});
    PaySkill(t);
    t.PlayCharacterSound(kOwnSoundAnchor);
}

template <void (*kFire)(Halmet&)>
void UpdateShotSkill(Halmet& t) {
    if (BeginSlot0(t)) return;
    if (IsAirForm(t.action)) {
        if (StepAirSkill(t)) return;
    } else if (StepGroundSkill(t, true)) {
        return;
    }
    if (FrameStarted(t, 0, 4)) kFire(t);
    if (IsAirForm(t.action) && FrameStarted(t, 0, 11)) t.gravity = 0.4f;
}

void StartStream(Halmet& t) {
    PaySkill(t);
    t.PlayCharacterSound(kOwnSoundFan);
    ShotCounter(t) = 1;
}

// 510 and 512: one slowing orb a frame along an arc in front, for 30 frames.
void StreamInFront(Halmet& t) {
    if (ShotCounter(t) != 1) return;
    const float w = Stream(t);
    if (w < kStreamLength) {
        const float a = 80.0f - 9.0f * w;
        Spawn(t, kObjectSlowingOrb, t.x + t.facing * (5.0f * w - 85.0f + 100.0f * CosDeg(-a)),
              t.y + 120.0f + 40.0f * SinDeg(-a), kLayerFront,
              {a, 2.0f + 20.0f * SinDeg(10.0f * w), 0.0f, w});
    }
    Stream(t) = w + 1.0f;
}

void UpdateStream(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    const bool air = t.action == 512;
    if (!air || t.part == 1) {
        if (t.FollowFloor()) return;
    } else if (t.part == 0 && LandIn(t, 1)) {
        ShotCounter(t) = 0;
        return;
    }
    StreamInFront(t);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) StartStream(t);
    if (air && FrameStarted(t, 0, 11)) t.gravity = 0.5f;
}

// 511 and 513: a hop back from part 1, the orbs streaming behind along an arc.
void StreamBehind(Halmet& t, float start) {
    if (ShotCounter(t) != 1 || t.part != 1) return;
    const float w = Stream(t);
    if (w >= kStreamLength) return;
    const float a = start - 9.0f * w;
    Spawn(t, kObjectSlowingOrb, t.x + 50.0f * t.facing * CosDeg(-a),
          t.y + 135.0f + 50.0f * SinDeg(-a), kLayerFront,
          {a, 3.0f + 10.0f * SinDeg(10.0f * w), 6.0f, w});
    Stream(t) = w + 1.0f;
}

void UpdateHopStream(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    const bool air = t.action == 513;
    if (!air && t.part == 0) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        t.vx += 0.25f;
        if (t.vx > -2.0f) t.vx = -2.0f;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
    }
    StreamBehind(t, air ? 20.0f : -20.0f);
    if (StepSkill(t, air ? kFall : kStand)) return;
    if (PartStarted(t, 1)) {
        StartStream(t);
        t.vx = -15.0f;
        t.vy = air ? 7.5f : 10.0f;
        t.gravity = 0.35f;
    }
}

constexpr Halmet::Entry kHalmetSkillsSlot0[] = {
    {500, 503, EnterSlot0, UpdateShotSkill<FireGuidedFan>},
    {505, 508, EnterSlot0, UpdateShotSkill<FireAnchorShot>},
    {510, 510, EnterSlot0, UpdateStream},
    {511, 511, EnterSlot0, UpdateHopStream},
    {512, 512, EnterSlot0, UpdateStream},
    {513, 513, EnterSlot0, UpdateHopStream},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> SkillSlot0Actions() {
    return kHalmetSkillsSlot0;
}

}  // namespace halmet
