// Skill slot 0: the thrown shot 500 / 502 (object 810, skill index 0), the fans of curving
// shots 505-508 (objects 811, index 4) and the rising chains 510 and 511 with their rings of
// sparks (objects 812, index 8).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int8_t kThrowIndex = 0;
constexpr std::int8_t kFanIndex = 4;
constexpr std::int8_t kChainIndex = 8;
constexpr int kOwnSoundThrow = 4;
constexpr int kOwnSoundFan = 14;
constexpr int kOwnSoundChain = 16;
constexpr float kFanReach = 100.0f;
constexpr float kFanSpeed = 25.0f;
constexpr float kFanStep = 20.0f;
constexpr int kSparksPerRing = 10;

// 500: the shot's part by level (0 below 2, 4 at 2, 5 from 3).
float ThrowPart(const Gorra& t) {
    const int level = SkillLevel(t, kThrowIndex);
    return level < 2 ? 0.0f : (level == 2 ? 4.0f : 5.0f);
}

template <std::int8_t kIndex>
void EnterStill(Gorra& t) {
    EnterSkill(t, kIndex);
    t.StopMotion();
}

void UpdateThrow(Gorra& t) {
    t.skillSlot = kThrowIndex;
    if (t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kOwnSoundThrow);
        PaySkill(t);
        SpawnAt(t, kObjectThrownShot, 60.0f, 0.0f, {0.0f, 25.0f, ThrowPart(t)});
    }
}

// 502: hangs until the throw kicks it back and up; landing in part 0 goes to part 1.
void UpdateAirThrow(Gorra& t) {
    t.skillSlot = kThrowIndex;
    if (t.part == 1 && t.FollowFloor()) return;
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.NextPart();
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kOwnSoundThrow);
        PaySkill(t);
        t.vx = -4.0f;
        t.vy = 6.0f;
        t.gravity = 0.5f;
        SpawnAt(t, kObjectThrownShot, 53.0f, 76.0f, {60.0f, 20.0f, 1.0f});
    }
}

// The fan's shots: 2, 3 from level 2, 4 at level 4, 20 degrees apart from `first`
// (`turn` +1 or -1), each 100 out from (cx, cy) along its angle.
struct Fan {
    float first;
    float turn;
    float cx;
    float cy;
};
constexpr Fan k505 = {20.0f, -1.0f, 100.0f, 100.0f};
constexpr Fan k506 = {-30.0f, -1.0f, 100.0f, 100.0f};
constexpr Fan k507 = {20.0f, -1.0f, 47.0f, 121.0f};
constexpr Fan k508 = {30.0f, 1.0f, 47.0f, 121.0f};

int FanShots(const Gorra& t) {
    const int level = SkillLevel(t, kFanIndex);
    return level >= 4 ? 4 : (level >= 2 ? 3 : 2);
}

void FireFan(Gorra& t, const Fan& fan) {
    t.PlayCharacterSound(kOwnSoundFan);
    PaySkill(t);
    for (int i = 0; i < FanShots(t); ++i) {
        const float a = fan.first + fan.turn * kFanStep * static_cast<float>(i);
        Spawn(t, kObjectCurvingShot, t.x + t.facing * (fan.cx + kFanReach * CosDeg(-a)),
              t.y + fan.cy + kFanReach * SinDeg(-a), kLayerFront, {a, kFanSpeed, 0.0f});
    }
}

template <const Fan& kFan>
void UpdateFan(Gorra& t) {
    t.skillSlot = kFanIndex;
    if (t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) FireFan(t, kFan);
}

void EnterAirFan(Gorra& t) {
    EnterSkill(t, kFanIndex);
    t.vx *= 0.25f;
    t.vy *= 0.25f;
}

// 507, 508: falling in part 0 only after frame 7, landing into part 2.
template <const Fan& kFan>
void UpdateAirFan(Gorra& t) {
    t.skillSlot = kFanIndex;
    if (t.part == 2 && t.FollowFloor()) return;
    if (t.part == 0) {
        if (t.frame > 7) t.vy -= t.gravity;
        if (LandIn(t, 2)) return;
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) FireFan(t, kFan);
    if (FrameStarted(t, 0, 8)) t.gravity = 0.5f;
}

// A ring of ten sparks 812 about (ahead, 0), each a draw of 10 off its 36 degrees.
void SparkRing(Gorra& t, float ahead) {
    for (int j = 0; j < kSparksPerRing; ++j) {
        const float a = 36.0f * static_cast<float>(j) + 30.0f + Roll(10);
        Spawn(t, kObjectRisingChain, t.x + ahead * t.facing, t.y, object_kit::LayerForAngle(a),
              {a, 15.0f, 2.0f});
    }
}

// The chain rises at (d1, 0) with L + m links to make; the rings burst at d2 (511: and at
// the fighter).
template <int kChainAt, int kMoreLinks, bool kTwoRings>
void UpdateChain(Gorra& t) {
    t.skillSlot = kChainIndex;
    if (t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (!FrameStarted(t, 0, 5)) return;
    t.PlayCharacterSound(kOwnSoundChain);
    PaySkill(t);
    const auto links = static_cast<float>(SkillLevel(t, kChainIndex) + kMoreLinks);
    constexpr auto chainAt = static_cast<float>(kChainAt);
    SpawnAt(t, kObjectRisingChain, chainAt, 0.0f, {0.0f, 0.0f, 0.0f, links});
    SparkRing(t, kTwoRings ? chainAt : 375.0f);
    if (kTwoRings) SparkRing(t, 0.0f);
}

constexpr Gorra::Entry kSkillsSlot0Entries[] = {
    {500, 500, EnterStill<kThrowIndex>, UpdateThrow},
    {502, 502, EnterStill<kThrowIndex>, UpdateAirThrow},
    {505, 505, EnterStill<kFanIndex>, UpdateFan<k505>},
    {506, 506, EnterStill<kFanIndex>, UpdateFan<k506>},
    {507, 507, EnterAirFan, UpdateAirFan<k507>},
    {508, 508, EnterAirFan, UpdateAirFan<k508>},
    {510, 510, EnterStill<kChainIndex>, UpdateChain<275, 3, false>},
    {511, 511, EnterStill<kChainIndex>, UpdateChain<650, 5, true>},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}

}  // namespace gorra
