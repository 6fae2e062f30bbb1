/*
 * Checks where Draw and DrawShadow put their quads, and with which colour, pass and stencil state,
 * by reading back what a recording backend captured. The fixture loads a one-frame pattern into a
 * store and points an effect at it; a test then adjusts the object, draws, and inspects the quads
 * or the renderer. Load has to come first, as the object has no sequence before it. The stencil
 * reference is static and outlives a test, so the mask tests zero it at both ends.
 */
#include <gtest/gtest.h>

#include "effects/battle_camera.h"
#include "effects/effect_test_support.h"
#include "effects/mask_sprite.h"
#include "effects/select_object.h"
#include "engine/render/renderer.h"
#include "support/recording_draw_backend.h"

namespace {

// One 16x8 frame anchored at (10, 4), in the given render mode.
class AnimationDrawTest : public testing::Test {
  protected:
    void Load(std::uint8_t renderMode, PatternWriter::Blend blend = {}) {
        PatternWriter writer;
        writer.AddTexture("t.bmp");
        writer.BeginSequence(1, true);
        PatternWriter::Frame frame;
        frame.rectX = 32;
        frame.rectWidth = 16;
        frame.rectHeight = 8;
        frame.offsetX = 10;
        frame.offsetY = 4;
        frame.renderMode = renderMode;
        frame.blend = blend;
        writer.AddFrame(frame);
        LoadInto(store_, writer);
        backend_.SetTextureSize(1, 64, 64);
        object_.sequenceMap = &store_.sequences;
        object_.textureList = &store_.textures;
        object_.screenSpace = true;
        object_.x = 100.0f;
        object_.y = 50.0f;
        object_.SetAction(1);
    }
    // Vertex i of the last quad, without the pixel-centre half.
    std::pair<float, float> Corner(int i) const {
        // Adding 0.5 undoes the shift of the recorded vertices, so a stored 89.5 reads as 90.
        // Needs a recorded quad, because back() on an empty list is undefined.
        const SpriteVertex& v = backend_.quads.back().vertices[i];
        return {v.x + 0.5f, v.y + 0.5f};
    }

