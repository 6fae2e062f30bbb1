// The fighters' built patterns against what the battle asks of every module: every frame that
// attacks carries the hit data a hit needs to make a standing opponent reel, and the poses the
// shared scene events put any fighter in are there.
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
namespace fighter_pattern_data_test_local {

class FighterPatternData : public testing::TestWithParam<const FighterDescriptor*> {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        ASSERT_TRUE(MountBuiltArchives());
    }
    static void TearDownTestSuite() { ResetPackageManager(); }

    // The module's built pattern, read into `map_`.
    void Load() {
        const std::string folder = GetParam()->folder;
        const std::string path = "data/character/" + folder + "/" + folder + ".pat";
        CDataFile file;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(file.Open(path) && ReadRemainingBytes(*file.GetReader(), 64 << 20, &bytes))
            << path;
        std::string error;
        ASSERT_TRUE(ReadCharacterPattern(bytes.data(), bytes.size(), "", nullptr,
                                         {&map_, &store_, &textures_}, &error))
            << error;
    }

    CharacterSequenceMap map_;
    CharacterSequenceStore store_;
    CharacterTextureList textures_;
};

// A frame with attack boxes, attack flags or damage hits; without hit-stun or stagger its
// hits land but never stagger (the data builder once wrote a sequence's frames before a hit
// row further down its file had reached them).
TEST_P(FighterPatternData, EveryAttackFrameStunsAndStaggers) {
    ASSERT_NO_FATAL_FAILURE(Load());
    int attackFrames = 0;
    for (const auto& [id, first] : map_) {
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

// A scene's carrier (event 8) puts whichever fighter it picks up into the carried pose 139;
// without it the fighter kept its last frame while carried.
TEST_P(FighterPatternData, HasTheCarriedPoseOfTheSceneEvents) {
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_TRUE(map_.count(139)) << GetParam()->folder;
}

// One row per built fighter module.
INSTANTIATE_TEST_SUITE_P(EveryModule, FighterPatternData, testing::ValuesIn(FighterDescriptors()),
                         [](const testing::TestParamInfo<const FighterDescriptor*>& row) {
                             return std::string(row.param->folder);
                         });

}  // namespace fighter_pattern_data_test_local
}  // namespace
