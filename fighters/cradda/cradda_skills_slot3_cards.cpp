// Cradda's hex spring (skill card 107): a spring 826 set before her that pulses, laying its
// hex on an opponent standing in a pulse and slowing it; tapped (565 B, 566 C) or held for a
// stronger spring, or out of the run (567, 568) a stamp that throws ring drops 820 and sets
// the spring as she leaps off.
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot3_cards_local {

using namespace cradda;

constexpr std::int8_t kSkillIndex = 7;
constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillGauge = 50;

void EnterSpring(Cradda& t) {
    EnterHexSkill(t, kSkillIndex);
}

// Pays and sets the spring at the hand, `strength` the tapped one's 0.75 or the held 1.25,
// a quarter more a level.
void SetSpring(Cradda& t, float strength) {
    t.hitResult = 1;
    t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
    t.GainCardGauge(kSkillGauge);
    const float level = static_cast<float>(t.effectiveSkillLevels[kSkillIndex]);
    fighter_kit::Spawn(t, kObjectHexSpring, HandX(t), HandY(t), kLayerFront,
                       {0.0f, strength + 0.25f * level, 0.0f});
}

void UpdateGroundSpring(Cradda& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kSkillIndex;
    ReleaseClearsHold(t, t.action == 565 ? kButtonB : kButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
        t.NextPart();
        return;
    }
    if (FrameStarted(t, 0, 8)) SetSpring(t, 0.75f);
    if (FrameStarted(t, 1, 5)) SetSpring(t, 1.25f);
}

// The stamp out of the run: ten ring drops 820 about her feet, then the leap off.
void Stamp(Cradda& t) {
    SetSpring(t, 0.75f);
    t.PlayCharacterSound(kSoundSlam);
    ShakeCamera(8.0f);
    for (int i = 0; i < 10; ++i) {
        const float angle = 36.0f * static_cast<float>(i) + static_cast<float>(RandomInt(20));
        const float speed = 15.0f + static_cast<float>(RandomInt(5));
        const std::int8_t layer = SinDeg(angle) >= 0.0f ? kLayerBack : kLayerFront;
        SpawnFacing(t, kObjectImpactSplash, t.x, t.y, t.facing, layer, {angle, speed, 4.0f});
    }
    const bool b = t.action == 567;
    t.vx = b ? 4.0f : 5.0f;
    t.vy = b ? 8.0f : 14.0f;
    t.gravity = 0.5f;
}

void UpdateRunSpring(Cradda& t) {
    if (t.part == 1 || t.part == 2) {
        if (FallInto(t, 3)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kSkillIndex;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) Stamp(t);
}

constexpr Cradda::Entry kCraddaSkillsSlot3Cards[] = {
    {565, 566, EnterSpring, UpdateGroundSpring},
    {567, 568, EnterSpring, UpdateRunSpring},
};

}  // namespace cradda_skills_slot3_cards_local
using namespace cradda_skills_slot3_cards_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot3CardActions() {
    return kCraddaSkillsSlot3Cards;
}

}  // namespace cradda
