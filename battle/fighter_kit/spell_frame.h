#pragma once

#include <cstdint>

#include "battle/character/character_ex.h"

// The frame every spell card of a fighter module shares: the backdrop renewed each frame,
// the declaration that spends the card, the holds that end a part after so many ticks, and
// the end that may leave the backdrop lingering.
namespace fighter_kit {

// A fighter's spell backdrop: which of its pictures, and the frames each renewal keeps it up.
struct SpellBackdrop {
    int picture;
    std::int16_t frames;
};

// How long a declaration freezes the opponent unless the spell says otherwise.
inline constexpr std::int16_t kDeclareFreeze = 40;

// The declaration's point (where effect 115 shows): ahead along the facing and up.
struct DeclarePoint {
    float ahead;
    float up;
};

// The two orders in which spells make the declaration's calls (the outcome is the same).
enum class DeclareOrder {
    kFreezeFirst,  // freeze, sound, effect, card, weather, forecast
    kCardFirst,    // card, weather, forecast, freeze, sound, effect
};

// The set-up most spells share: spawn counter and timer 0, counted as contact already (so
// that nothing cancels into them), stopped.
void EnterSpellFrame(CharacterEx& t);
// The fighter's backdrop for its frames; every spell step starts with it.
void ShowSpellBackdrop(CharacterEx& t, const SpellBackdrop& backdrop);
// Spends the front card at its own cost (its name shown 60 frames), tells the weather,
// freezes the opponent `freeze` frames, plays shared sound 23 and shows effect 115.
void DeclareSpell(CharacterEx& t, DeclarePoint at, DeclareOrder order,
                  std::int16_t freeze = kDeclareFreeze);
// The declaration's two halves, for spells that spend the card on one frame and announce it
// on a later one: the card spent with the weather told and the forecast moved on; the
// opponent frozen `freeze` frames, shared sound 23 and effect 115.
void SpendSpellCard(CharacterEx& t);
void AnnounceSpell(CharacterEx& t, DeclarePoint at, std::int16_t freeze = kDeclareFreeze);
// The announcement with its effect at the frame's hand (the effect point of the frame shown).
void AnnounceSpellAtHand(CharacterEx& t);
// The declaration in the freeze-first order with its effect at the frame's hand (the effect
// point of the frame shown).
void DeclareAtHand(CharacterEx& t);
// The same in the freeze-first order, but the weather forecast stays where it is (spells
// that declare without counting toward the next weather).
void DeclareSpellKeepingForecast(CharacterEx& t, DeclarePoint at);
// Holds: in part `part`, once the part tick exceeds `limit` (HoldExceeded) or reaches it
// (HoldReached) the next part starts; true then, and nothing else runs this frame.
bool HoldExceeded(CharacterEx& t, int part, std::int32_t limit);
bool HoldReached(CharacterEx& t, int part, std::int32_t limit);
// The spell's last part ended: the fighter stands, the backdrop lingering `linger` frames.
void EndSpell(CharacterEx& t, const SpellBackdrop& backdrop, std::int16_t linger);
// The animation step; when the last part has run out the fighter stands (no backdrop
// lingers). True then: the spell's frame stops.
bool StepEndsSpell(CharacterEx& t);
// The animation reached part `part` by itself while the fighter is still in the air: the
// common fall takes over. True when it did.
bool FallIfAirborneAt(CharacterEx& t, int part);

}  // namespace fighter_kit
