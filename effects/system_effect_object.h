#pragma once

#include <cstdint>

#include "effects/animation_object.h"
#include "effects/object_base.h"
#include "engine/sprite/sprite_vertex.h"

// A whole picture that a scenario shows on the screen for a few seconds: faded in, held and
// faded out by one of three fixed timings (`kind`). It plays no pattern; it owns its texture.
class SystemEffectObjectBase : public CObjectBase, public AnimationObjectBase {
  public:
    SystemEffectObjectBase();
    virtual ~SystemEffectObjectBase();
    SystemEffectObjectBase(const SystemEffectObjectBase&) = delete;
    SystemEffectObjectBase& operator=(const SystemEffectObjectBase&) = delete;

    virtual void Update() = 0;
    virtual void Init() = 0;
    // Screen coordinates, y down, no camera; linear filtering while it draws. The blend mode
    // is the caller's.
    virtual void Draw();

    TextureHandle texture = 0;
    std::int32_t kind = 0;
    // 0 while fading in, then the held frames from 1.
    std::int32_t timer = 0;
};

// The three timings. Kind 0 fades in by 3 a frame, holds until the timer reaches 120 and
// fades out by 3; kind 1 drifts right by 0.2 a frame, fades in by 10, holds until 120 and
// fades out by 5; kind 2 is kind 0 held until 180. Any other kind stays as it is until its
// manager releases it.
class SystemEffectObject : public SystemEffectObjectBase {
  public:
    static constexpr std::int32_t kKindShort = 0;
    static constexpr std::int32_t kKindDrifting = 1;
    static constexpr std::int32_t kKindLong = 2;

    void Update() override;
    void Init() override;
};
