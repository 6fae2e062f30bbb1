// Cradda's bubble guard (skill card 101): a bubble forms at its hand, then a larger bubble
// round it that strikes again every 8 frames (520 standing, 522 crouched; 520 from the run
// starts at its lead-in, part 6).
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot1_local {

using namespace cradda;

constexpr std::int8_t kSkillIndex = 1;
constexpr std::int16_t kStanding = 520;

float BubblePart(const Cradda& t) {
    const int level = t.effectiveSkillLevels[kSkillIndex];
    return level == 0 ? 3.0f : level <= 2 ? 6.0f : 9.0f;
}

void EnterBubbleGuard(Cradda& t) {
    t.holdFlag() = 0;
    t.skillSlot = kSkillIndex;
    t.StopMotion();
}

void UpdateBubbleGuard(Cradda& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kSkillIndex;
    if (t.part == 1 && t.partTicks >= (t.action == kStanding ? 6 : 2)) {
        t.NextPart();
        return;
    }
    if (t.part == 3) {
        ReArmEvery(t, t.actionCounter(), 8);
        if (t.partTicks >= 36) {
            t.NextPart();
            return;
        }
    }
    if (t.part == 4 && t.partTicks >= 15) {
        t.NextPart();
        return;
    }
    // The lead-in (part 6) goes on into the bubble; the bubble's end stands or crouches.
    if (t.StepAnimation()) {
        t.GotoPart(2);
        return;
    }
    if (PartStarted(t, 6)) {
        t.SetAction(t.action == kStanding ? kStand : kCrouch);
        return;
    }
    if (FrameStarted(t, 2, 1)) {
        fighter_kit::Spawn(t, kObjectBubble, HandX(t), HandY(t), kLayerFront, {0.0f, 0.0f, 12.0f});
        fighter_kit::Effect(t, kEffectBubbleFlash, HandX(t), HandY(t));
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kSoundBubble);
        PaySkill(t);
        fighter_kit::Spawn(t, kObjectBubble, t.x, HandY(t), kLayerFront,
                           {0.0f, 0.0f, BubblePart(t)});
    }
}

constexpr Cradda::Entry kCraddaSkillsSlot1[] = {
    {520, 520, EnterBubbleGuard, UpdateBubbleGuard},
    {522, 522, EnterBubbleGuard, UpdateBubbleGuard},
};

}  // namespace cradda_skills_slot1_local
using namespace cradda_skills_slot1_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot1Actions() {
    return kCraddaSkillsSlot1;
}

}  // namespace cradda
