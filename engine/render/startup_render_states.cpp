/*
 * Hands a fixed set of starting states to the global renderer through its setters rather than to
 * the device, because the renderer caches render states so that only changes reach the device.
 */
#include "engine/render/startup_render_states.h"

#include "engine/render/renderer.h"

void ApplyStartupRenderStates() {
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(1);
    renderer->SetCullMode(1);
    renderer->SetZMode(false, false);
    renderer->SetAlphaMode(true, true);
    renderer->SetBlendMode(kBlendAlpha);
    for (uint32_t stage = 0; stage < 2; ++stage) {
        renderer->SetSamplerState(stage, platform::SamplerState::kAddressU,
                                  platform::address::kWrap);
        renderer->SetSamplerState(stage, platform::SamplerState::kAddressV,
                                  platform::address::kWrap);
    }
}
