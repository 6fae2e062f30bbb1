#pragma once

#include "effects/effect_object_base.h"

// An effect that only plays its sequence and ends with it: the smoke run's stand-in for
// the information effect class, so that every id of its pattern file can be created,
// animated and drawn.
class PlainEffect : public EffectObjectBase {
  public:
    void EnterAction() override {}
    void UpdateAction() override {
        if (StepAnimation()) alive = 0;
    }
};
