#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/effects/pattern_writer.h"
#include "effects/effect_object_base.h"
#include "effects/pattern_store.h"

// Loads the writer's file into `store`; textures get handles 1, 2, ...
inline void LoadInto(PatternStore& store, const PatternWriter& writer) {
    std::vector<std::uint8_t> bytes = writer.Bytes();
    TextureHandle next = 0;
    store.LoadPatternBuffer(bytes.data(), bytes.size(), "",
                            [&](const std::string&) { return ++next; });
}

// An effect that only steps its animation, and counts its updates and draws.
class SteppingEffect : public EffectObjectBase {
  public:
    void UpdateAction() override {
        ++updates;
        lastStep = StepAnimation();
    }
    void EnterAction() override {}

    int updates = 0;
    bool lastStep = false;
};
