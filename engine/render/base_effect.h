#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/restore.h"
#include "platform/graphics_device.h"

// One shader effect kept across device resets. Users set its parameters by name, commit,
// begin the technique and run one pass around a draw.
class CBaseEffect : public IRestore {
  public:
    CBaseEffect() = default;
    ~CBaseEffect() override = default;
    CBaseEffect(const CBaseEffect&) = delete;
    CBaseEffect& operator=(const CBaseEffect&) = delete;

    // False at once when an effect exists. Otherwise registers for resets and builds the
    // effect from its source; false (registered, no effect) when that fails.
    bool Create(const void* data, size_t size);
    // Leaves the reset list and frees the effect.
    void Release();
    platform::DeviceEffect* GetEffect() { return effect_.get(); }

    void OnLostDevice() override;
    void OnResetDevice() override;

  private:
    std::unique_ptr<platform::DeviceEffect> effect_;
};

// The sprite effect that effect sprites draw through; null effect until CreateEffects.
CBaseEffect* GetSpriteEffect();
bool CreateEffects();
void ReleaseEffects();
