// The skills of the third and fourth slots, whose objects stand on the stage and keep the
// slot cooling down while they live: the hand beam with its lunge (540-543), the beam column
// (545-548), the weight column (550-553), the orb column (560-563), the rushing pillar
// (565, 566) and the lurking geyser (570, 571).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_skill_steps.h"

namespace {
namespace heltor_skills_slot34 {

using namespace heltor;
using namespace fighter_kit;

constexpr std::int16_t kObjectHandBeam = 820;
constexpr std::int16_t kObjectBeamColumn = 821;
constexpr std::int16_t kObjectWeightColumn = 822;
constexpr std::int16_t kObjectOrbColumn = 825;
constexpr std::int16_t kObjectRushingPillar = 826;
constexpr std::int16_t kObjectLurkingGeyser = 827;
constexpr int kVoiceColumn = 40;
constexpr int kVoiceLunge = 41;
constexpr int kVoiceSummon = 50;
constexpr std::int32_t kEffectLunge = 127;
constexpr float kFallGravity = 0.5f;

// Ground forms stop; air forms hang without gravity, keeping `airKept` of their speed.
void EnterCast(Heltor& t, float airKept) {
    const float vx = t.vx;
    const float vy = t.vy;
    EnterSkillFrame(t, SkillCardIndex(t.action), SkillMotion::kStop);
    if (IsAirForm(t.action)) {
        t.vx = vx * airKept;
        t.vy = vy * airKept;
    }
}

// --- 540-543: the beam at the hand on frame 3, the lunge on frame 7 (B) or 9 (C).

void EnterLunge(Heltor& t) {
    EnterCast(t, 0.1f);
    t.hitsLeft = 1;
}

constexpr std::int16_t kLungeFallPart = 3;
constexpr std::int16_t kLungeLandingPart = 4;

// The air forms fall in parts 2 and 3 and land in part 4 with their speed along kept.
bool LungeLanded(Heltor& t) {
    if (t.part == 2 || t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(kLungeLandingPart);
            t.vy = 0.0f;
            t.gravity = 0.0f;
            return true;
        }
    }
    if (t.part == kLungeLandingPart) t.vx = std::max(0.0f, t.vx - 0.5f);
    return false;
}

void UpdateLunge(Heltor& t) {
    const bool air = IsAirForm(t.action);
    const bool c = IsCForm(t.action);
    BeginSkill(t, !air);
    if (air && LungeLanded(t)) return;
    if (StepSkillEnds(t)) return;
    // The fall of an air form whose animation ran on: with no floor below at part 3, and
    // always at part 4 (reached in the air, it has no landing of its own).
    if (air &&
        ((PartStarted(t, kLungeFallPart) && t.noFloor) || PartStarted(t, kLungeLandingPart))) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        t.PlayCharacterSound(kVoiceColumn);
        const SkillPoint hand = AtHand(t);
        SpawnSkillObject(t, kObjectHandBeam, hand.x, hand.y, kLayerBack,
                         {0.0f, 0.0f, c ? 4.0f : 0.0f});
    }
    if (FrameStarted(t, 0, c ? 9 : 7)) {
        t.PlayCharacterSound(kVoiceLunge);
        GainSkillCardGauge(t);
        SpendSkillSpirit(t);
        Effect(t, kEffectLunge, t.x, t.y, t.facing, kLayerBack);
        t.vx = c ? 20.0f : 12.5f;
        if (air) t.vy = 0.0f;
    }
    if (t.part == 1 && t.partTicks >= (c ? 30 : 20)) {
        t.NextPart();
        if (air) {
            t.gravity = kFallGravity;
        } else {
            t.vx *= 0.5f;
        }
    }
    if (t.part == 2) t.vx = std::max(0.0f, t.vx - (air ? 0.25f : 0.5f));
}

// --- 545-548: the beam column behind the fighter on frame 4.

void EnterBeamColumn(Heltor& t) {
    EnterCast(t, 0.2f);
    t.holdFlag() = 0;
}

constexpr std::int16_t kBeamColumnLandingPart = 4;

void UpdateBeamColumn(Heltor& t) {
    const bool air = IsAirForm(t.action);
    BeginSkill(t, !air);
    if (air && AirSkillLanded(t, kBeamColumnLandingPart)) return;
    if (StepSkillEnds(t, air ? kBeamColumnLandingPart : -1)) return;
    if (air && FrameStarted(t, 3, 2)) t.gravity = kFallGravity;
    if (!FrameStarted(t, 0, 4)) return;
    t.PlayCharacterSound(kVoiceColumn);
    t.hitResult = 1;
    PaySkill(t);
    float y = t.y + 35.0f;
    if (t.action == 546) y = t.y + 235.0f;
    if (t.action == 548) y = t.GetFloorHeight() + 35.0f;
    SpawnSkillObject(t, kObjectBeamColumn, t.x - 50.0f * t.facing, y, kLayerBack,
                     {0.0f, 0.0f, 3.0f});
}

