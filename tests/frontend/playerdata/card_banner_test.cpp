/*
 * Drives a CardBanner frame by frame against a fake deck and a draw backend that records quads,
 * and checks its animation state and the quad of its name. The fixture fills a card map that the
 * deck reads through a pointer; Show looks a card up there, repeated Update calls move and fade
 * the banner, and Draw leaves its quads in the backend. Show has to come before the updates,
 * because it starts the counter that the slide, the hold and the hiding follow.
 */
#include "frontend/playerdata/card_banner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/fake_front_end.h"
#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kNames = 7;

class CardBannerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddCard(201, std::string(10, 'N'), 32);
        // Forty bytes at 8 pixels would be 320 wide, so this name runs into the 272 cap; the
        // ten-byte one, 80 wide, does not.
        AddCard(202, std::string(40, 'L'), 48);
        backend_.SetTextureSize(kNames, 512, 256);
    }

    void AddCard(uint16_t id, const std::string& name, int32_t row) {
        CardData card;
        card.name = name;
        card.nameTexture = kNames;
        card.nameRow = row;
        cards_[id] = card;
    }

    CardBanner Banner(uint8_t side) {
        CardBanner banner;
        banner.Init(&deck_, side);
        return banner;
    }

    static void Step(CardBanner* banner, int frames) {
        for (int i = 0; i < frames; ++i) banner->Update();
    }

    RecordingDrawBackend backend_;
    std::map<uint16_t, CardData> cards_;
    int clears_ = 0;
    FakeBattleDeck deck_{&cards_, &clears_};
};

TEST_F(CardBannerTest, SlidesInHoldsForItsFramesThenFadesOut) {
    CardBanner banner = Banner(0);
    EXPECT_FALSE(banner.shown);
    EXPECT_EQ(banner.barAlpha, 0);
    banner.Show(201, 60);
    EXPECT_TRUE(banner.shown);
    EXPECT_EQ(banner.y, 360.0f);
    EXPECT_EQ(banner.scale, 7.0f);

    // The bar alpha follows 15 + 12n (27 at frame 1, 135 at 10, 255 at 20) and the scale 7 - 0.2n
    // down to 1 at frame 30; the rise begins only at frame 41, with 360 - 21 = 339.
    const struct {
        int counter;
        int barAlpha;
        int nameAlpha;
        float scale;
        float y;
    } checkpoints[] = {
        {1, 27, 30, 6.8f, 360.0f},    {10, 135, 255, 5.0f, 360.0f}, {20, 255, 255, 3.0f, 360.0f},
        {30, 255, 255, 1.0f, 360.0f}, {40, 255, 255, 1.0f, 360.0f}, {41, 255, 255, 1.0f, 339.0f},
        {68, 255, 255, 1.0f, 55.5f},  {80, 255, 255, 1.0f, 55.5f},  {140, 255, 255, 1.0f, 55.5f},
    };
    int counter = 0;
    for (const auto& c : checkpoints) {
        SCOPED_TRACE(c.counter);
        Step(&banner, c.counter - counter);
        counter = c.counter;
        EXPECT_EQ(banner.frameCounter, c.counter);
        EXPECT_EQ(banner.barAlpha, c.barAlpha);
        EXPECT_EQ(banner.nameAlpha, c.nameAlpha);
        EXPECT_NEAR(banner.scale, c.scale, 1e-4f);
        EXPECT_EQ(banner.y, c.y);
        EXPECT_TRUE(banner.shown);
    }
    Step(&banner, 1);
    EXPECT_FALSE(banner.shown) << "hidden once the counter passes 60 + 80";
    int fading = 0;
    while (banner.barAlpha > 0) {
        Step(&banner, 1);
        ++fading;
        ASSERT_LT(fading, 100);
    }
    // From 255 to 0 in 51 updates is 5 a frame, while x moves 10 a frame to the left: 51 * 10 =
    // 510.
    EXPECT_EQ(fading, 51);
    EXPECT_EQ(banner.x, -510.0f);
    EXPECT_EQ(banner.nameAlpha, 0);
    Step(&banner, 5);
    EXPECT_EQ(banner.x, -510.0f) << "a transparent banner stays put";
}

TEST_F(CardBannerTest, HidingWhileFadingInFadesToZeroWithoutWrapping) {
    CardBanner banner = Banner(1);
    banner.Show(201, 60);
    Step(&banner, 2);  // bar 39, name 55
    banner.Show(201, 0);
    EXPECT_FALSE(banner.shown);
    for (int i = 0; i < 20; ++i) {
        const uint8_t before = banner.barAlpha;
        banner.Update();
        // 39 is no multiple of 5: after seven steps 4 is left, and an 8-bit subtraction would jump
        // to 255 instead of stopping at 0. A rise between two frames would reveal that.
        EXPECT_LE(banner.barAlpha, before);
    }
    EXPECT_EQ(banner.barAlpha, 0);
    EXPECT_EQ(banner.nameAlpha, 0);
}

TEST_F(CardBannerTest, UnknownCardsAndAbsentDecksShowNothing) {
    CardBanner banner = Banner(0);
    banner.Show(201, 60);
    Step(&banner, 30);
    banner.Show(999, 60);
    EXPECT_FALSE(banner.shown) << "an unknown card hides the banner";
    CardBanner unbound;
    unbound.Init(nullptr, 0);
    unbound.Show(201, 60);
    EXPECT_FALSE(unbound.shown);
    unbound.Draw();
    EXPECT_TRUE(backend_.quads.empty());
}

// The name is 8 pixels a byte, at most 272, from the card's row of its name texture; the
// right-hand banner anchors it at its right end.
TEST_F(CardBannerTest, NamesAreCutFromTheirRowAndPlacedBySide) {
    // The right-hand offset takes 7 pixels a byte of the full name, not of the capped width: ten
    // bytes start at 620 - 60 = 560, forty at 620 - 270 = 350.
    const struct {
        uint8_t side;
        uint16_t card;
        float width;
        float v0;
        float left;  // after the slide-in (scale 1, x 0, y 55.5)
    } cases[] = {
        {0, 201, 80.0f, 32.0f / 256, 20.0f - 10.0f},
        {0, 202, 272.0f, 48.0f / 256, 20.0f - 10.0f},
        {1, 201, 80.0f, 32.0f / 256, 620.0f - (7 * 10 - 10)},
        {1, 202, 272.0f, 48.0f / 256, 620.0f - (7 * 40 - 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.card));
        CardBanner banner = Banner(c.side);
        banner.Show(c.card, 60);
        Step(&banner, 80);
        EXPECT_EQ(banner.nameSprite.width, c.width);
        backend_.quads.clear();
        banner.Draw();
        ASSERT_EQ(backend_.quads.size(), 1u) << "no card bar is loaded: only the name";
        const RecordingDrawBackend::Quad& quad = backend_.quads[0];
        EXPECT_EQ(quad.texture, kNames);
        EXPECT_FLOAT_EQ(quad.vertices[0].v, c.v0);
        EXPECT_FLOAT_EQ(quad.vertices[2].v, c.v0 + 16.0f / 256);
        EXPECT_NEAR(quad.vertices[0].x, c.left - 0.5f, 0.01f);
        EXPECT_NEAR(quad.vertices[0].y, 55.5f + 20.0f - 9.0f - 0.5f, 0.01f);
        EXPECT_EQ(quad.vertices[0].color, 0xFFFFFFFFu);
    }
}

}  // namespace
