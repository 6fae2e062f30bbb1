#pragma once

#include <functional>
#include <memory>

// A timed picture animation that a scene plays (the opening, the title's intro, the staff
// roll). The script layer makes the real one; the application installs its maker. Without
// a maker a scene gets an animation that has nothing to show and ends at once.
class ISceneAnimation {
  public:
    virtual ~ISceneAnimation() = default;
    // Prepares the animation's commands and loads the file; false when it cannot be read.
    virtual bool Load(const char* path) = 0;
    // One frame: false once the animation has ended. The first call prepares its music.
    virtual bool Update() = 0;
    virtual void Draw() = 0;
    // Drops everything loaded, textures included.
    virtual void Unload() = 0;
    // True when the last update passed a cue point of the animation.
    virtual bool CueFired() const = 0;
};

using SceneAnimationMaker = std::function<std::unique_ptr<ISceneAnimation>()>;
// Null restores the empty animation.
void SetSceneAnimationMaker(SceneAnimationMaker maker);
// A new animation from the installed maker; never null.
std::unique_ptr<ISceneAnimation> MakeSceneAnimation();
