#include "support/shared_fighter_patterns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/pattern/character_pattern_reader.h"
#include "devtools/battle/character_pattern_dump.h"
#include "devtools/battle/character_pattern_writer.h"
#include "effects/pattern_resources.h"

namespace {
namespace shared_fighter_patterns_test_local {

using Writer = CharacterPatternWriter;

// The folder and palette no other test of the process reads (the shared reads live as long
// as the process).
constexpr const char* kFolder = "sharedkid";
constexpr int kPalette = 7;
constexpr const char* kPath = "data/character/sharedkid/sharedkid.pat";

Writer::Frame Body(int hurt) {
    Writer::Frame frame;
    frame.rectWidth = 32;
    frame.rectHeight = 64;
    for (int i = 0; i < hurt; ++i) frame.hurtBoxes.push_back({-12, -64 + i, 12, 0});
    return frame;
}

// What a fighter holds: the common pattern's parts and textures, then its own.
struct Fighter {
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures;

    std::string Dump() const {
        std::ostringstream out;
        DumpCharacterSequences(map, out);
        return out.str();
    }
};

class SharedFighterPatterns : public ::testing::Test {
  protected:
    void SetUp() override {
        GetPatternResources().readFile = [this](const std::string& path,
                                                std::vector<std::uint8_t>& bytes) {
            requested.push_back(path);
            if (path != kPath) return false;
            bytes = file;
            return true;
        };
        GetPatternResources().loadTexture = [](const std::string&) -> TextureHandle { return 9; };
        Writer common;
        common.AddImage("body.bmp");
        common.BeginAction(0, true);
        common.AddFrame(Body(1));
        common.BeginAction(1);
        common.AddFrame(Body(1));
        commonBytes = common.Bytes();
        Writer own;
        own.AddImage("kid.bmp");
        own.BeginAction(1);  // replaces the common 1
        own.AddFrame(Body(2));
        own.BeginAction(300);
        own.AddFrame(Body(3));
        own.AddPart(true);
        own.AddFrame(Body(4));
        own.AddAlias(301, 0);    // a common part under a new id
        own.AddAlias(302, 300);  // an own part under a new id
        own.AddAlias(0, 300);    // an alias replaces no id
        file = own.Bytes();
    }
    void TearDown() override { ResetPatternResources(); }

    // A fighter starting from a fresh read of the common pattern, as each test suite makes
    // one: its parts live at new addresses every time.
    Fighter Start(CharacterSequenceStore& commonStore) {
        Fighter fighter;
        const CharacterPatternTarget target{&fighter.map, &commonStore, &fighter.textures};
        EXPECT_TRUE(
            ReadCharacterPattern(commonBytes.data(), commonBytes.size(), "", nullptr, target));
        return fighter;
    }

    std::vector<std::uint8_t> commonBytes;
    std::vector<std::uint8_t> file;
    std::vector<std::string> requested;
};

TEST_F(SharedFighterPatterns, LaterFightersMapTheFirstReadOverTheirOwnCommonParts) {
    CharacterSequenceStore firstCommon, secondCommon, freshCommon;
    Fighter first = Start(firstCommon);
    Fighter second = Start(secondCommon);
    Fighter fresh = Start(freshCommon);
    const CharacterSequenceMap secondStart = second.map;
    ASSERT_TRUE(LoadCharacterPattern(kFolder, kPalette, fresh.map, fresh.store, fresh.textures));
    ASSERT_TRUE(
        LoadSharedFighterPattern(kFolder, kPalette, first.map, first.store, first.textures));
    const std::size_t reads = requested.size();
    ASSERT_TRUE(
        LoadSharedFighterPattern(kFolder, kPalette, second.map, second.store, second.textures));

    // The file was read once for both, and each maps what a read of its own would.
    EXPECT_EQ(requested.size(), reads);
    for (const Fighter* shared : {&first, &second}) {
        EXPECT_EQ(shared->Dump(), fresh.Dump());
        EXPECT_EQ(shared->textures, fresh.textures);
        EXPECT_TRUE(shared->store.empty());
        EXPECT_EQ(shared->map.at(300)->frames[0].textureIndex, 1);
    }
    EXPECT_EQ(second.map.at(300), first.map.at(300));
    EXPECT_EQ(second.map.at(302), first.map.at(300));
    // The common parts stay the second fighter's own, under their ids and the file's aliases.
    EXPECT_EQ(second.map.at(0), secondStart.at(0));
    EXPECT_EQ(second.map.at(301), secondStart.at(0));
    EXPECT_NE(second.map.at(1), secondStart.at(1));
}

TEST_F(SharedFighterPatterns, AFighterStartingElsewhereOrOwningItsPatternReadsTheFile) {
    CharacterSequenceStore firstCommon, otherCommon, ownCommon;
    Fighter first = Start(firstCommon);
    ASSERT_TRUE(
        LoadSharedFighterPattern(kFolder, kPalette, first.map, first.store, first.textures));
    Fighter other = Start(otherCommon);
    other.map.erase(1);  // another starting set of ids
    ASSERT_TRUE(
        LoadSharedFighterPattern(kFolder, kPalette, other.map, other.store, other.textures));
    EXPECT_FALSE(other.store.empty());

    const FighterPatternLoader before = InstallFighterPatternLoader(&LoadSharedFighterPattern);
    Fighter own = Start(ownCommon);
    {
        const OwnFighterPatterns scope;
        EXPECT_TRUE(LoadFighterPattern(kFolder, kPalette, own.map, own.store, own.textures));
    }
    EXPECT_FALSE(own.store.empty());
    EXPECT_NE(own.map.at(300), first.map.at(300));
    EXPECT_EQ(InstallFighterPatternLoader(before), &LoadSharedFighterPattern);
}

}  // namespace shared_fighter_patterns_test_local
}  // namespace
