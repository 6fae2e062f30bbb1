/*
 * Builds small pictures, tones and a pattern file in a temporary directory, lets a fighter load
 * from it, and checks what the fighter holds afterwards and what it gives back when destroyed. The
 * tests make that directory current before constructing the fighter, because the loads use
 * relative paths. Character 4 maps to the folder "fighter" through the fake front end's table, so
 * settings.character decides whether files are found. The sound manager, texture manager and
 * common pattern set are reached through global accessors, so the last test has to empty what it
 * put into the common set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_deck.h"
#include "battle/character/test_fighter.h"
#include "battle/pattern/common_pattern_set.h"
#include "devtools/battle/character_pattern_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/render/texture_manager.h"
#include "engine/sound/se_manager.h"
#include "engine/sound/wave_file.h"
#include "support/fake_front_end.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

// The stride is counted in pixels while the buffer is counted in bytes, four to a pixel: 24 by 16
// gives a stride of 24 and 1536 bytes. The cast widens the product before it can overflow 32 bits.
std::vector<std::uint8_t> Picture(std::uint32_t width, std::uint32_t height) {
    ImageData image;
    image.depth = 32;
    image.width = width;
    image.height = height;
    image.stride = width;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    return EncodeBmpImage(image, nullptr);
}

// The format describes uncompressed mono at 11025 samples a second with one 8-bit byte per sample,
// so the byte rate equals the sample rate. The size must agree with the five samples listed.
std::vector<std::uint8_t> Tone() {
    WaveData wave;
    wave.format = {1, 1, 11025, 11025, 1, 8, 0};
    wave.samples = {1, 2, 3, 4, 5};
    wave.size = 5;
    return EncodeRiffWave(wave);
}

class CharacterResourcesTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        ResetSEManager();
        frontEnd_.folders[4] = "fighter";
        dir_.Write("data/se/fighter/000.wav", Tone());
        dir_.Write("data/se/fighter/005.wav", Tone());
        dir_.Write("data/character/fighter/face/face000.bmp", Picture(24, 16));
        // Number 2 is left out on purpose: loading stops at the first gap, so picture 3 exists on
        // disk but must not be picked up.
        for (int i : {0, 1, 3}) {
            dir_.Write("data/character/fighter/back/spell00" + std::to_string(i) + ".bmp",
                       Picture(8, 8));
        }
        dir_.Write("data/stand/cutin/fighter.bmp", Picture(32, 48));
    }

    FakeFrontEnd frontEnd_;
    TempDir dir_;
    TestPattern pattern_ = TestPattern::Standard();
};

TEST_F(CharacterResourcesTest, LoadsSoundsFaceBackdropsUpToTheFirstGapAndTheCutIn) {
    // Declared before the fighter, so the old directory comes back only after the fighter has been
    // destroyed.
    ScopedCurrentDir inside(dir_.Path());
    PlayerSettings settings;
    settings.character = 4;
    settings.side = 1;
    settings.control = kControllerStory;
    TestFighter fighter(settings, &pattern_);
    fighter.LoadResources();

    EXPECT_NE(fighter.soundTable[0], 0u);
    EXPECT_EQ(fighter.soundTable[1], 0u);
    EXPECT_NE(fighter.soundTable[5], 0u);
    EXPECT_EQ(fighter.soundTable[255], 0u);
    EXPECT_NE(fighter.faceTexture, 0u);
    EXPECT_EQ(fighter.faceSprite.width, 24.0f);
    // This fighter plays on side 1, and both its face and its cut-in are expected mirrored through
    // a negative scale, while the width stays positive.
    EXPECT_EQ(fighter.faceSprite.scale_x, -1.0f);
    EXPECT_EQ(fighter.spellBackgrounds.size(), 2u);
    EXPECT_NE(fighter.SpellBackground(1), 0u);
    // An index equal to the number of loaded backdrops gives 0 instead of reading past the end.
    EXPECT_EQ(fighter.SpellBackground(2), 0u);
    EXPECT_NE(fighter.cutIn.texture, 0u);
    EXPECT_EQ(fighter.cutIn.state, -1);
    EXPECT_EQ(fighter.cutIn.sprite.scale_x, -1.0f);
    FakeBattleDeck* deck = frontEnd_.decks.back();
    EXPECT_EQ(deck->loadedCharacter, 4);
    EXPECT_TRUE(deck->loadedStory);
    EXPECT_FALSE(deck->loadedAllImages);

    // Loading the sounds again replaces the handles instead of leaking them.
    const SoundHandle first = fighter.soundTable[0];
    fighter.LoadSounds();
    // Either outcome of a reload is accepted. If slot 0 got a new handle, the old one must no
    // longer resolve; if the manager handed out the same value again, it must still resolve.
    EXPECT_EQ(GetSEManager().GetSound(first) == nullptr, fighter.soundTable[0] != first);
    EXPECT_NE(fighter.soundTable[0], 0u);
}

TEST_F(CharacterResourcesTest, AFighterWithoutFilesStillFights) {
    ScopedCurrentDir inside(dir_.Path());
    PlayerSettings settings;
    settings.character = 9;  // no folder
    TestFighter fighter(settings, &pattern_);
    fighter.LoadResources();
    EXPECT_EQ(fighter.faceTexture, 0u);
    EXPECT_TRUE(fighter.spellBackgrounds.empty());
    EXPECT_EQ(fighter.cutIn.texture, 0u);
    fighter.ResetForRound();
    // With no backdrop loaded, even index 0 is out of range, so this call and the cut-in calls
    // below check that play goes on without the files.
    fighter.ShowSpellBackground(0, 30);
    fighter.cutIn.Start();
    fighter.cutIn.Draw();  // nothing to draw
    EXPECT_EQ(fighter.hp, 10000);
}

TEST_F(CharacterResourcesTest, PatternAddsToTheCommonSetAndOnlyTheFightersTexturesAreReleased) {
    ScopedCurrentDir inside(dir_.Path());
    dir_.Write("data/character/fighter/body.bmp", Picture(16, 16));
    CharacterPatternWriter writer;
    writer.AddImage("body.bmp");
    writer.BeginAction(0);
    writer.AddFrame({});
    writer.BeginAction(320, false, 2);
    writer.AddFrame({});
    ASSERT_TRUE(writer.WriteFile(dir_.File("data/character/fighter/fighter.pat")));

    // A common set of one action and one texture.
    CommonPatternSet& common = GetCommonPatternSet();
    TextureHandle commonTexture = 0;
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&commonTexture, "data/character/fighter/body.bmp", &width,
                                     &height);
    ASSERT_NE(commonTexture, 0u);
    common.textureList = {commonTexture};
    // The map stores a pointer into sequenceStore, so the entry has to be in the store before its
    // address is taken and must stay there while the map is used.
    common.sequenceStore.emplace_back().frames.emplace_back().duration = 1;
    common.sequenceMap[9] = &common.sequenceStore.back();

    PlayerSettings settings;
    settings.character = 4;
    // Passing no pattern makes the fighter build its own from fighter.pat on top of the common
    // set; the other tests hand in a ready-made one.
    auto fighter = std::make_unique<TestFighter>(settings, nullptr);
    fighter->LoadResources();
    ASSERT_EQ(fighter->textureList->size(), 2u);
    // Common textures come first and the fighter's own follow, so the image from the pattern file
    // lands at index 1 here.
    EXPECT_EQ((*fighter->textureList)[0], commonTexture);
    const TextureHandle own = (*fighter->textureList)[1];
    EXPECT_NE(own, 0u);
    EXPECT_EQ(fighter->sequenceMap->count(9), 1u);
    ASSERT_EQ(fighter->sequenceMap->count(320), 1u);
    EXPECT_EQ(fighter->sequenceMap->at(320)->level, 2);
    fighter->ResetForRound();
    EXPECT_EQ(fighter->currentSequence, fighter->sequenceMap->at(0));

    fighter.reset();
    EXPECT_FALSE(GetTextureManager()->ReleaseTexture(own));  // released with the fighter
    // A true result means the handle was still live, so destroying the fighter left the common
    // texture alone.
    EXPECT_TRUE(GetTextureManager()->ReleaseTexture(commonTexture));
    common.textureList.clear();
    // The map is emptied before the store because its pointers lead into the store.
    common.sequenceMap.clear();
    common.sequenceStore.clear();
}

}  // namespace
