#pragma once

#include <cstdint>

#include "engine/scene/ifade.h"

// The fade between scenes: 60 frames to full colour (counter 1 to 60), then 60 back
// (61 to 120, then idle at 0). A change that comes while it fades back reverses from the
// same darkness.
class CFade : public IFade {
  public:
    static constexpr int32_t kFullCounter = 60;
    static constexpr int32_t kEndCounter = 120;

    void Init() override;
    void Fini() override {}
    void Update() override;
    bool StepOut() override;
    bool Render() override;

    // The alpha byte the fade draws with at its counter (0 draws nothing).
    uint32_t Alpha() const;
    int32_t GetCounter() const { return counter_; }

  private:
    int32_t counter_ = 0;
    uint32_t color_ = 0;  // the fade's RGB in the low 24 bits
};
