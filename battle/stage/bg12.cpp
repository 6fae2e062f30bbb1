/*
 * Draws the tile grid with two spinning props, whose angle comes from a counter that the active
 * weather advances at different rates. Because the weather changes the step and not the angle
 * itself, a change of weather alters the speed without making the props jump.
 */
#include "battle/stage/bg12.h"

#include "battle/stage/stage_props.h"
#include "effects/weather_globals.h"
#include "engine/render/renderer.h"

namespace {

// Weathers that still the props or drive them faster.
constexpr std::int32_t kCalmWeather = 14;
constexpr std::int32_t kGaleWeathers[2] = {10, 11};
constexpr std::int32_t kStormWeather = 13;

std::int32_t SpinStep(std::int32_t weather) {
    if (weather == kCalmWeather) return 0;
    if (weather == kGaleWeathers[0] || weather == kGaleWeathers[1]) return 4;
    if (weather == kStormWeather) return 11;
    return 1;
}

}  // namespace

BG12::BG12() {
    LoadTiles(12, 86, 0);
    AddPicture("data/background/BG12/tori1.bmp", kAnchorBottomMiddle);
    AddPicture("data/background/BG12/tori2.bmp", kAnchorBottomMiddle);
}

void BG12::Update() {
    // A step of 0 freezes the props at their present angle, and they go on from there when the
    // weather changes.
    frameCounter += SpinStep(GetWeatherGlobals().ActiveWeather);
}

void BG12::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    BackgroundBase::AddTintedDraws(draws);
    AddPictureDraws(draws, 0, 2, {0, kBlendAlpha, platform::filter::kLinear, false, false});
}

void BG12::DrawBack() {
    DrawTiles();
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(platform::filter::kLinear);
    for (int i = 0; i < 2; ++i) {
        // The 45 is added before the doubling, so the second prop stays 90 degrees ahead of the
        // first at any counter value.
        DrawSpinningProp(*this, static_cast<std::size_t>(i),
                         static_cast<float>(frameCounter + 45 * i) * 2.0f);
    }
    renderer->SetFilter(platform::filter::kPoint);
}
