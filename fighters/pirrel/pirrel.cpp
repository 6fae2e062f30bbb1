/*
 * Runs what the fighter keeps up on every frame beside its current action: mirror images, stealth,
 * guard effects, the aura and the resulting transparency. RunFrameDuties calls these in a fixed
 * order, because stealth and the dash settle visibility before it is multiplied into the alpha.
 * Mirror and stealth each have a spell timer and a weaker hold, and the timer takes precedence
 * while it runs. ResetForRound clears this state, and Actions joins the action lists into one
 * table.
 */
#include "fighters/pirrel/pirrel.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_story.h"

namespace {

using namespace pirrel;

// The first spell action and the first after them (the card actions 690 and up).
constexpr std::int16_t kFirstSpell = 600;
constexpr std::int16_t kAfterSpells = 690;
constexpr std::int16_t kMirrorSpell = 610;
constexpr std::int16_t kStealthSpell = 611;
// The dash fades the fighter in this part.
constexpr std::int16_t kDashFadePart = 2;

// A spell other than `own` cuts a running mirror or stealth period; `own` counts as running
// once it is past its first frame.
bool OtherSpellRuns(const Pirrel& t, std::int16_t own) {
    if (t.action < kFirstSpell || t.action >= kAfterSpells) return false;
    // For the spell's own action only part 0, frame 0 counts as another spell. Casting 610 again
    // thus ends the earlier mirror period on its opening frame, while a timer set later in the
    // cast is left running.
    return t.action != own || (t.part == 0 && t.frame == 0);
}

// The attack and defence factors of aura levels 1-4.
struct AuraFactors {
    float attack;
    float defence;
};
// Indexed by level minus one, so level 4 multiplies attack by 1.35 and defence by 0.7.
constexpr AuraFactors kAuraFactors[kMaxAuraLevel] = {
    {1.05f, 0.95f}, {1.125f, 0.875f}, {1.25f, 0.8f}, {1.35f, 0.7f}};

}  // namespace

void Pirrel::ResetForRound() {
    shadowOffset = -6.0f;
    alphaLevel = kFullAlpha;
    visibility = 1.0f;
    auraLevel = 0;
    auraTicks = 0;
    spreadAngle = 0.0f;
    stealthHold = 0;
    mirrorHold = 0;
    mirrorOffset = kMirrorOffset;
    mirrorCount = 0;
    mirrorTimer = 0;
    stealthTimer = 0;
    airSkillLock = 0;
    CharacterEx::ResetForRound();
}

// Writes the alpha at once as well, so the fighter is fully visible without waiting for the next
// RunFrameDuties.
void Pirrel::ResetAlpha() {
    alphaLevel = kFullAlpha;
    visibility = 1.0f;
    object_kit::SetAlpha(*this, kFullAlpha);
}

void Pirrel::RunFrameDuties() {
    // Being at floor height isn't enough: a frame flagged as airborne keeps the lock even there.
    if (GetFloorHeight() >= y && !TestFrameFlags(frame_flag::kAirborne)) airSkillLock = 0;
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    if (hp <= 0) {
        mirrorTimer = 0;
        stealthTimer = 0;
    }
    UpdateMirrorImages();
    UpdateStealth();
    // This comes after UpdateStealth, which may have just raised visibility by a step, so the
    // dash's fade has the last word.
    if (action == kForwardDash && part == kDashFadePart && visibility >= 0.0f) {
        visibility = std::max(0.0f, visibility - kDashFade);
    }
    StartGuardEffects();
    UpdateAura();
    if (hp > 0) {
        // The two factors multiply: an alphaLevel of 200 at visibility 0.5 gives 100. With no hp
        // left the alpha is no longer written here.
        object_kit::SetAlpha(
            *this, static_cast<std::int32_t>(static_cast<float>(alphaLevel) * visibility));
        // Comparing before adding keeps the climb from passing kFullAlpha.
        alphaLevel = alphaLevel > kFullAlpha - kAlphaClimb
                         ? kFullAlpha
                         : static_cast<std::int16_t>(alphaLevel + kAlphaClimb);
    }
}

void Pirrel::SpawnMirrorImage(float offset) {
    fighter_kit::Spawn(*this, kObjectMirrorImage, x, y, kLayerFront, {0.0f, offset, 0.0f});
}

