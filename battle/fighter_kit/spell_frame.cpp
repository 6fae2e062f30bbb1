/*
 * Declares spell cards and ends the spells' parts and actions. A declaration has two halves,
 * spending the card and announcing it, which can run together in either order or on separate
 * frames. The hold and end helpers return true after they have changed the part or action, so the
 * caller's frame must stop there.
 */
#include "battle/fighter_kit/spell_frame.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/action_steps.h"
#include "battle/floor_table.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"

namespace fighter_kit {

namespace {

constexpr std::int32_t kCardNameFrames = 60;
using common_action::kEffectDeclare;
using common_action::kSoundDeclare;

}  // namespace

// DeclareSpellKeepingForecast repeats the first two calls instead of using this function, so a
// change to how the card is spent belongs in both places.
void SpendSpellCard(CharacterEx& t) {
    t.UseCard(0, 0, kCardNameFrames);
    t.ApplyCardWeather();
    t.AdvanceWeatherForecast();
}

namespace {

void AnnounceAt(CharacterEx& t, WorldPoint at, std::int16_t freeze = kDeclareFreeze) {
    t.FreezeOpponent(freeze);
    PlayCommonSound(kSoundDeclare);
    Effect(t, kEffectDeclare, at.x, at.y);
}

}  // namespace

void AnnounceSpell(CharacterEx& t, DeclarePoint at, std::int16_t freeze) {
    AnnounceAt(t, {t.x + at.ahead * t.facing, t.y + at.up}, freeze);
}

void AnnounceSpellAtHand(CharacterEx& t) {
    AnnounceAt(t, FramePointPosition(t, kEffectPoint));
}

void EnterSpellFrame(CharacterEx& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitResult = kHitStaggered;
    t.StopMotion();
}

void ShowSpellBackdrop(CharacterEx& t, const SpellBackdrop& backdrop) {
    t.ShowSpellBackground(backdrop.picture, backdrop.frames);
}

void DeclareSpell(CharacterEx& t, DeclarePoint at, DeclareOrder order, std::int16_t freeze) {
    if (order == DeclareOrder::kCardFirst) {
        SpendSpellCard(t);
        AnnounceSpell(t, at, freeze);
    } else {
        AnnounceSpell(t, at, freeze);
        SpendSpellCard(t);
    }
}

void DeclareAtHand(CharacterEx& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    // Turns the hand's world position into an offset along the facing, which AnnounceSpell turns
    // back. Facing -1 at x 400 with the hand at 370 gives (370 - 400) * -1 = 30 ahead, and 400 +
    // 30 * -1 is 370 again.
    DeclareSpell(t, {(hand.x - t.x) * t.facing, hand.y - t.y}, DeclareOrder::kFreezeFirst);
}

void DeclareSpellKeepingForecast(CharacterEx& t, DeclarePoint at) {
    AnnounceSpell(t, at);
    t.UseCard(0, 0, kCardNameFrames);
    t.ApplyCardWeather();
}

// With limit 30 this moves on at tick 31, HoldReached at tick 30.
bool HoldExceeded(CharacterEx& t, int part, std::int32_t limit) {
    if (t.part != part || t.partTicks <= limit) return false;
    t.NextPart();
    return true;
}

bool HoldReached(CharacterEx& t, int part, std::int32_t limit) {
    if (t.part != part || t.partTicks < limit) return false;
    t.NextPart();
    return true;
}

void EndSpell(CharacterEx& t, const SpellBackdrop& backdrop, std::int16_t linger) {
    t.SetAction(common_action::kStand);
    // The linger replaces the backdrop's own frame count; at 0 or below the backdrop is simply not
    // renewed here.
    if (linger > 0) t.ShowSpellBackground(backdrop.picture, linger);
}

bool StepEndsSpell(CharacterEx& t) {
    if (!t.StepAnimation()) return false;
    t.SetAction(common_action::kStand);
    return true;
}

bool FallIfAirborneAt(CharacterEx& t, int part) {
    // Tested only as the part starts, so later ticks of it never trigger the fall. A fighter
    // exactly at floor height counts as landed.
    if (!PartStarted(t, part) || FloorHeightAt(t.x) >= t.y) return false;
    t.SetAction(common_action::kFall);
    return true;
}

}  // namespace fighter_kit