    RecordingDrawBackend backend_;
    // Declared before the object, so it is destroyed after it; the object keeps raw pointers into
    // this store.
    PatternStore store_;
    SteppingEffect object_;
};

using Point = std::pair<float, float>;

TEST_F(AnimationDrawTest, AnchorLandsOnThePositionInEveryRenderMode) {
    Load(1);
    object_.Draw();
    ASSERT_EQ(backend_.quads.size(), 1u);
    EXPECT_EQ(backend_.quads[0].texture, 1u);
    EXPECT_EQ(Corner(0), Point(90.0f, 46.0f));
    EXPECT_EQ(Corner(3), Point(106.0f, 54.0f));

    object_.facing = -1;  // mirrored about the anchor
    object_.Draw();
    // Mirroring turns the offset around: 100 + 10 = 110, and the width of 16 runs left from there
    // to 94.
    EXPECT_EQ(Corner(0), Point(110.0f, 46.0f));
    EXPECT_EQ(Corner(3), Point(94.0f, 54.0f));
}

TEST_F(AnimationDrawTest, RenderModeZeroDoublesThePictureAboutItsCorner) {
    Load(0);
    object_.Draw();
    EXPECT_EQ(Corner(0), Point(90.0f, 46.0f));  // the anchor counts in the doubled picture
    EXPECT_EQ(Corner(3), Point(122.0f, 62.0f));
}

TEST_F(AnimationDrawTest, BlendBlockScalesAboutTheAnchorAndTintsTheObjectColour) {
    PatternWriter::Blend blend;
    blend.blend = 1;
    blend.alpha = 0x80;
    blend.red = 0xFF;
    blend.green = 0x80;
    blend.blue = 0x00;
    blend.scaleXPercent = 200;
    Load(2, blend);
    object_.color = 0xFF808080;
    object_.Draw();
    EXPECT_EQ(GetRenderer()->GetBlendMode(), kBlendAdditive);
    // The offset doubles along with the width, so x runs from 100 - 20 = 80 to 80 + 32 = 112,
    // while y keeps its size.
    EXPECT_EQ(Corner(0), Point(80.0f, 46.0f));
    EXPECT_EQ(Corner(3), Point(112.0f, 54.0f));
    // Channels multiply as fractions of 255: alpha FF by 80 gives 80, red 80 by FF gives 80, green
    // 80 by 80 gives 40, and blue 0 wipes out its channel.
    EXPECT_EQ(backend_.quads.back().vertices[0].color, 0x80804000u);
}

TEST_F(AnimationDrawTest, ColourModesChooseTheirPass) {
    Load(1);
    struct Case {
        std::uint32_t mode;
        std::uint32_t tint;
        std::size_t quads;
        int pass;
    };
    // Mode 2 picks its own pass only when the tint has alpha, while mode 3 picks pass 0 even with
    // a tint alpha of zero. Mode 4 draws nothing, hence no quad to inspect.
    for (Case c : {Case{0, 0, 1, -1}, Case{1, 0, 1, 2}, Case{2, 0x00FF0000, 1, -1},
                   Case{2, 0x80FF0000, 1, 1}, Case{3, 0x0000FF00, 1, 0}, Case{4, 0, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " tint " << c.tint);
        backend_.quads.clear();
        object_.colorMode = c.mode;
        object_.tint = c.tint;
        object_.Draw();
        ASSERT_EQ(backend_.quads.size(), c.quads);
        if (c.quads) {
            EXPECT_EQ(backend_.quads[0].effect_pass, c.pass);
        }
    }
}

TEST_F(AnimationDrawTest, WorldObjectsGoThroughTheCamera) {
    Load(1);
    BattleCamera& camera = GetBattleCamera();
    // Both fighters stand at x 640, so the view centres there: world 640 lands on screen 320, with
    // the ground at screen height 420.
    camera.Reset(640.0f, 0.0f, 640.0f, 0.0f);
    object_.screenSpace = false;
    object_.x = 640.0f;
    object_.y = 30.0f;  // up from the ground
    object_.Draw();
    EXPECT_EQ(Corner(0), Point(320.0f - 10.0f, 420.0f - 30.0f - 4.0f));

    object_.castsShadow = true;
    object_.shadowOffset = -30.0f;  // the shadow lies on the ground
    object_.DrawShadow();
    EXPECT_EQ(Corner(0), Point(310.0f, 416.0f));
}

TEST_F(AnimationDrawTest, MasksRaiseTheStencilReferenceAndClearPast250) {
    Load(1);
    object_.mask = new MaskSprite;
    MaskSprite::stencilRef = 0;
    // Each masked draw raises the reference by 2. The limit is tested when a draw begins: the
    // 126th finds 250 and still goes on to 252.
    for (int draw = 1; draw <= 126; ++draw) object_.Draw();
    EXPECT_EQ(MaskSprite::stencilRef, 252);
    object_.Draw();  // finds 252: clears and starts again from 0
    EXPECT_EQ(MaskSprite::stencilRef, 2);
    EXPECT_EQ(backend_.quads.size(), 2u * 127u);  // the mask, then the object
    EXPECT_EQ(GetRenderer()->GetStencilMode(), 1u);
    MaskSprite::stencilRef = 0;
}

// A fighter object opens its cut-out around its trail and its own draw, which opens it again.
TEST_F(AnimationDrawTest, AMaskOpenAroundTheObjectsOwnDrawIsDrawnOnce) {
    Load(1);
    object_.mask = new MaskSprite;
    MaskSprite::stencilRef = 0;
    // Opening the cut-out draws the mask, the one quad counted here; the nested Draw must neither
    // repeat it nor raise the reference again.
    object_.mask->BeginMaskedDraw();
    ASSERT_EQ(backend_.quads.size(), 1u);
    object_.Draw();
    EXPECT_EQ(backend_.quads.size(), 2u);  // the object alone, inside the open cut-out
    EXPECT_EQ(GetRenderer()->GetStencilMode(), 3u);
    object_.mask->EndMaskedDraw();
    EXPECT_EQ(GetRenderer()->GetStencilMode(), 1u);  // closed once, by the outermost end
    EXPECT_EQ(MaskSprite::stencilRef, 2);
    object_.Draw();  // the next masked draw opens and closes its own
    EXPECT_EQ(backend_.quads.size(), 4u);
    EXPECT_EQ(MaskSprite::stencilRef, 4);
    MaskSprite::stencilRef = 0;
}

TEST(SelectObjectDraw, PlacedInScreenPixelsWithoutMirroring) {
    RecordingDrawBackend backend;
    PatternWriter writer;
    writer.BeginSequence(1);
    PatternWriter::Frame frame;
    frame.rectWidth = 20;
    frame.rectHeight = 10;
    frame.offsetX = 5;
    frame.offsetY = 2;
    writer.AddFrame(frame);
    PatternStore store;
    LoadInto(store, writer);
    CSelectObject stand;
    stand.sequenceMap = &store.sequences;
    stand.SetAction(1);
    stand.x = 200.0f;
    stand.y = 300.0f;
    stand.scaleX = 3.0f;  // ignored
    // No screenSpace flag is set, yet x runs from 200 - 5 = 195 to 195 + 20 = 215; a scale of 3
    // would have made it 60 wide.
    stand.Draw();
    ASSERT_EQ(backend.quads.size(), 1u);
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[0].x + 0.5f, 195.0f);
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[3].x + 0.5f, 215.0f);
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[3].y + 0.5f, 308.0f);
}

}  // namespace
