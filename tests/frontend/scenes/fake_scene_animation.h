#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_animation.h"

// Scene animations that the test drives: each lasts `frames` updates and fires its cue on
// the updates listed in `cues`. Installed as the animation maker while the fixture lives.
struct FakeAnimationScript {
    int frames = 10;
    std::vector<int> cues;  // 1-based update numbers
    // Filled by the animations.
    std::vector<std::string> loaded;
    int updates = 0;
    int draws = 0;
    int unloads = 0;
};

class FakeSceneAnimation : public ISceneAnimation {
  public:
    explicit FakeSceneAnimation(FakeAnimationScript* script) : script_(script) {}
    bool Load(const char* path) override {
        script_->loaded.push_back(path);
        return true;
    }
    bool Update() override {
        ++script_->updates;
        ++updates_;
        cue_ = false;
        for (int cue : script_->cues) cue_ = cue_ || cue == updates_;
        return updates_ < script_->frames;
    }
    void Draw() override { ++script_->draws; }
    void Unload() override { ++script_->unloads; }
    bool CueFired() const override { return cue_; }

  private:
    FakeAnimationScript* script_;
    int updates_ = 0;
    bool cue_ = false;
};

class ScopedFakeAnimations {
  public:
    ScopedFakeAnimations() {
        SetSceneAnimationMaker([this] { return std::make_unique<FakeSceneAnimation>(&script); });
    }
    ~ScopedFakeAnimations() { SetSceneAnimationMaker(nullptr); }
    ScopedFakeAnimations(const ScopedFakeAnimations&) = delete;
    ScopedFakeAnimations& operator=(const ScopedFakeAnimations&) = delete;

    FakeAnimationScript script;
};
