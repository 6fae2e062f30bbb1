/*
 * Clears the caller's word, then runs CharacterEx's reset by its qualified name, so a fighter's
 * overriding ResetForRound can call this without recursing.
 */
#include "battle/character/module_round_reset.h"

#include "battle/character/character_ex.h"

namespace {

constexpr float kShadowBelowFeet = -6.0f;

}  // namespace

void ResetRoundWithOwnWord(CharacterEx& fighter, std::int32_t& ownWord) {
    ownWord = 0;
    fighter.shadowOffset = kShadowBelowFeet;
    fighter.CharacterEx::ResetForRound();
}
