#include "frontend/scenes/loading_scene.h"

#include "engine/render/renderer.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"

namespace {
constexpr char kPicturePath[] = "data/scene/logo/kitou.bmp";
constexpr char kGearPath[] = "data/scene/logo/gear.bmp";
// The two gears' centres: they turn against each other, one degree a frame.
constexpr float kFirstGearX = 582.0f, kFirstGearY = 446.0f;
constexpr float kSecondGearX = 605.0f, kSecondGearY = 428.0f;
}  // namespace

CLoading::CLoading() {
    picture_.Load(kPicturePath);
    gear_.LoadCentred(kGearPath);
    StartLoaderJob(kLoaderBattle);
}

SceneId CLoading::Update() {
    ++counter_;
    return IsLoaderBusy() ? kSceneLoading : kSceneBattle;
}

bool CLoading::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    picture_.Draw(0.0f, 0.0f);
    renderer->SetFilter(platform::filter::kLinear);
    gear_.sprite.rotation = static_cast<float>(counter_);
    gear_.Draw(kFirstGearX, kFirstGearY);
    gear_.sprite.rotation = -static_cast<float>(counter_);
    gear_.Draw(kSecondGearX, kSecondGearY);
    renderer->SetFilter(platform::filter::kPoint);
    renderer->EndScene();
    return true;
}
