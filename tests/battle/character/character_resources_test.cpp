#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_deck.h"
#include "battle/character/test_fighter.h"
#include "engine/image/bmp_image.h"
#include "engine/sound/se_manager.h"
#include "engine/sound/wave_file.h"
#include "support/fake_front_end.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::uint8_t> Picture(std::uint32_t width, std::uint32_t height) {
    ImageData image;
    image.depth = 32;
    image.width = width;
    image.height = height;
    image.stride = width;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    return EncodeBmpImage(image, nullptr);
}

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
    EXPECT_EQ(fighter.faceSprite.scale_x, -1.0f);
    EXPECT_EQ(fighter.spellBackgrounds.size(), 2u);
    EXPECT_NE(fighter.SpellBackground(1), 0u);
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
    fighter.ShowSpellBackground(0, 30);
    fighter.cutIn.Start();
    fighter.cutIn.Draw();  // nothing to draw
    EXPECT_EQ(fighter.hp, 10000);
}

}  // namespace
