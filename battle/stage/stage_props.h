#pragma once

#include <cstddef>
#include <cstdint>

#include "battle/stage/background_base.h"

// Pieces that several stage classes share.

// A prop standing at its bottom middle on the stage's right, turning about the vertical
// axis by angleY degrees and leaning 8 degrees.
void DrawSpinningProp(BackgroundBase& background, std::size_t picture, float angleY);

// A picture drawn twice about the stage's centre line, as it is and mirrored: scaled by
// (scale, scaleY), shifted by (0, shiftY), through the camera, tinted with the mask colour.
void DrawMirroredPicture(BackgroundBase& background, std::size_t picture, float scale, float scaleY,
                         float shiftY);

// A flat fill colour raised by the mask colour (255 times each component, truncated toward
// 0) and kept within 0..255; opaque.
std::uint32_t MaskedFillColor(int red, int green, int blue, const float mask[3]);

// The bottom edge on screen of the tile at (row, column) of a grid loaded with the y
// offset, whether its picture loaded or not.
float TileBottomOnScreen(int row, int column, int yOffset, float offsetX, float offsetY);

// A stage with two clouds crossing the sky from right to left.
class CloudStage : public BackgroundBase {
  public:
    void StepClouds();
    // The large cloud's picture high up, the small one's lower down, with the offset.
    void DrawClouds(std::size_t largePicture, std::size_t smallPicture);
    // The clouds and props, every picture of these stages, are drawn filtered.
    void AddTintedDraws(std::vector<TintedDraw>* draws) const override;

    float largeCloudX = -400.0f;
    float smallCloudX = -300.0f;
};
