/*
 * Shares one fade pointer through an atomic, null until SetSceneFade is called.
 */
#include "frontend/scenes/scene_base.h"

#include <atomic>

namespace {

std::atomic<IFade*> sceneFade{nullptr};

}  // namespace

void SetSceneFade(IFade* fade) {
    sceneFade = fade;
}

IFade* GetSceneFade() {
    return sceneFade;
}
