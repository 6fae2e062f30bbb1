#include "engine/scene/scene_animation.h"

#include <mutex>

namespace {

// What the scenes play while no maker is installed: it loads nothing and ends at once.
class NullSceneAnimation : public ISceneAnimation {
  public:
    bool Load(const char* /*path*/) override { return false; }
    bool Update() override { return false; }
    void Draw() override {}
    void Unload() override {}
    bool CueFired() const override { return false; }
};

// Installed on the window thread at start-up, read on the scene-loader threads.
std::mutex& MakerLock() {
    static std::mutex lock;
    return lock;
}

SceneAnimationMaker& Maker() {
    static SceneAnimationMaker maker;
    return maker;
}

}  // namespace

void SetSceneAnimationMaker(SceneAnimationMaker maker) {
    std::lock_guard<std::mutex> hold(MakerLock());
    Maker() = std::move(maker);
}

std::unique_ptr<ISceneAnimation> MakeSceneAnimation() {
    SceneAnimationMaker maker;
    {
        std::lock_guard<std::mutex> hold(MakerLock());
        maker = Maker();
    }
    std::unique_ptr<ISceneAnimation> animation = maker ? maker() : nullptr;
    return animation ? std::move(animation) : std::make_unique<NullSceneAnimation>();
}
