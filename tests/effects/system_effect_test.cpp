#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "effects/system_effect_manager.h"
#include "support/recording_draw_backend.h"

namespace {

std::int32_t Alpha(const SystemEffectObjectBase& effect) {
    return static_cast<std::int32_t>(effect.color >> 24);
}

class SystemEffectTest : public testing::Test {
  protected:
    static constexpr TextureHandle kPicture = 7;

    void SetUp() override { backend_.AddLoadableTexture("data/scenario/cg.bmp", kPicture, 64, 32); }

    SystemEffectObject* Make(std::int16_t kind, float x = 0.0f, float y = 0.0f) {
        return manager_.CreateFromImage("data/scenario/cg.bmp", kind, x, y);
    }

    RecordingDrawBackend backend_;
    SystemEffectManager<SystemEffectObject> manager_;
};

// Each kind's life frame by frame: the frames until the hold starts, the held frames, the
// first fading frame and the frame it dies on.
TEST_F(SystemEffectTest, EachKindFadesInHoldsAndFadesOutOnItsTiming) {
    struct Case {
        std::int16_t kind;
        int fadeInFrames;  // updates until the timer first reads 1
        int holdEnd;       // the timer value on which the fade-out starts
        int fadeOutStep;
    } cases[] = {{0, 86, 120, 3}, {1, 26, 120, 5}, {2, 86, 180, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SystemEffectObject* effect = Make(c.kind);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(Alpha(*effect), 0);
        int frame = 0;
        while (effect->timer == 0) {
            manager_.UpdateAll();
            ++frame;
            ASSERT_LT(frame, 1000);
        }
        EXPECT_EQ(frame, c.fadeInFrames);
        EXPECT_EQ(Alpha(*effect), 255);
        EXPECT_EQ(effect->timer, 1);
        // Held: the timer counts on at full alpha until it reaches the hold's end.
        for (int held = 2; held < c.holdEnd; ++held) {
            manager_.UpdateAll();
            ASSERT_EQ(effect->timer, held);
            ASSERT_EQ(Alpha(*effect), 255);
        }
        manager_.UpdateAll();
        EXPECT_EQ(effect->timer, c.holdEnd);
        EXPECT_EQ(Alpha(*effect), 255 - c.fadeOutStep);
        // Fading out until the alpha is below one step; the next step ends it.
        int fading = 1;
        while (manager_.live.size() == 1) {
            manager_.UpdateAll();
            ++fading;
            ASSERT_LT(fading, 1000);
        }
        EXPECT_EQ(fading, 255 / c.fadeOutStep + 1);
        EXPECT_EQ(backend_.released.back(), kPicture);
    }
}

TEST_F(SystemEffectTest, DriftingKindMovesRightFromItsFirstFrameToItsLast) {
    SystemEffectObject* effect = Make(SystemEffectObject::kKindDrifting, 100.0f, 50.0f);
    manager_.UpdateAll();
    EXPECT_NEAR(effect->x, 100.2f, 1e-4f);
    float last = effect->x;
    int frames = 1;
    bool sawFading = false;
    while (!manager_.live.empty()) {
        last = effect->x;
        manager_.UpdateAll();
        ++frames;
        if (!manager_.live.empty()) {
            sawFading = sawFading || (effect->timer == 120 && Alpha(*effect) < 255);
            EXPECT_GT(effect->x, last);
        }
    }
    EXPECT_TRUE(sawFading);
    EXPECT_NEAR(last, 100.0f + 0.2f * static_cast<float>(frames - 1), 0.05f);
}

TEST_F(SystemEffectTest, OtherKindsStayOpaqueUntilReleased) {
    SystemEffectObject* effect = Make(5, 10.0f, 20.0f);
    EXPECT_EQ(Alpha(*effect), 255);
    for (int frame = 0; frame < 1000; ++frame) manager_.UpdateAll();
    ASSERT_EQ(manager_.live.size(), 1u);
    EXPECT_EQ(Alpha(*effect), 255);
    EXPECT_FLOAT_EQ(effect->x, 10.0f);
    manager_.ReleaseAll();
    EXPECT_TRUE(manager_.live.empty());
    ASSERT_EQ(backend_.released.size(), 1u);
    EXPECT_EQ(backend_.released[0], kPicture);
}

// The whole picture with its top-left corner at the effect's place, in its colour.
TEST_F(SystemEffectTest, DrawsTheWholePictureAtItsPlaceInItsColour) {
    SystemEffectObject* effect = Make(SystemEffectObject::kKindShort, 100.0f, 40.0f);
    for (int frame = 0; frame < 10; ++frame) manager_.UpdateAll();
    backend_.quads.clear();
    manager_.DrawAll();
    ASSERT_EQ(backend_.quads.size(), 1u);
    const auto& quad = backend_.quads[0];
    EXPECT_EQ(quad.texture, kPicture);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const SpriteVertex& v : quad.vertices) {
        minX = std::min(minX, v.x + 0.5f);
        maxX = std::max(maxX, v.x + 0.5f);
        minY = std::min(minY, v.y + 0.5f);
        maxY = std::max(maxY, v.y + 0.5f);
        EXPECT_EQ(v.color, effect->color);
    }
    EXPECT_FLOAT_EQ(minX, 100.0f);
    EXPECT_FLOAT_EQ(maxX, 164.0f);
    EXPECT_FLOAT_EQ(minY, 40.0f);
    EXPECT_FLOAT_EQ(maxY, 72.0f);
    EXPECT_EQ(effect->color >> 24, 30u);
}

TEST_F(SystemEffectTest, MissingPictureStillLivesItsTiming) {
    SystemEffectObject* effect = manager_.CreateFromImage("data/scenario/none.bmp", 0, 0, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->texture, 0u);
    int frames = 0;
    while (!manager_.live.empty() && frames < 1000) {
        manager_.UpdateAll();
        manager_.DrawAll();
        ++frames;
    }
    // 86 to fade in, 118 held frames, 86 fading (the last one ends it).
    EXPECT_EQ(frames, 86 + 118 + 86);
    EXPECT_TRUE(backend_.released.empty());
}

}  // namespace
