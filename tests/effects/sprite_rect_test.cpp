// Drawing part of a frame: SetSpriteRect re-cuts the sprite where the part lies in the
// frame's picture, SetTextureOrigin scrolls the texture window, and ScaleAbout scales the
// corners about one point.
#include <gtest/gtest.h>

#include "effects/effect_test_support.h"
#include "support/recording_draw_backend.h"

namespace {

TEST(SpriteRect, SetSpriteRectCutsThePartWhereItLiesInTheFrame) {
    RecordingDrawBackend backend;
    PatternWriter writer;
    writer.AddTexture("a.bmp");
    writer.BeginSequence(1);
    PatternWriter::Frame frame;
    frame.rectX = 32, frame.rectY = 16, frame.rectWidth = 64, frame.rectHeight = 64;
    writer.AddFrame(frame);
    PatternStore store;
    LoadInto(store, writer);  // the texture gets handle 1
    backend.SetTextureSize(1, 256, 128);
    SteppingEffect object;
    object.sequenceMap = &store.sequences;
    object.textureList = &store.textures;
    object.SetAction(1);

    object.SetSpriteRect(40, 20, 10, 8);
    const CSpriteEx& sprite = object.sprite;
    EXPECT_FLOAT_EQ(sprite.base[0].x, 8.0f);  // 40 - 32
    EXPECT_FLOAT_EQ(sprite.base[0].y, 4.0f);  // 20 - 16
    EXPECT_FLOAT_EQ(sprite.base[3].x, 18.0f);
    EXPECT_FLOAT_EQ(sprite.base[3].y, 12.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].u, 40.0f / 256.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].v, 20.0f / 128.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, 50.0f / 256.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, 28.0f / 128.0f);

    object.SetTextureOrigin(0, 64);  // scrolls, keeping the size
    EXPECT_FLOAT_EQ(sprite.vertices[0].u, 0.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, 10.0f / 256.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, 72.0f / 128.0f);
    EXPECT_FLOAT_EQ(sprite.base[3].x, 18.0f);  // the shape stays

    object.SetFrame(0);  // a frame change restores the whole picture
    EXPECT_FLOAT_EQ(object.sprite.base[3].x, 64.0f);
}

TEST(SpriteRect, ScaleAboutScalesEachAxisAboutItsPivot) {
    CSpriteEx sprite;
    sprite.SetRect(0, 0, 10, 10, 0, 0);
    sprite.ResetCorners();
    sprite.working[3].z = 4.0f;
    sprite.ScaleAbout(2.0f, 3.0f, 0.5f, 5.0f, 5.0f, 2.0f);
    EXPECT_FLOAT_EQ(sprite.working[0].x, -5.0f);
    EXPECT_FLOAT_EQ(sprite.working[0].y, -10.0f);
    EXPECT_FLOAT_EQ(sprite.working[0].z, 1.0f);
    EXPECT_FLOAT_EQ(sprite.working[3].x, 15.0f);
    EXPECT_FLOAT_EQ(sprite.working[3].y, 20.0f);
    EXPECT_FLOAT_EQ(sprite.working[3].z, 3.0f);
}

}  // namespace
