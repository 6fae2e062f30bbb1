// Morvath's skills of slot 1. Variant 0 (520, 521): a pillar 815 that erupts from the floor
// under the opponent after a delay (520 no farther than 512 from the fighter; 521 at least
// 512 away, under the opponent when it stands farther). Variant 1 (525-528): a floating orb
// 816 (slow for B, fast for C), the kind that bursts into shots at level 4. Variant 2
// (530-533): a stream of holding shots 817, one every 5 to 3 frames by level.
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot1_local {

using namespace morvath;

constexpr std::int8_t kPillarIndex = 1;
constexpr float kPillarReach = 512.0f;
constexpr float kPillarDelay = 30.0f;
constexpr float kEruptionPart = 4.0f;

void EnterPillar(Morvath& t) {
    t.skillSlot = kPillarIndex;
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    t.hitResult = 1;
}

// Where the pillar rises: 520 at the opponent but no farther than 512, 521 512 away when
// the opponent stands within 512, else at the opponent.
float PillarX(const Morvath& t) {
    const float opponentX = t.target ? t.target->x : t.x;
    const float d = opponentX - t.x;
    if (t.action == 520) {
        if (d >= kPillarReach) return t.x + kPillarReach;
        if (d <= -kPillarReach) return t.x - kPillarReach;
        return opponentX;
    }
    if (d > 0.0f && d <= kPillarReach) return t.x + kPillarReach;
    if (d < 0.0f && d >= -kPillarReach) return t.x - kPillarReach;
    return opponentX;
}

void UpdatePillar(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kPillarIndex;
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        const float floor = t.target ? t.target->GetFloorHeight() : 0.0f;
        fighter_kit::Spawn(t, kObjectPillar, PillarX(t), floor, kLayerFront,
                           {0.0f, kPillarDelay, kEruptionPart});
        Release(t);
    }
}

// Variant 1: the floating orb ------------------------------------------------------------
constexpr std::int8_t kOrbIndex = 6;
constexpr int kSoundOrb = 12;

// The orb's kind: the plain one (part 0), or at level 4 the one that bursts into shots.
float OrbPart(const Morvath& t) {
    return LevelOf(t, kOrbIndex) >= 4 ? 3.0f : 0.0f;
}

void EnterGroundOrb(Morvath& t) {
    t.skillSlot = kOrbIndex;
    t.StopMotion();
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
}

// The air forms keep a fifth of their motion and hang until frame 15.
void EnterAirSkill(Morvath& t, std::int8_t index, float gravity) {
    t.gravity = gravity;
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    t.skillSlot = index;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

void EnterAirOrb(Morvath& t) {
    EnterAirSkill(t, kOrbIndex, 0.0f);
}

void ReleaseOrb(Morvath& t, float ahead, float up, float angle, float speed) {
    Shoot(t, kObjectOrb, ahead, up, angle, speed, OrbPart(t));
    Release(t);
    t.PlayCharacterSound(kSoundOrb);
    t.hitResult = 1;
}

void UpdateGroundOrb(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kOrbIndex;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        ReleaseOrb(t, 62.0f, 118.0f, -10.0f, t.action == 525 ? 5.0f : 13.0f);
    }
}

// The air forms' ending shared by the orb and the stream: falling once part 1 begins, the
// gravity back at frame 15. True when the action changed.
bool AirSkillEnds(Morvath& t) {
    if (fighter_kit::StepEndsIn(t, kStand)) return true;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return true;
    }
    if (FrameStarted(t, 0, 15)) t.gravity = 0.5f;
    return false;
}

void UpdateAirOrb(Morvath& t) {
    if (FallOrLandIn(t, 1)) return;
    t.skillSlot = kOrbIndex;
    if (AirSkillEnds(t)) return;
    if (!FrameStarted(t, 0, 5)) return;
    if (t.action == 527) {
        ReleaseOrb(t, 71.0f, 115.0f, 10.0f, 5.0f);
    } else {
        ReleaseOrb(t, 62.0f, 118.0f, 10.0f, 13.0f);
    }
}

// Variant 2: the holding shots -------------------------------------------------------------
constexpr std::int8_t kHoldingIndex = 11;
constexpr int kSoundHolding = 2;

void EnterGroundStream(Morvath& t) {
    EnterGroundOrb(t);
    t.skillSlot = kHoldingIndex;
}

void EnterAirStream(Morvath& t) {
    EnterAirSkill(t, kHoldingIndex, 0.025f);
}

// One shot every N frames from the frame after the release until the animation passes frame
// 12; N is 5, 4 at level 2 and 3 from level 3.
void HoldingStream(Morvath& t, float ahead, float up) {
    if (t.actionCounters[0] <= 0 || t.frame > 12) return;
    const int level = LevelOf(t, kHoldingIndex);
    const int every = level < 2 ? 5 : (level == 2 ? 4 : 3);
    if (t.actionCounters[0] % every == 1) {
        const bool b = t.action == 530 || t.action == 532;
        const float angle = static_cast<float>(RandomInt(15)) + (b ? 10.0f : -10.0f);
        const float speed = static_cast<float>(RandomInt(3) + 12 + level);
        fighter_kit::SpawnAt(t, kObjectHolding, ahead, up,
                             {angle, speed, 0.0f, 10.0f * static_cast<float>(level) + 50.0f});
        t.PlayCharacterSound(kSoundHolding);
    }
    ++t.actionCounters[0];
}

void StartHoldingStream(Morvath& t) {
    Release(t);
    t.hitResult = 1;
    t.actionCounters[0] = 1;
}

void UpdateGroundStream(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kHoldingIndex;
    HoldingStream(t, 62.0f, 118.0f);
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) StartHoldingStream(t);
}

void UpdateAirStream(Morvath& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            fighter_kit::PutOnFloor(t);
            t.NextPart();
            return;
        }
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kHoldingIndex;
    if (t.part == 0) HoldingStream(t, 71.0f, 115.0f);
    if (AirSkillEnds(t)) return;
    if (FrameStarted(t, 0, 5)) StartHoldingStream(t);
}

constexpr Morvath::Entry kSkillsSlot1Entries[] = {
    {520, 521, EnterPillar, UpdatePillar},       {525, 526, EnterGroundOrb, UpdateGroundOrb},
    {527, 528, EnterAirOrb, UpdateAirOrb},       {530, 531, EnterGroundStream, UpdateGroundStream},
    {532, 533, EnterAirStream, UpdateAirStream},
};

}  // namespace morvath_skills_slot1_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot1Actions() {
    return morvath_skills_slot1_local::kSkillsSlot1Entries;
}

}  // namespace morvath
