/*
 * Draws a climb whose height is the stage's vertical offset, folded so that the upper tiles repeat
 * without end. The tiles come first, then the haze, the animated object, the light and the fading
 * ground, with a depth-tested glow in the front layer. WrappedHeight feeds the tiles, haze,
 * object, ground and glow, so they agree on the height within a frame. The counter only animates
 * the object.
 */
#include "battle/stage/bg34.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/stage/stage_props.h"
#include "effects/battle_camera.h"
#include "engine/render/renderer.h"

namespace {

// The order matches the AddPicture calls in the constructor. The object frames come last, so a
// frame number can be added to kBg34FirstObjectFrame.
enum Bg34Picture : std::size_t {
    kBg34Ground,
    kBg34Light,
    kBg34Haze,
    kBg34Glow,
    kBg34FirstObjectFrame
};
constexpr int kObjectFrames = 30;
constexpr int kTicksPerObjectFrame = 2;

// The two tops lie 1200 apart, the same distance as kRepeatHeight, so a repeated upper set keeps
// the spacing that the upper set has to the lower one.
constexpr int kUpperSetTop = 2316;
constexpr int kLowerSetTop = 1116;
constexpr std::uint32_t kHazeColor = 0x80FFFFFF;
// The ground picture is opaque below this height and gone from kGroundGone on.
constexpr float kGroundFadeStart = 50.0f;
constexpr float kGroundGone = 177.0f;
constexpr float kGlowDepth = 0.1f;

}  // namespace

BG34::BG34() {
    LoadTileRows("data/background/BG34/0000", 0, kSetTiles, kUpperSetTop);
    LoadTileRows("data/background/BG34/0001", kSetTiles, kSetTiles, kLowerSetTop);
    AddPicture("data/background/BG34/0001.bmp", AnchorAt(700, 187));
    AddPicture("data/background/BG34/0002.bmp", AnchorAt(350, 230));
    AddPicture("data/background/BG34/0003.bmp", AnchorAt(350, 480));
    AddPicture("data/background/BG34/0004.bmp", kAnchorMiddle);
    for (int frame = 0; frame < kObjectFrames; ++frame) {
        char path[64];
        std::snprintf(path, sizeof(path), "data/background/BG34/object/objectFa%03d.bmp", frame);
        AddPicture(path, PictureAnchor{1, 1, 0, -20});
    }
}

// An offset of 700 stays 700, while 2500 becomes 100 + 1200 = 1300. Results past the first 1200
// never drop below 1200, so the lower set does not come back into view as the climb repeats.
float BG34::WrappedHeight(float offsetY) {
    if (offsetY <= kRepeatHeight) return offsetY;
    return std::fmod(offsetY, kRepeatHeight) + kRepeatHeight;
}

// The alpha falls by two per unit: 155 at height 100 and 3 at height 176. The cut at 177 comes
// before the formula turns negative, which must not reach the unsigned cast.
std::uint32_t BG34::GroundAlpha(float wrappedHeight) {
    if (wrappedHeight < kGroundFadeStart) return 255;
    if (wrappedHeight >= kGroundGone) return 0;
    return static_cast<std::uint32_t>(255.0f - 2.0f * (wrappedHeight - kGroundFadeStart));
}

bool BG34::DrawTilePass(int count, float shiftY) {
    const int limit = std::min(count, static_cast<int>(tileSprites.size()));
    for (int i = 0; i < limit;) {
        CEffectSprite& sprite = tileSprites[static_cast<std::size_t>(i)];
        const bool touches = PlaceBackgroundSprite(sprite, offsetX, shiftY);
        const ScreenBounds bounds = SpriteBounds(sprite);
        // Tiles are stored row by row from the top down, so once one is below the screen the later
        // ones are too.
        if (bounds.BelowScreen()) return false;
        // Only a tile within the screen's columns may jump a row. One that is off to the side
        // steps on by one, so the column carried down to the next row is the first one that can be
        // seen.
        if (bounds.AboveScreen() && bounds.WithinScreenColumns()) {
            // The rest of this row is above too: on to the same column of the next row.
            i += kTileColumns;
            continue;
        }
        if (touches && tileTextures[static_cast<std::size_t>(i)] != 0) {
            sprite.DrawMask(maskColor[0], maskColor[1], maskColor[2]);
        }
        ++i;
    }
    return true;
}

