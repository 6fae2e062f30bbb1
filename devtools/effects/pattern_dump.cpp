#include "devtools/effects/pattern_dump.h"

#include <string>

void DumpPatternStore(const PatternStore& store, std::ostream& out) {
    for (const auto& [id, first] : store.sequences) {
        std::string frames;
        std::string loops;
        std::size_t partCount = 0;
        const PatternData* part = first;
        // The parts form a ring back to the first one; the bound only guards a broken ring.
        do {
            if (partCount != 0) {
                frames += ',';
                loops += ',';
            }
            frames += std::to_string(part->frames.size());
            loops += std::to_string(part->loop);
            ++partCount;
            part = part->next;
        } while (part && part != first && partCount <= store.parts.size());
        out << "id " << id << " parts " << partCount << " frames " << frames << " loop " << loops
            << '\n';
    }
}
