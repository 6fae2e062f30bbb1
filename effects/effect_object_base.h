#pragma once

#include <cstdint>

#include "effects/animation_object.h"
#include "effects/object_base.h"
#include "effects/pattern_data.h"

// A pooled effect that plays the sequences of its manager's pattern file.
class EffectObjectBase : public CObjectBase, public AnimationObject {
  public:
    void GotoPart(std::int16_t newPart) override;
    void RestartAction() override;
    bool NextPart() override;
    void PrevPart() override;
    void SetFrame(std::int16_t newFrame) override;
    bool NextFrame() override;
    void PrevFrame() override;
    // Per-class set-up of a newly created effect.
    virtual void EnterAction() = 0;

    void DrawIfLayer(std::int8_t drawLayer) {
        if (layer == drawLayer) Draw();
    }
    void ClearParentIf(const AnimationObject* object) {
        if (parent == object) parent = nullptr;
    }

    const SequenceMap* sequenceMap = nullptr;
    AnimationObject* parent = nullptr;
    const PatternData* currentPart = nullptr;
    std::int8_t layer = 0;

  private:
    // The first part of the sequence of `action`; the shared empty sequence when the
    // pattern file lacks it.
    const PatternData* FirstPartOfAction() const;
    void EnterPart(const PatternData* newPart);
};
