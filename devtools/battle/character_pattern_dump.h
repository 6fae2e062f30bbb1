#pragma once

#include <ostream>

#include "battle/pattern/character_sequence.h"

// One line per id in ascending order (aliases included):
//   id ID parts P frames F1,F2,... loop L1,L2,... hurt H1,H2,... attack A1,A2,...
// with, per part in ring order, its frame count, loop flag (0/1) and the hurt and attack
// boxes summed over its frames.
void DumpCharacterSequences(const CharacterSequenceMap& map, std::ostream& out);