// Both images on the timer's first frame; with only the hold, the one behind needs the
// mirror field's level.
void Pirrel::UpdateMirrorImages() {
    if (mirrorTimer > 0) {
        cardGainFactor = 0.0f;
        if (Unfrozen()) --mirrorTimer;
        if (OtherSpellRuns(*this, kMirrorSpell)) mirrorTimer = 0;
        // mirrorCount is the number of images made so far. These are separate tests, so both
        // images appear on one frame; if the hold had already made the first, only the second is
        // added.
        if (mirrorCount == 0) {
            mirrorCount = 1;
            SpawnMirrorImage(mirrorOffset);
        }
        if (mirrorCount == 1) {
            mirrorCount = 2;
            SpawnMirrorImage(-mirrorOffset);
        }
        return;
    }
    mirrorTimer = 0;
    if (mirrorHold <= 0) {
        // Clearing the count when both periods are over lets the next one create its images again.
        mirrorCount = 0;
        return;
    }
    if (Unfrozen()) --mirrorHold;
    if (mirrorCount == 0) {
        mirrorCount = 1;
        SpawnMirrorImage(mirrorOffset);
    } else if (mirrorCount == 1 && effectiveSkillLevels[kMirrorFieldIndex] >= kBothImagesLevel) {
        mirrorCount = 2;
        SpawnMirrorImage(-mirrorOffset);
    }
}

// Stealth keeps projectiles off and fades the fighter out (to half while it attacks, guards
// or is hit); without it the fighter fades back in.
void Pirrel::UpdateStealth() {
    if (stealthTimer > 0) {
        cardGainFactor = 0.0f;
        ++projectileInvulTimer;
        if (Unfrozen()) --stealthTimer;
        if (OtherSpellRuns(*this, kStealthSpell)) stealthTimer = 0;
    } else if (stealthHold > 0) {
        ++projectileInvulTimer;
        if (Unfrozen()) --stealthHold;
    } else {
        if (visibility < 1.0f) visibility = std::min(1.0f, visibility + kVisibilityStep);
        return;
    }
    // Visibility moves one step a frame towards its goal: zero when undisturbed, otherwise
    // kVisibilityUnderAttack from either side. The min and max stop it at the goal, so it doesn't
    // swing around it.
    if (!IsInHitStun() && action < 300 && !IsGuarding()) {
        visibility = std::max(0.0f, visibility - kVisibilityStep);
    } else if (visibility < kVisibilityUnderAttack) {
        visibility = std::min(kVisibilityUnderAttack, visibility + kVisibilityStep);
    } else {
        visibility = std::max(kVisibilityUnderAttack, visibility - kVisibilityStep);
    }
}

// One pair of guard effects while a guard lasts; the first frees the flag when it ends.
void Pirrel::StartGuardEffects() {
    if (!IsGuardAction(action) || guardSparkFlag()) return;
    guardSparkFlag() = 1;
    const GuardSparkPlacement::Offset at = GuardSparkOffset(kGuardEffectPlacement, action);
    constexpr float kSecondAhead = 40.0f;
    fighter_kit::Spawn(*this, kObjectGuardEffect, x + at.ahead * facing, y + at.up, kLayerFront,
                       {0.0f, 0.0f, 0.0f});
    fighter_kit::Spawn(*this, kObjectGuardEffect, x + (at.ahead + kSecondAhead) * facing, y + at.up,
                       kLayerFront, {0.0f, 1.0f, 0.0f});
}

void Pirrel::UpdateAura() {
    if (auraLevel == 0) {
        auraTicks = 0;
        return;
    }
    // The clamp keeps the index below inside the four rows.
    auraLevel = std::min(auraLevel, kMaxAuraLevel);
    const AuraFactors& factors = kAuraFactors[auraLevel - 1];
    attackFactor *= factors.attack;
    defenseFactor *= factors.defence;
    constexpr float kAuraGlowPart = 4.0f;
    constexpr float kAuraSparkPart = 5.0f;
    if (auraTicks % 30 == 0) {
        fighter_kit::Spawn(*this, kObjectAura, x, y + 100.0f, kLayerFront,
                           {0.0f, 0.0f, kAuraGlowPart});
    }
    const auto spark = [this] {
        const float dy = static_cast<float>(fighter_kit::RollSigned(100) - 50);
        const float dx = static_cast<float>(fighter_kit::RollSigned(200) - 100);
        fighter_kit::Spawn(*this, kObjectAura, x + dx, y + dy, kLayerFront,
                           {0.0f, 0.0f, kAuraSparkPart});
    };
    // A count of 0 passes both tests, so level 3 and above starts with two sparks at once; they
    // next coincide at tick 360. Level 4 looks like level 3 and differs only in its factors.
    if (auraLevel >= 2 && auraTicks % 45 == 0) spark();
    if (auraLevel >= 3 && auraTicks % 40 == 0) spark();
    ++auraTicks;
}

void Pirrel::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Pirrel::ActionTable& Pirrel::Actions() {
    using namespace pirrel;
    // The table is built on the first call and then shared by every instance.
    static const ActionTable table{
        MovementActions(),   HitReactionActions(), NormalStrikeActions(), NormalVolleyActions(),
        NormalShotActions(), SkillSlot0Actions(),  SkillSlot1Actions(),   SkillSlot2Actions(),
        SkillSlot3Actions(), SpellActions(),       SpellCardActions(),    StoryMoveActions(),
        StoryAttackActions()};
    return table;
}
