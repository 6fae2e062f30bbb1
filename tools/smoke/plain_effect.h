#pragma once

#include "effects/effect_object_base.h"

// An effect that only plays its sequence and ends with it: the smoke run's stand-in for
// the information and weather effect classes, so that every id of their pattern files
// can be created, animated and drawn.
class PlainEffect : public EffectObjectBase {
  public:
    void EnterAction() override {}
    void UpdateAction() override {
        if (StepAnimation()) alive = 0;
    }
};
