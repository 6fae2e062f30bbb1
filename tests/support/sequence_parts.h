#pragma once

#include "battle/pattern/character_sequence.h"

// The parts of an action in a loaded pattern, for the tests that check a fighter's data
// against what its programs step through.

// Part `part` of action `id` (0 is the first), or null when the action or the part is not
// there.
inline const CharacterSequence* SequencePart(const CharacterSequenceMap& map, int id, int part) {
    const auto found = map.find(id);
    if (found == map.end()) return nullptr;
    const CharacterSequence* sequence = found->second;
    for (int i = 0; i < part; ++i) {
        sequence = sequence->next;
        if (sequence == found->second) return nullptr;
    }
    return sequence;
}

// How many parts action `id` has (0 when it is not there).
inline int SequencePartCount(const CharacterSequenceMap& map, int id) {
    int count = 0;
    while (SequencePart(map, id, count)) ++count;
    return count;
}