void BG34::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    BackgroundBase::AddTintedDraws(draws);
    constexpr std::uint32_t kLinear = platform::filter::kLinear;
    AddPictureDraws(draws, kBg34Haze, 1, {0, kBlendAlpha, kLinear, true, true});
    AddPictureDraws(draws, kBg34FirstObjectFrame, kObjectFrames,
                    {0, kBlendAdditive, kLinear, true, true});
    AddPictureDraws(draws, kBg34Light, 1, {0, kBlendAdditive, kLinear, true, true});
    AddPictureDraws(draws, kBg34Ground, 1, {0, kBlendAlpha, platform::filter::kPoint, true, true});
    AddPictureDraws(draws, kBg34Glow, 1, {0, kBlendAdditive, kLinear, true, true, true});
}

void BG34::DrawBack() {
    const float height = WrappedHeight(offsetY);
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetFilter(platform::filter::kPoint);
    SetStageAddressing(true, true);
    // The first pass draws a copy of the upper set one repeat higher, and the second draws both
    // sets in place. At height 1300 they are moved by 100 and 1300. If the higher copy already
    // runs off the bottom, all that follows would lie lower still, so the second pass is skipped.
    if (DrawTilePass(kSetTiles, height - kRepeatHeight)) DrawTilePass(2 * kSetTiles, height);

    renderer->SetFilter(platform::filter::kLinear);
    if (kBg34Haze < pictureSprites.size()) pictureSprites[kBg34Haze].SetColor(kHazeColor);
    DrawMirroredPicture(*this, kBg34Haze, 2.0f, 2.0f, height);
    renderer->SetBlendMode(kBlendAdditive);
    constexpr int kObjectLoop = kObjectFrames * kTicksPerObjectFrame;
    // The second modulo keeps the tick in 0 to 59 even for a negative counter: -1 becomes 59,
    // which is object frame 29.
    const int tick = (frameCounter % kObjectLoop + kObjectLoop) % kObjectLoop;
    const std::size_t frame =
        kBg34FirstObjectFrame + static_cast<std::size_t>(tick / kTicksPerObjectFrame);
    if (CEffectSprite* object = BeginPicture(frame)) {
        // The object rises one unit per 100 of height and stops at 10 from height 1000 on. The
        // fold from 2400 back to 1200 therefore does not move it.
        object->Translate(0.0f, -std::min(height / 100.0f, 10.0f), 0.0f);
        object->ScaleX(3.0f);
        object->ScaleY(3.0f);
        EndPicture(*object, 0.0f, 0.0f);
    }
    DrawMirroredPicture(*this, kBg34Light, 2.0f, 2.0f, 0.0f);
    renderer->SetFilter(platform::filter::kPoint);
    renderer->SetBlendMode(kBlendAlpha);
    if (kBg34Ground < pictureSprites.size()) {
        // The alpha goes into the top byte over white, and must be set before the mirrored draw
        // below uses the sprite.
        pictureSprites[kBg34Ground].SetColor(GroundAlpha(height) << 24 | 0x00FFFFFFu);
    }
    DrawMirroredPicture(*this, kBg34Ground, 1.0f, 1.0f, height);
    SetStageAddressing(false, false);
}

void BG34::DrawFront() {
    CEffectSprite* glow = BeginPicture(kBg34Glow);
    // Leaving here comes before any render state is changed, so nothing has to be put back.
    if (!glow) return;
    const float height = WrappedHeight(offsetY);
    glow->ScaleX(20.0f);
    glow->ScaleY(3.0f);
    glow->Translate(0.0f, height, kGlowDepth);
    GetBattleCamera().ApplyParallaxToSprite(*glow, 1.0f, 1.0f);
    CRenderer* renderer = GetRenderer();
    renderer->SetZMode(true, false);
    renderer->SetZFunc(platform::compare::kGreater);
    SetStageAddressing(true, true);
    renderer->SetFilter(platform::filter::kLinear);
    renderer->SetBlendMode(kBlendAdditive);
    glow->DrawMask(maskColor[0], maskColor[1], maskColor[2]);
    SetStageAddressing(false, false);
    renderer->SetFilter(platform::filter::kPoint);
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetZFunc(platform::compare::kAlways);
    renderer->SetZMode(false, false);
}

void BG34::SetupShadow(CSpriteEx& shadow) {
    shadow.ScaleX(1.0f);
    shadow.ScaleY(0.05f);
    shadow.ScaleZ(1.0f);
    // Colour 0 has zero alpha, which is what hides the shadow.
    shadow.SetColor(0);
}
