/*
 * Builds one shader effect and passes device loss and reset on to it while it exists.
 */
#include "engine/render/base_effect.h"

#include <cstdio>
#include <string>

#include "engine/render/direct3d.h"

bool CBaseEffect::Create(const void* data, size_t size) {
    if (effect_) return false;
    // AddRestore skips an object already listed, so a retry after a failed build does not register
    // twice.
    GetDirect3D()->AddRestore(this);
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    if (!device) return false;
    std::string error;
    effect_ = device->CreateEffect(static_cast<const char*>(data), size, &error);
    if (!effect_) std::fprintf(stderr, "effect: cannot build the effect: %s\n", error.c_str());
    return effect_ != nullptr;
}

// Needed before the object dies: the reset list keeps a plain pointer to it.
void CBaseEffect::Release() {
    GetDirect3D()->RemoveRestore(this);
    effect_.reset();
}

void CBaseEffect::OnLostDevice() {
    if (effect_) effect_->OnLostDevice();
}

void CBaseEffect::OnResetDevice() {
    if (effect_) effect_->OnResetDevice();
}
