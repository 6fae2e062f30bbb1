#pragma once

#include "battle/stage/stage_props.h"

// Stages 36 to 38: an open sky filled behind the tiles, two clouds drifting across it, and
// on 36 and 37 spinning props.

// Stage 36: two spinning props.
class BG36 : public CloudStage {
  public:
    BG36();

    void Update() override;
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }

    std::int32_t frameCounter = 0;

  protected:
    // Stage 37 loads its own pictures into the same slots, its second prop left empty.
    BG36(std::int32_t stage, bool secondProp);
    virtual void DrawProps();
};

// Stage 37: as 36 with one spinning prop.
class BG37 : public BG36 {
  public:
    BG37();

  protected:
    void DrawProps() override;
};

// Stage 38: sky and ground fills, the tiles, then the clouds in front of them.
class BG38 : public CloudStage {
  public:
    BG38();

    void Update() override { StepClouds(); }
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }
};
