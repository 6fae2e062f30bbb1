#pragma once

#include <cstdint>

class CharacterEx;

// The round reset of a fighter whose own state is one 32-bit word (a timer it keeps), which
// more than one module shares: that word cleared, the shadow 6 below the feet, then
// CharacterEx's reset.
void ResetRoundWithOwnWord(CharacterEx& fighter, std::int32_t& ownWord);
