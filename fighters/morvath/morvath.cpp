#include "fighters/morvath/morvath.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_local {

using namespace morvath;

constexpr std::int16_t kBodyPivotY = 103;
constexpr float kShadowBelowFeet = -6.0f;
// The armour takes 0.9 of the damage at level 0, 0.1 less a level.
constexpr float kArmourFactor = 0.9f;
constexpr float kArmourFactorPerLevel = 0.1f;
// The armour's yellow glow: 8 degrees a frame through a cosine swell of 0 to 254.
constexpr float kGlowStep = 8.0f;
constexpr float kGlowHalf = 127.0f;
constexpr std::int32_t kTintMaskMode = 3;
constexpr std::int32_t kGreyMode = 1;
// The push loses 0.4 a frame at level 0, 0.05 less a level.
constexpr float kPushDecay = 0.4f;
constexpr float kPushDecayPerLevel = 0.05f;
constexpr std::int16_t kFirstSpell = 600;
constexpr std::int16_t kLastSpell = 689;
constexpr std::int16_t kCardBlockSpell = 605;

bool CardTintRuns(const CharacterEx& t) {
    return t.steadyTimer != 0 || t.superModeTimer != 0;
}

bool EitherKnockedOut(const CharacterEx& t) {
    return t.hp <= 0 || (t.target && t.target->hp <= 0);
}

}  // namespace morvath_local
using namespace morvath_local;
}  // namespace

void Morvath::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    noCardGainTimer = 0;
    object825Cooldown = 0;
    object817Count = 0;
    skillArmorTimer = 0;
    noCardGainTimer2 = 0;
    pushAwaySpeed = 0.0f;
    CharacterEx::ResetForRound();
    skillLevels[kSkillSlots - 1] = 0;
}

// Runs before the hold test, so the timers also run during hit-stop and a freeze.
void Morvath::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    StepSkillArmour();
    StepCardGainBlocks();
    StepPushAway();
    if (object825Cooldown > 0) --object825Cooldown;
    StartGuardSpark(*this, kGuardSparkPlacement);
    StepOrbRingSpray(*this);
}

// While the armour runs hits do not stagger and hurt less, and the fighter glows yellow;
// any damage taken since the skill started ends it.
void Morvath::StepSkillArmour() {
    if (skillArmorTimer > 0) {
        --skillArmorTimer;
        staggerFactor = 0.0f;
        defenseFactor *=
            kArmourFactor - kArmourFactorPerLevel * effectiveSkillLevels[kArmourSkillIndex];
        if (!CardTintRuns(*this) && colorMode != kGreyMode) {
            if (colorMode == 0) colorMode = kTintMaskMode;
            moduleValue += kGlowStep;
            const auto glow = static_cast<std::uint8_t>(
                static_cast<int>(kGlowHalf - kGlowHalf * CosDeg(moduleValue)));
            object_kit::SetTint(*this, glow, glow, 0);
        }
        if (damageTaken > 0) skillArmorTimer = 0;
    }
    if (skillArmorTimer == 0 && !CardTintRuns(*this) && colorMode != 0 && colorMode != kGreyMode) {
        colorMode = 0;
    }
}

void Morvath::StepCardGainBlocks() {
    if (noCardGainTimer2 > 0) {
        --noCardGainTimer2;
        cardGainFactor = 0.0f;
    }
    if (EitherKnockedOut(*this)) noCardGainTimer2 = 0;
    if (noCardGainTimer > 0) {
        --noCardGainTimer;
        cardGainFactor = 0.0f;
    }
    const bool otherSpell =
        action >= kFirstSpell && action <= kLastSpell && (action != kCardBlockSpell || part == 0);
    if (otherSpell || EitherKnockedOut(*this)) noCardGainTimer = 0;
}

// The opponent slides away from Morvath whichever way it faces.
void Morvath::StepPushAway() {
    if (pushAwaySpeed <= 0.0f) return;
    pushAwaySpeed -= kPushDecay - kPushDecayPerLevel * effectiveSkillLevels[kPushSkillIndex];
    pushAwaySpeed = std::max(pushAwaySpeed, 0.0f);
    const bool facesAway = target && ((x < target->x && target->facing == 1) ||
                                      (x > target->x && target->facing == -1));
    pushVelocity = facesAway ? pushAwaySpeed : -pushAwaySpeed;
}

void Morvath::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Morvath::ActionTable& Morvath::Actions() {
    using namespace morvath;
    static const ActionTable table{MovementActions(),    NormalAttackActions(), NormalShotActions(),
                                   NormalThrowActions(), SkillSlot0Actions(),   SkillSlot1Actions(),
                                   SkillSlot2Actions(),  SkillSlot3Actions(),   SkillSlot4Actions(),
                                   StrikeSpellActions(), GuardSpellActions(),   FieldSpellActions(),
                                   WaveSpellActions(),   SystemCardActions(),   StoryActions(),
                                   StoryMoveActions(),   StoryAttackActions()};
    return table;
}
