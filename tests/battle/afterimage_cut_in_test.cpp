/*
 * Checks two battle effects by the quads they send to a recording backend: a capped trail of
 * sprite copies, and a portrait that slides in and then fades. The trail tests push copies in
 * world coordinates, draw them through the shared camera and compare colours and corners. The
 * portrait tests step Start, Update and Draw by hand and follow state from 0 while sliding,
 * through 2 while fading, to -1 when idle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/afterimage_list.h"
#include "battle/cut_in_object.h"
#include "effects/battle_camera.h"
#include "engine/render/renderer.h"
#include "support/fake_front_end.h"
#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kPicture = 7;

// A 10 by 10 copy at world (x, 0) with the given colour.
CEffectSprite Copy(float x, std::uint32_t color, TextureHandle texture = kPicture) {
    CEffectSprite sprite;
    sprite.SetupTopLeft(texture, 0, 0, 10, 10);
    sprite.ResetCorners();
    sprite.Translate(x, 0.0f, 0.0f);
    sprite.SetColor(color);
    return sprite;
}

// Draws with a still camera and gives back the quads drawn.
class AfterimageDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The camera is shared, so all of it is saved here and restored in TearDown. A zero view
        // and zoom 1 make screen and world positions equal, apart from the half pixel taken off
        // when drawing.
        saved_ = GetBattleCamera();
        GetBattleCamera().viewX = 0.0f;
        GetBattleCamera().viewY = 0.0f;
        GetBattleCamera().zoom = 1.0f;
        backend_.SetTextureSize(kPicture, 10, 10);
    }
    void TearDown() override { GetBattleCamera() = saved_; }

    BattleCamera saved_;
    RecordingDrawBackend backend_;
};

TEST_F(AfterimageDrawTest, EveryIntervalthCopyIsDrawnFainterTheOlderItIs) {
    struct Case {
        std::int8_t interval;
        std::uint32_t mask;
        std::vector<std::uint32_t> drawn;  // indices from the oldest
    };
    // Counting runs from the oldest copy: interval 5 draws the 5th, 10th and 15th, which are
    // indices 4, 9 and 14. Interval 16 never comes due among 15 copies.
    const Case cases[] = {
        {5, 0xFFFFFFFF, {4, 9, 14}},
        {1, 0xFFFFFFFF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {5, 0x00FFFF00, {4, 9, 14}},
        {16, 0xFFFFFFFF, {}},
    };
    for (const Case& c : cases) {
        backend_.quads.clear();
        AfterimageList list;
        list.SetInterval(c.interval);
        list.SetColorMask(c.mask);
        for (int i = 0; i < 15; ++i) list.Push(Copy(10.0f * i, 0xF0123456), 2);
        list.Draw();
        ASSERT_EQ(backend_.quads.size(), c.drawn.size()) << "interval " << int{c.interval};
        for (std::size_t q = 0; q < c.drawn.size(); ++q) {
            const std::uint32_t i = c.drawn[q];
            const std::uint32_t alpha = 0xF0u * i / 15u;
            // The mask applies before the age alpha is ORed in. For copy 4 alpha is 240 * 4 / 15 =
            // 64, so mask 0x00FFFF00 gives 0x40123400. A mask that keeps the top byte leaves 0xF0
            // there, as the ORed bits are already set.
            const std::uint32_t expected = (0xF0123456u & c.mask) | alpha << 24;
            for (const SpriteVertex& v : backend_.quads[q].vertices)
                EXPECT_EQ(v.color, expected) << "copy " << i;
            // The copy stays where it was recorded.
            EXPECT_FLOAT_EQ(backend_.quads[q].vertices[0].x, 10.0f * i - 0.5f);
        }
    }
    if (GetRenderer()) {
        EXPECT_EQ(GetRenderer()->GetBlendMode(), 3u) << "selector 2 subtracts";
    }
}

TEST_F(AfterimageDrawTest, TheCameraMovesTheCopiesOnScreen) {
    AfterimageList list;
    list.SetInterval(1);
    list.Push(Copy(100.0f, 0xFFFFFFFF), 0);
    list.Push(Copy(100.0f, 0xFFFFFFFF), 0);
    GetBattleCamera().viewX = -50.0f;
    GetBattleCamera().zoom = 0.5f;
    list.Draw();
    ASSERT_EQ(backend_.quads.size(), 2u);
    // The camera changed after the pushes, so copies must be placed at draw time: (100 - 50) * 0.5
    // = 25, with the half pixel taken off after the zoom.
    EXPECT_FLOAT_EQ(backend_.quads[1].vertices[0].x, 25.0f - 0.5f);
}

TEST_F(AfterimageDrawTest, ACopyWithoutAPictureDrawsNothing) {
    AfterimageList list;
    // Interval 1 makes both copies due, so the missing quad comes from the zero texture handle.
    list.SetInterval(1);
    list.Push(Copy(0.0f, 0xFFFFFFFF, 0), 2);
    list.Push(Copy(0.0f, 0xFFFFFFFF), 2);
    list.Draw();
    ASSERT_EQ(backend_.quads.size(), 1u);
    EXPECT_EQ(backend_.quads[0].texture, kPicture);
}

TEST_F(AfterimageDrawTest, GrowsToItsLimitThenLosesOneCopyPerFrameOnceTheTimerRunsOut) {
    AfterimageList list;
    for (int frame = 0; frame < 20; ++frame) list.Push(Copy(float(frame), 0xFFFFFFFF), 2);
    ASSERT_EQ(list.count, 15u);
    EXPECT_FLOAT_EQ(list.entries.front().sprite.working[0].x, 5.0f) << "the oldest went";
    // Each frame after the timer: one copy recorded (the full list drops its oldest for
    // it), then the two oldest dropped; the trail is gone within 15 frames.
    for (std::uint32_t frame = 1; frame <= 15; ++frame) {
        list.Push(Copy(0.0f, 0xFFFFFFFF), 2);
        list.PopOldest();
        list.PopOldest();
        // Frame 1 ends at 13; after that one push and two pops lose one net, as in 13, 14, 12. The
        // conditional keeps the unsigned 14 - frame from wrapping at frame 15.
        EXPECT_EQ(list.count, frame <= 14 ? 14u - frame : 0u) << "frame " << frame;
        EXPECT_EQ(list.entries.size(), list.count);
    }
    list.PopOldest();  // nothing left to drop
    EXPECT_EQ(list.count, 0u);
}

class CutInTest : public ::testing::Test {
  protected:
    // A cut-in with a 33 by 48 picture on the given side, as Load would set it up.
    void Prepare(std::int32_t side) {
        backend_.SetTextureSize(kPicture, 33, 48);
        cutIn_.side = side;
        cutIn_.texture = kPicture;
        cutIn_.sprite.SetupTopLeft(kPicture, 0, 0, 32, 48);
        if (side == 1) cutIn_.sprite.scale_x = -1.0f;
    }
    void TearDown() override { cutIn_.texture = 0; }  // not a real texture

    RecordingDrawBackend backend_;
    CutInObject cutIn_;
};

TEST_F(CutInTest, SlidesInPausesAndFadesOutInNinetySevenUpdates) {
    for (std::int32_t side : {0, 1}) {
        Prepare(side);
        cutIn_.Start();
        EXPECT_EQ(cutIn_.x, -640.0f);
        EXPECT_EQ(cutIn_.alpha, 128);
        // Start leaves x at -640 for both sides, and the first Update puts it on the side's own
        // path. The right path mirrors the left: 640 - (-544) = 1184 and 640 - (-64) = 704.
        const float start = side == 0 ? -544.0f : 1184.0f;
        const float end = side == 0 ? -64.0f : 704.0f;
        std::vector<float> slide;
        while (cutIn_.state == 0) {
            cutIn_.Update();
            slide.push_back(cutIn_.x);
        }
        ASSERT_EQ(slide.size(), 31u);
        EXPECT_FLOAT_EQ(slide.front(), start);
        EXPECT_FLOAT_EQ(slide.back(), end);
        for (std::size_t i = 1; i < slide.size(); ++i) {
            if (side == 0) {
                EXPECT_GE(slide[i], slide[i - 1]);
            } else {
                EXPECT_LE(slide[i], slide[i - 1]);
            }
        }
        int updates = 31;
        while (cutIn_.state != -1) {
            cutIn_.Update();
            ++updates;
            if (cutIn_.state == 2 && updates == 33) {
                EXPECT_EQ(cutIn_.alpha, 126);
            }
        }
        EXPECT_EQ(updates, 97);
        EXPECT_EQ(cutIn_.sprite.vertices[0].color, 0x00FFFFFFu);
        EXPECT_EQ(cutIn_.x, end) << "the portrait stays where it arrived";
    }
}

TEST_F(CutInTest, DrawsOnlyWhileShowingAndAStartDuringTheFadeRestarts) {
    Prepare(0);
    cutIn_.Draw();
    EXPECT_TRUE(backend_.quads.empty()) << "idle";
    cutIn_.Start();
    // Forty updates pass the 31 of the slide but stop short of the full 97, so the portrait is
    // mid-fade at its resting x of -64.
    for (int i = 0; i < 40; ++i) cutIn_.Update();
    ASSERT_EQ(cutIn_.state, 2);
    cutIn_.Draw();
    ASSERT_EQ(backend_.quads.size(), 1u);
    EXPECT_FLOAT_EQ(backend_.quads[0].vertices[0].x, -64.0f - 0.5f);
    EXPECT_FLOAT_EQ(backend_.quads[0].vertices[0].y, 32.0f - 0.5f);
    cutIn_.Start();
    EXPECT_EQ(cutIn_.state, 0);
    EXPECT_EQ(cutIn_.x, -640.0f);
    EXPECT_EQ(cutIn_.alpha, 128);
    // No Update runs after the restart, so Start itself must rewrite the vertex colours; 0x80 is
    // the alpha of 128.
    EXPECT_EQ(cutIn_.sprite.vertices[0].color, 0x80FFFFFFu);
}

TEST_F(CutInTest, AMissingPortraitStillRunsButDrawsNothing) {
    FakeFrontEnd frontEnd;
    frontEnd.folders[3] = "nobody";
    CutInObject cutIn;
    cutIn.Load(3, 1);
    EXPECT_EQ(cutIn.texture, 0u);
    EXPECT_EQ(cutIn.state, -1);
    cutIn.Start();
    // Five updates stay within the 31 of the slide, so the effect is active and only the zero
    // texture keeps Draw silent.
    for (int i = 0; i < 5; ++i) {
        cutIn.Update();
        cutIn.Draw();
    }
    EXPECT_EQ(cutIn.state, 0);
    EXPECT_TRUE(backend_.quads.empty());
}

}  // namespace