// --- 550-553: the weight column above the fighter on frame 1.

void EnterWeightColumn(Heltor& t) {
    EnterCast(t, 0.0f);  // every form stops, in the air until its fall begins
    t.holdFlag() = 0;
}

constexpr std::int16_t kWeightColumnLandingPart = 1;

void UpdateWeightColumn(Heltor& t) {
    const bool air = IsAirForm(t.action);
    BeginSkill(t, !air);
    if (air && AirSkillLanded(t, kWeightColumnLandingPart)) return;
    if (StepSkillEnds(t, air ? kWeightColumnLandingPart : -1)) return;
    if (air && FrameStarted(t, 0, t.action == 552 ? 9 : 12)) t.gravity = kFallGravity;
    if (!FrameStarted(t, 0, 1)) return;
    t.PlayCharacterSound(kVoiceColumn);
    t.hitResult = 1;
    PaySkill(t);
    SpawnSkillObject(t, kObjectWeightColumn, t.x, t.y + 120.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
}

// --- 560-563: the orb column ahead of the fighter on frame 4.

void EnterOrbColumn(Heltor& t) {
    EnterCast(t, 0.2f);
    t.holdFlag() = 1;
}

constexpr std::int16_t kOrbColumnLandingPart = 3;

void UpdateOrbColumn(Heltor& t) {
    const bool air = IsAirForm(t.action);
    BeginSkill(t, !air);
    if (air && AirSkillLanded(t, kOrbColumnLandingPart)) return;
    if (StepSkillEnds(t, air ? kOrbColumnLandingPart : -1)) return;
    if (air && FrameStarted(t, 2, 2)) t.gravity = kFallGravity;
    if (!FrameStarted(t, 0, 4)) return;
    t.PlayCharacterSound(kVoiceSummon);
    PaySkill(t);
    float ahead = 150.0f;
    float up = 0.0f;
    if (t.action == 561) {
        ahead = 350.0f;
        up = 100.0f;
    } else if (t.action == 563) {
        ahead = 350.0f;
        up = -100.0f;
    }
    SpawnSkillObject(t, kObjectOrbColumn, t.x + ahead * t.facing, t.y + up, kLayerFront,
                     {0.0f, 0.0f, 0.0f});
}

// --- 565, 566: the rushing pillar on frame 4; the recovery (part 2) shortens with level.

void EnterOnceStopped(Heltor& t) {
    EnterCast(t, 0.0f);
    t.holdFlag() = 1;
}

void UpdateRushingPillar(Heltor& t) {
    BeginSkill(t, true);
    if (StepSkillEnds(t)) return;
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kVoiceSummon);
        PaySkill(t);
        SpawnSkillObject(t, kObjectRushingPillar, t.x + 100.0f * t.facing, t.y, kLayerFront,
                         {0.0f, IsCForm(t.action) ? 20.0f : 10.0f, 0.0f});
    }
    const int level = RunningSkillLevel(t);
    if ((level >= 4 && PartStarted(t, 2)) || (level >= 2 && level <= 3 && FrameStarted(t, 2, 2))) {
        t.NextPart();
    }
}

// --- 570, 571: the lurking geyser on frame 4, waiting longer and leaping higher by level.

void UpdateLurkingGeyser(Heltor& t) {
    BeginSkill(t, true);
    if (StepSkillEnds(t)) return;
    if (!FrameStarted(t, 0, 4)) return;
    t.PlayCharacterSound(kVoiceSummon);
    PaySkill(t);
    const float level = static_cast<float>(RunningSkillLevel(t));
    const bool c = IsCForm(t.action);
    const float wait = c ? 120.0f + 30.0f * level : 240.0f + 60.0f * level;
    const float speed = (c ? 25.0f : 17.5f) + 2.5f * level;
    SpawnSkillObject(t, kObjectLurkingGeyser, t.x + 100.0f * t.facing, t.y, kLayerFront,
                     {wait, speed, 0.0f});
}

constexpr Heltor::Entry kSkillSlot34Entries[] = {
    {540, 543, EnterLunge, UpdateLunge},
    {545, 548, EnterBeamColumn, UpdateBeamColumn},
    {550, 553, EnterWeightColumn, UpdateWeightColumn},
    {560, 563, EnterOrbColumn, UpdateOrbColumn},
    {565, 566, EnterOnceStopped, UpdateRushingPillar},
    {570, 571, EnterOnceStopped, UpdateLurkingGeyser},
};

}  // namespace heltor_skills_slot34
}  // namespace

namespace heltor {

std::span<const Heltor::Entry> SkillSlot34Actions() {
    return heltor_skills_slot34::kSkillSlot34Entries;
}

}  // namespace heltor
