// The fighters' built patterns against the hit rules: every frame that attacks carries the
// hit data a hit needs to make a standing opponent reel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pattern/character_pattern_reader.h"
#include "engine/io/data_file.h"
#include "engine/io/package_manager.h"
#include "fighters/fighter_descriptor.h"
#include "support/built_archives.h"

namespace {
namespace fighter_hit_data_test_local {

class FighterHitData : public testing::TestWithParam<const FighterDescriptor*> {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        ASSERT_TRUE(MountBuiltArchives());
    }
    static void TearDownTestSuite() { ResetPackageManager(); }
};

// A frame with attack boxes, attack flags or damage hits; without hit-stun or stagger its
// hits land but never stagger (the data builder once wrote a sequence's frames before a hit
// row further down its file had reached them).
TEST_P(FighterHitData, EveryAttackFrameStunsAndStaggers) {
    const std::string folder = GetParam()->folder;
    const std::string path = "data/character/" + folder + "/" + folder + ".pat";
    CDataFile file;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(file.Open(path) && ReadRemainingBytes(*file.GetReader(), 64 << 20, &bytes)) << path;
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures;
    std::string error;
    ASSERT_TRUE(ReadCharacterPattern(bytes.data(), bytes.size(), "", nullptr,
                                     {&map, &store, &textures}, &error))
        << error;
    int attackFrames = 0;
    for (const auto& [id, first] : map) {
        const CharacterSequence* part = first;
        int index = 0;
        do {
            for (const CharacterFrameData& frame : part->frames) {
                if (frame.attackBoxes.empty() && frame.attackFlags == 0 && frame.damage == 0) {
                    continue;
                }
                ++attackFrames;
                EXPECT_GT(frame.hitStunFrames, 0) << "action " << id << " part " << index;
                EXPECT_GT(frame.staggerValue, 0) << "action " << id << " part " << index;
            }
            part = part->next;
            ++index;
        } while (part && part != first);
    }
    EXPECT_GT(attackFrames, 0);
}

// One row per built fighter module.
INSTANTIATE_TEST_SUITE_P(EveryModule, FighterHitData, testing::ValuesIn(FighterDescriptors()),
                         [](const testing::TestParamInfo<const FighterDescriptor*>& row) {
                             return std::string(row.param->folder);
                         });

}  // namespace fighter_hit_data_test_local
}  // namespace
