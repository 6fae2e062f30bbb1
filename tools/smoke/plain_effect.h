#pragma once

#include "effects/effect_object_base.h"

// An effect that only plays its sequence and ends with it: the smoke run's stand-in for
// effect classes whose programs it does not need, so that every id of a pattern file can
// be created and animated.
class PlainEffect : public EffectObjectBase {
  public:
    void EnterAction() override {}
    void UpdateAction() override {
        if (StepAnimation()) alive = 0;
    }
};
