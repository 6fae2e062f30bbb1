/*
 * Prints one text line per sequence id so that pattern data can be compared as plain text. Each
 * id's parts are walked along their next pointers while four parallel lists grow by one entry per
 * part, and Join turns each list into a comma-separated column.
 */
#include "devtools/battle/character_pattern_dump.h"

#include <string>
#include <vector>

namespace {

std::string Join(const std::vector<std::size_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

void DumpCharacterSequences(const CharacterSequenceMap& map, std::ostream& out) {
    for (const auto& [id, first] : map) {
        std::vector<std::size_t> frames, loops, hurts, attacks;
        const CharacterSequence* part = first;
        // The body runs before the test, so the first part must not be null. The walk ends on
        // returning to the first part or on a null next, which covers both rings and open chains.
        do {
            std::size_t hurt = 0;
            std::size_t attack = 0;
            for (const CharacterFrameData& frame : part->frames) {
                hurt += frame.hurtBoxes.size();
                attack += frame.attackBoxes.size();
            }
            frames.push_back(part->frames.size());
            loops.push_back(part->loop != 0 ? 1 : 0);
            hurts.push_back(hurt);
            attacks.push_back(attack);
            part = part->next;
        } while (part && part != first);
        out << "id " << id << " parts " << frames.size() << " frames " << Join(frames) << " loop "
            << Join(loops) << " hurt " << Join(hurts) << " attack " << Join(attacks) << '\n';
    }
}
