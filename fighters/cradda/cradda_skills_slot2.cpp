// Cradda's diving stomp (skill slot 2, card 102): out of the run (540 B, 541 C) a leap that
// comes down in an impact splash 820, then a slide; in the air (542 B, 543 C) a hop up and a
// dive, the splash only when the dive itself lands. Higher levels make the splash bigger and
// the air form's wind-up shorter.
#include "battle/stage_services.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot2_local {

using namespace cradda;

constexpr std::int8_t kSkillIndex = 2;
constexpr int kLeapSound = 40;
constexpr int kImpactSound = 41;
constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillGauge = 50;
constexpr float kSlide = 10.0f;
constexpr float kShake = 8.0f;

int Level(const Cradda& t) {
    return t.effectiveSkillLevels[kSkillIndex];
}

// The impact's part by level: 0 at level 0, 6 at levels 1-2, 5 at levels 3-4.
float ImpactPart(const Cradda& t) {
    const int level = Level(t);
    return level == 0 ? 0.0f : level <= 2 ? 6.0f : 5.0f;
}

void Impact(Cradda& t) {
    fighter_kit::Spawn(t, kObjectImpactSplash, t.x, t.y, kLayerBack, {0.0f, 0.0f, ImpactPart(t)});
    t.PlayCharacterSound(kImpactSound);
    ShakeCamera(kShake);
}

void Leap(Cradda& t, float ahead, float up) {
    t.PlayCharacterSound(kLeapSound);
    t.GainCardGauge(kSkillGauge);
    t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
    t.vx = ahead;
    t.vy = up;
    t.gravity = 0.75f;
}

// On the floor, stopped, in `part`.
void Touchdown(Cradda& t, std::int16_t part) {
    t.hitResult = 1;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    t.GotoPart(part);
}

void EnterStomp(Cradda& t) {
    t.skillSlot = kSkillIndex;
    t.hitResult = 0;
    t.hitsLeft = 1;
    if (t.action <= 541) t.StopMotion();
    t.holdFlag() = 1;
}

void UpdateGroundStomp(Cradda& t) {
    if (t.part == 1 || t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Touchdown(t, 3);
            Impact(t);
            return;
        }
    } else if (t.part == 4) {
        fighter_kit::PutOnFloor(t);
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kSkillIndex;
    if (StepStandsOrFalls(t, 3)) return;
    if (PartStarted(t, 1)) Leap(t, t.action == 540 ? 10.0f : 15.0f, 7.5f);
    if (PartStarted(t, 4)) t.vx = kSlide;
    if (PartStarted(t, 5)) t.StopMotion();
}

void UpdateAirStomp(Cradda& t) {
    if (t.part == 0 || t.part == 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            // Landing before the dive (still in the hop) makes no splash.
            const bool dived = t.part == 1;
            Touchdown(t, dived ? 2 : 5);
            if (dived) Impact(t);
            return;
        }
    } else if (t.part == 3) {
        fighter_kit::PutOnFloor(t);
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kSkillIndex;
    // From level 1 the hop's frame 1 ends after its fourth tick: the next frame in place of
    // the animation step, so that frame 2's leap still comes on its first tick.
    if (t.part == 0 && t.frame == 1 && t.frameTimer >= 3 && Level(t) >= 1) {
        t.NextFrame();
    } else if (StepEndsIn(t, kStand)) {
        return;
    }
    if (PartStarted(t, 2) && !t.IsOnGround()) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 2)) Leap(t, t.action == 542 ? 7.5f : 12.5f, 5.0f);
    if (PartStarted(t, 3)) t.vx = kSlide;
    if (PartStarted(t, 4)) t.StopMotion();
    if (PartStarted(t, 5)) t.SetAction(kStand);
}

constexpr Cradda::Entry kCraddaSkillsSlot2[] = {
    {540, 541, EnterStomp, UpdateGroundStomp},
    {542, 543, EnterStomp, UpdateAirStomp},
};

}  // namespace cradda_skills_slot2_local
using namespace cradda_skills_slot2_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot2Actions() {
    return kCraddaSkillsSlot2;
}

}  // namespace cradda
