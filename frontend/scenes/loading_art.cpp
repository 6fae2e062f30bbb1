/*
 * Draws the loading picture and then one gear sprite twice, with angles taken from the caller's
 * frame count.
 */
#include "frontend/scenes/loading_art.h"

#include "engine/render/renderer.h"

namespace {
constexpr char kPicturePath[] = "data/scene/logo/kitou.bmp";
constexpr char kGearPath[] = "data/scene/logo/gear.bmp";
// The two gears' centres: they turn against each other, one degree a frame.
constexpr float kFirstGearX = 582.0f, kFirstGearY = 446.0f;
constexpr float kSecondGearX = 605.0f, kSecondGearY = 428.0f;
}  // namespace

LoadingArt::LoadingArt() {
    picture_.Load(kPicturePath);
    gear_.LoadCentred(kGearPath);
}

void LoadingArt::Draw(int32_t frame) {
    CRenderer* renderer = GetRenderer();
    picture_.Draw(0.0f, 0.0f);
    renderer->SetFilter(platform::filter::kLinear);
    gear_.sprite.rotation = static_cast<float>(frame);
    gear_.Draw(kFirstGearX, kFirstGearY);
    // Both gears share this sprite, so the angle is set before each draw: at frame 30 they stand
    // at 30 and -30.
    gear_.sprite.rotation = -static_cast<float>(frame);
    gear_.Draw(kSecondGearX, kSecondGearY);
    // The filter stays set on the renderer, so without this later draws would inherit linear
    // filtering.
    renderer->SetFilter(platform::filter::kPoint);
}
