// Wirrac's two skill actions that no command, card or program of this module starts: the
// air strike 567 of the 565 family (card 107), a held cast that throws a pair of bolts 824
// and falls, and the stepping volley 599, a row of shots 807 with sparks 801 stepping away
// from the fighter. Their programs stand ready for whatever sets them.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_skills_unstarted_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kStrikeSkillIndex = 7;
constexpr std::int16_t kLandingPart = 5;
constexpr int kVolleyShots = 11;

// Falling onto the floor in parts 0-4: on the floor, stopped, air moves back, part 5. True
// when it landed.
bool AirStrikeLanded(Wirrac& t) {
    t.vy -= t.gravity;
    if (t.part >= kLandingPart || !t.IsLanding()) return false;
    t.GotoPart(kLandingPart);
    t.airActionCount = 0;
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

// Part 1 holds at least 10 ticks while the button is held, 25 at most.
bool HoldEnds(Wirrac& t) {
    if (t.part != 1 || t.partTicks < 10) return false;
    if (t.holdFlag() && t.partTicks < 25) return false;
    t.NextPart();
    return true;
}

void UpdateAirStrike(Wirrac& t) {
    if (t.part == kLandingPart && t.FollowFloor()) return;
    t.skillSlot = kStrikeSkillIndex;
    if (t.part <= 1) ReleaseClearsHold(t, kWirracButtonC);
    if (t.part != kLandingPart && AirStrikeLanded(t)) return;
    if (HoldEnds(t) || HoldReached(t, 3, 40)) return;
    if (StepEnds(t, kStand)) return;
    if (FallIfAirborneAt(t, kLandingPart)) return;
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectBolt, t.x - 48.0f * t.facing, t.y + 104.0f, kLayerFront,
              {0.0f, 0.0f, 4.0f});
    }
    if (FrameStarted(t, 2, 2)) {
        PlayCommonSound(kSoundStrike);
        t.hitResult = 1;
        PayShot(t, 200, 60, 50);
        Spawn(t, kObjectBolt, t.x + 48.0f * t.facing, t.y + 104.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

void EnterVolley(Wirrac& t) {
    t.StopMotion();
    t.hitResult = 1;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
}

// One step of the volley: a shot 807 and a spark 801 20 further out than the last.
void VolleyShot(Wirrac& t) {
    const std::int16_t step = t.actionCounter();
    const float x = t.x + static_cast<float>((step + 1) * 20) * t.facing;
    const auto spread = static_cast<float>(RandomU32() % 35);
    const auto speed = static_cast<float>(RandomU32() % 5);
    Spawn(t, kObjectVolleyShot, x, t.y, kLayerFront, {-20.0f - spread, 10.0f + speed, 0.0f});
    const auto spin = static_cast<float>(RandomU32() % 360);
    Spawn(t, kObjectRingBullet, x, t.y, kLayerFront, {spin, 0.0f, 1.0f});
    if (step == 1) {
        t.PlayCharacterSound(kSoundBullet);
        t.ConsumeSpirit(200, 120);
    }
    ++t.actionCounter();
}

void UpdateVolley(Wirrac& t) {
    if (t.FollowFloor()) return;
    const std::int16_t step = t.actionCounter();
    if (step >= 1 && step <= kVolleyShots && t.frame < 7) VolleyShot(t);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) t.actionCounter() = 1;
}

constexpr Wirrac::Entry kWirracUnstartedSkills[] = {
    {567, 567, nullptr, UpdateAirStrike},
    {599, 599, EnterVolley, UpdateVolley},
};

}  // namespace wirrac_skills_unstarted_local
using namespace wirrac_skills_unstarted_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> UnstartedSkillActions() {
    return kWirracUnstartedSkills;
}

}  // namespace wirrac
