#pragma once

// A fighter's story pattern groups, read from its story card table in the built archives.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/card_list.h"
#include "support/built_archives.h"

namespace story_pattern_groups {

// Story cards from this id on hand the fighter to its CPU play.
inline constexpr std::uint16_t kFirstCpuPattern = 248;

// The fighter's pattern groups (four ids each, one a difficulty), by first id, each with its
// time limit. The CPU patterns 248-255 count as one group; like every id from 200 on they
// have no time limit (0).
inline std::map<std::uint16_t, std::uint16_t> StoryPatternGroups(std::uint32_t character) {
    std::map<std::uint16_t, std::uint16_t> groups;  // first id -> time limit
    SetPackedDataEnabled(true);
    EXPECT_TRUE(MountBuiltArchives());
    CardList cards;
    cards.Load(static_cast<int>(character), true, false);
    for (const auto& [id, card] : cards.cards) {
        if (card.type != 255) continue;
        const auto first =
            static_cast<std::uint16_t>(id >= kFirstCpuPattern ? kFirstCpuPattern : id / 4 * 4);
        groups.emplace(first, card.timer);
    }
    cards.Clear();
    ResetPackageManager();
    return groups;
}

}  // namespace story_pattern_groups
