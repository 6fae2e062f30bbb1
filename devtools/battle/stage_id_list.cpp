/*
 * Scans the ids a match can store and joins those that IsStageId accepts into text, folding
 * neighbours into ranges.
 */
#include "devtools/battle/stage_id_list.h"

#include <cstdint>

#include "battle/stage/stage_background_table.h"

namespace {

// A match's settings keep the stage in one signed byte.
constexpr std::int32_t kLastStorableStage = 127;

}  // namespace

std::string StageIdList() {
    std::string list;
    for (std::int32_t first = 0; first <= kLastStorableStage; ++first) {
        if (!IsStageId(first)) continue;
        std::int32_t last = first;
        while (last < kLastStorableStage && IsStageId(last + 1)) ++last;
        if (!list.empty()) list += ", ";
        list += std::to_string(first);
        if (last > first) list += "-" + std::to_string(last);
        // The loop's own increment then steps past the run: after 10-18 the scan goes on at 19.
        first = last;
    }
    return list;
}
