#pragma once

#include "effects/effect_object_base.h"

// The stand picture of a fighter on the character select screen: action 1 plays once into
// action 2, every other action repeats. Placed in screen pixels without the camera.
class CSelectObject : public EffectObjectBase {
  public:
    void UpdateAction() override;
    void ApplyTransform() override;
    void EnterAction() override {}
};
