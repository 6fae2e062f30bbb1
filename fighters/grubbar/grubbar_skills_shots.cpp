// Grubbar's skills of cards 100, 104 and 108, on the ground (B, C) and in the air: the rising
// fan of shots 810 (4 to 6 by the card's level), the chain splitter 811 and the arc of pods
// 812 laid from behind the boss to in front of it. Each counts as connected from its start.
#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/skill_frame.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_skill_steps.h"

namespace {
namespace grubbar_skills_shots_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kFanCard = 0;
constexpr int kPodCard = 8;
constexpr int kAirLandingFrom = 11;
constexpr int kSoundFan = 10;
constexpr int kSoundSplitter = 6;
constexpr float kShotAhead = 38.0f;
constexpr float kShotUp = 177.0f;
constexpr float kShotSpeed = 6.0f;
constexpr float kShotKind = 12.0f;

bool IsB(const Grubbar& t) {
    return SkillButton(t.action) == kSkillButtonB;
}

// Air forms: gravity 0.4 (0.5 for the pods) from part 0, frame 11.
void GravityAtFrame11(Grubbar& t, float gravity) {
    if (FrameStarted(t, 0, kAirLandingFrom)) t.gravity = gravity;
}

// Card 100: 4 shots unlearned, 5 at levels 1-3, 6 from level 4; B fans from -20, C from
// -110, 10 degrees apart.
int FanShots(const Grubbar& t) {
    const int level = CardLevel(t, kFanCard);
    return level == 0 ? 4 : (level >= 4 ? 6 : 5);
}

void FireFan(Grubbar& t) {
    const float first = IsB(t) ? -20.0f : -110.0f;
    const int shots = FanShots(t);
    for (int j = 0; j < shots; ++j) {
        Spawn(t, kObjectSkillShot, t.x + kShotAhead * t.facing, t.y + kShotUp, kLayerFront,
              {first - 10.0f * static_cast<float>(j), kShotSpeed, kShotKind});
    }
    PaySkill(t);
    t.PlayCharacterSound(kSoundFan);
}

void FireSplitter(Grubbar& t) {
    Spawn(t, kObjectSplitter, t.x + kShotAhead * t.facing, t.y + kShotUp, kLayerFront,
          {IsB(t) ? -60.0f : -45.0f, kShotSpeed, kShotKind});
    PaySkill(t);
    t.PlayCharacterSound(kSoundSplitter);
}

void UpdateGroundFan(Grubbar& t) {
    if (!GroundSkillGoesOn(t, 1)) return;
    if (FrameStarted(t, 0, 4)) FireFan(t);
}

void UpdateAirFan(Grubbar& t) {
    if (!AirSkillGoesOn(t, kAirLandingFrom)) return;
    GravityAtFrame11(t, 0.4f);
    if (FrameStarted(t, 0, 4)) FireFan(t);
}

void UpdateGroundSplitter(Grubbar& t) {
    if (!GroundSkillGoesOn(t, 1)) return;
    if (FrameStarted(t, 0, 4)) FireSplitter(t);
}

void UpdateAirSplitter(Grubbar& t) {
    if (!AirSkillGoesOn(t, kAirLandingFrom)) return;
    GravityAtFrame11(t, 0.4f);
    if (FrameStarted(t, 0, 4)) FireSplitter(t);
}

// Card 108: the pods' count so far (work value 2) and the laying switch (work counter 1).
float& PodsLaid(Grubbar& t) {
    return t.actionValues[1];
}

void EnterGroundPods(Grubbar& t) {
    EnterGroundShot(t);
    PodsLaid(t) = 0.0f;
}

void EnterAirPods(Grubbar& t) {
    EnterAirShot(t);
    PodsLaid(t) = 0.0f;
}

// One pod a frame along an arc from behind the boss to in front of it: 16 for B, 30 for C.
void LayPod(Grubbar& t) {
    const float n = PodsLaid(t);
    const bool b = IsB(t);
    if (n >= (b ? 16.0f : 30.0f)) return;
    const float a = 80.0f - 9.0f * n;
    const float speed = b ? SinDeg(12.0f * n) * 16.0f + 2.0f : SinDeg(10.0f * n) * 20.0f + 2.0f;
    const float x = t.x + t.facing * (CosDeg(-a) * 100.0f + 5.0f * n - 85.0f);
    const float y = t.y + 120.0f + SinDeg(-a) * 40.0f;
    Spawn(t, kObjectPod, x, y, kLayerFront, {a, speed, 0.0f, n});
    PodsLaid(t) = n + 1.0f;
}

void RunPods(Grubbar& t) {
    if (FrameStarted(t, 0, 3)) {
        PaySkill(t);
        t.PlayCharacterSound(kSoundFan);
        t.actionCounters[0] = 1;
    }
    if (t.actionCounters[0] == 1) LayPod(t);
}

void UpdateGroundPods(Grubbar& t) {
    if (!GroundSkillGoesOn(t, 1)) return;
    RunPods(t);
}

// In the air the boss drifts on what is left of its motion; landing in part 0 it stops
// laying pods and stands up in part 1; running on into part 1 it falls.
void UpdateAirPods(Grubbar& t) {
    t.skillSlot = SkillCardIndex(t.action);
    if (t.part == 1) {
        if (t.FollowFloor()) return;
    } else if (t.part == 0 && t.IsLanding()) {
        t.StopMotion();
        PutOnFloor(t);
        t.NextPart();
        t.actionCounters[0] = 0;
        return;
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    GravityAtFrame11(t, 0.5f);
    RunPods(t);
}

constexpr Grubbar::Entry kGrubbarShotSkills[] = {
    {500, 501, EnterGroundShot, UpdateGroundFan},      {502, 503, EnterAirShot, UpdateAirFan},
    {505, 506, EnterGroundShot, UpdateGroundSplitter}, {507, 508, EnterAirShot, UpdateAirSplitter},
    {510, 511, EnterGroundPods, UpdateGroundPods},     {512, 513, EnterAirPods, UpdateAirPods},
};

}  // namespace grubbar_skills_shots_local
using namespace grubbar_skills_shots_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> ShotSkillActions() {
    return kGrubbarShotSkills;
}

}  // namespace grubbar
