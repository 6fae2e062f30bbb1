/*
 * Draws two flattened discs and four pulsing lights in the middle layer and a mirrored beam in the
 * front layer, all blended additively, over a tile grid. One frame counter drives the turn of the
 * discs, the pulse of the lights and the height of the beam. DrawPlain draws without the stage's
 * mask colour, so these pictures are listed through AddPlainDraws. Both layers put the render
 * states back when they finish, because the renderer is shared.
 */
#include "battle/stage/bg16.h"

#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "engine/render/renderer.h"

namespace {

// These are picture indexes in the order the constructor adds them, so the two must change
// together. AddPlainDraws also needs the discs side by side, as it lists both with one call.
enum Picture : std::size_t { kDiscA, kDiscB, kBeam, kLight };

struct Disc {
    Picture picture;
    float turn;  // the sign of its turn, a fifth of a degree per frame
    float scaleX;
    float scaleY;
};
constexpr Disc kDiscs[2] = {{kDiscA, 1.0f, 3.5f, 0.21875f}, {kDiscB, -1.0f, 4.0f, 0.25f}};

struct Light {
    float x;
    float y;
    float baseScale;
};
constexpr Light kLights[4] = {{190.0f, 511.0f, 1.2f},
                              {546.0f, 582.0f, 0.8f},
                              {852.0f, 582.0f, 0.8f},
                              {1209.0f, 511.0f, 1.2f}};

constexpr float kBeamDepth = 0.1f;
constexpr std::uint32_t kShadowColor = 0x40FFFFFF;

// Offset, camera and an untinted draw.
void DrawPlain(BackgroundBase& background, CEffectSprite& sprite, float z) {
    sprite.Translate(background.offsetX, background.offsetY, z);
    GetBattleCamera().ApplyParallaxToSprite(sprite, 1.0f, 1.0f);
    sprite.Draw();
}

}  // namespace

BG16::BG16() {
    LoadTiles(16, 0, 0);
    AddPicture("data/background/BG16/0001.bmp", AnchorAt(128, 128));
    AddPicture("data/background/BG16/0002.bmp", AnchorAt(128, 128));
    AddPicture("data/background/BG16/0003.bmp", AnchorAt(0, 64));
    AddPicture("data/background/BG16/0004.bmp", AnchorAt(32, 32));
}

void BG16::AddPlainDraws(std::vector<TintedDraw>* draws) const {
    AddPictureDraws(draws, kDiscA, 2, {0, kBlendAdditive, platform::filter::kPoint, false, false});
    AddPictureDraws(draws, kLight, 1, {0, kBlendAdditive, platform::filter::kLinear, false, false});
    AddPictureDraws(draws, kBeam, 1,
                    {0, kBlendAdditive, platform::filter::kLinear, true, false, true});
}

void BG16::DrawMiddle() {
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAdditive);
    for (const Disc& disc : kDiscs) {
        CEffectSprite* sprite = BeginPicture(disc.picture);
        if (!sprite) continue;
        // At counter 450 the first disc has turned by 90 degrees and the second by -90. The turn
        // comes before the uneven scaling, so the picture spins within an ellipse that stays
        // level.
        sprite->Rotate(0.0f, 0.0f, disc.turn * static_cast<float>(frameCounter) / 5.0f, 0.0f, 0.0f,
                       0.0f);
        sprite->ScaleX(disc.scaleX);
        sprite->ScaleY(disc.scaleY);
        DrawPlain(*this, *sprite, 0.0f);
    }
    renderer->SetFilter(platform::filter::kLinear);
    for (int w = 0; w < 4; ++w) {
        CEffectSprite* sprite = BeginPicture(kLight);
        if (!sprite) break;
        const Light& light = kLights[w];
        // The lights pulse at 4, 5, 6 and 7 degrees a frame and start 90 degrees apart, so they
        // drift in and out of step. The outer two swing between 1.1 and 1.3, the inner two between
        // 0.7 and 0.9.
        const float scale = SinDegInt((w + 4) * frameCounter + 90 * w) * 0.1f + light.baseScale;
        sprite->ScaleX(scale);
        sprite->ScaleY(scale);
        // The light table is measured from the corner of the tile grid, so the grid's origin is
        // taken off here.
        sprite->Translate(light.x - static_cast<float>(kGridLeft),
                          light.y - static_cast<float>(kGridTop), 0.0f);
        DrawPlain(*this, *sprite, 0.0f);
    }
    renderer->SetFilter(platform::filter::kPoint);
    renderer->SetBlendMode(kBlendAlpha);
}

void BG16::DrawFront() {
    CRenderer* renderer = GetRenderer();
    renderer->SetZMode(true, false);
    // A beam pixel passes only where its depth of 0.1 is greater than the depth already stored,
    // which confines the beam to what was drawn nearer.
    renderer->SetZFunc(platform::compare::kGreater);
    SetStageAddressing(true, false);
    renderer->SetFilter(platform::filter::kLinear);
    renderer->SetBlendMode(kBlendAdditive);
    // The sine moves this between 0.5 and 0.7, one full swing every 180 frames.
    const float height = (SinDegInt(2 * frameCounter) + 6.0f) * 0.1f;
    // The beam reaches right from the origin, then mirrored to the left.
    for (const float scaleX : {2.0f, -2.0f}) {
        CEffectSprite* beam = BeginPicture(kBeam);
        if (!beam) break;
        beam->ScaleX(scaleX);
        beam->ScaleY(height);
        DrawPlain(*this, *beam, kBeamDepth);
    }
    SetStageAddressing(false, false);
    renderer->SetFilter(platform::filter::kPoint);
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetZFunc(platform::compare::kAlways);
    renderer->SetZMode(false, false);
}

void BG16::SetupShadow(CSpriteEx& shadow) {
    DefaultShadowStyle(shadow);
    shadow.SetColor(kShadowColor);
}
