/*
 * Builds and draws stages with a filled sky, drifting clouds and, on two of them, spinning props.
 * The colour fills end at the on-screen bottom edge of a chosen tile, so they follow the stage as
 * the view moves. One base constructor loads both prop stages into the same picture slots, which
 * lets them share DrawBack and differ only in DrawProps. Draw order sets the depth: clouds go
 * behind the tiles on the prop stages and in front of them on the third.
 */
#include "battle/stage/cloud_stages.h"

#include <cstdio>
#include <string>

#include "engine/render/renderer.h"

namespace {

// The slot numbers follow the order in which the constructors add pictures. The open-sky stage has
// no props, so its clouds start at 0 and need their own enum.
enum CloudPicture : std::size_t { kFirstProp, kSecondProp, kLargeCloud, kSmallCloud };
enum OpenSkyPicture : std::size_t { kOpenSkyLargeCloud, kOpenSkySmallCloud };

constexpr std::int32_t kYOffset = 86;
constexpr int kSkyColor[3] = {126, 206, 244};
constexpr int kGroundColor[3] = {204, 225, 152};

// The fill colours go through the stage's mask, so the plain rectangles darken along with the
// tinted tiles.
std::uint32_t Fill(const int (&color)[3], const float mask[3]) {
    return MaskedFillColor(color[0], color[1], color[2], mask);
}

// Fills the screen from top to bottom when there is anything between them.
void FillBand(float top, float bottom, std::uint32_t color) {
    // An edge above the top of the screen leaves no sky to fill, and the rectangle is skipped.
    if (bottom > top) GetRenderer()->DrawRect(0.0f, top, 640.0f, bottom, color, true);
}

std::string StagePicture(std::int32_t stage, const char* name) {
    char path[64];
    std::snprintf(path, sizeof(path), "data/background/BG%02d/%s.bmp", static_cast<int>(stage),
                  name);
    return path;
}

}  // namespace

BG36::BG36() : BG36(36, true) {}

BG36::BG36(std::int32_t stage, bool secondProp) {
    LoadTiles(stage, kYOffset, 1);
    AddPicture(StagePicture(stage, "tori1").c_str(), kAnchorBottomMiddle);
    if (secondProp) {
        AddPicture(StagePicture(stage, "tori2").c_str(), kAnchorBottomMiddle);
    } else {
        // An empty texture and sprite hold the second prop's place, so the clouds keep slots 2 and
        // 3 and both lists stay the same length.
        pictureTextures.push_back(0);
        pictureSprites.emplace_back();
    }
    AddPicture(StagePicture(stage, "clowd_l").c_str(), AnchorAt(0, 0));
    AddPicture(StagePicture(stage, "clowd_s").c_str(), kAnchorBottomMiddle);
}

void BG36::Update() {
    ++frameCounter;
    StepClouds();
}

void BG36::DrawBack() {
    // The sky ends at the bottom of tile 17 (row 2, column 5).
    FillBand(0.0f, TileBottomOnScreen(2, 5, kYOffset, offsetX, offsetY),
             Fill(kSkyColor, maskColor));
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(platform::filter::kLinear);
    // The clouds are drawn before the tiles, which then cover them, and the props come last.
    DrawClouds(kLargeCloud, kSmallCloud);
    renderer->SetFilter(platform::filter::kPoint);
    DrawTiles();
    renderer->SetFilter(platform::filter::kLinear);
    DrawProps();
    renderer->SetFilter(platform::filter::kPoint);
}

void BG36::DrawProps() {
    for (int i = 0; i < 2; ++i) {
        DrawSpinningProp(*this, static_cast<std::size_t>(i),
                         static_cast<float>(frameCounter + 45 * i) * 2.0f);
    }
}

BG37::BG37() : BG36(37, false) {}

void BG37::DrawProps() {
    DrawSpinningProp(*this, kFirstProp, static_cast<float>(frameCounter) * 2.0f);
}

BG38::BG38() {
    LoadTiles(38, kYOffset, 1);
    AddPicture("data/background/BG38/clowd_l.bmp", AnchorAt(0, 0));
    AddPicture("data/background/BG38/clowd_s.bmp", kAnchorBottomMiddle);
}

void BG38::DrawBack() {
    // Sky above the bottom of tile 23 (row 3, column 5), ground below it.
    const float edge = TileBottomOnScreen(3, 5, kYOffset, offsetX, offsetY);
    FillBand(0.0f, edge, Fill(kSkyColor, maskColor));
    FillBand(edge, 480.0f, Fill(kGroundColor, maskColor));
    DrawTiles();
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(platform::filter::kLinear);
    DrawClouds(kOpenSkyLargeCloud, kOpenSkySmallCloud);
    renderer->SetFilter(platform::filter::kPoint);
}
