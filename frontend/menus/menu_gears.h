#pragma once

#include <array>
#include <cstdint>

#include "engine/layout/design_base.h"

class CDesignSprite;

// The frame of turning gears above and below every open menu: 21 gears of the upper
// layout (ids 100-120), 18 of the lower one (ids 200-217) and the two cranks of the lower
// layout (300 and 301). Each gear turns about its centre at the ratio of the teeth of the
// gear driving it, the driven one the other way; some share an axle.
class MenuGears {
  public:
    static constexpr int kGearCount = 39;
    // The master angle grows by this many degrees a frame.
    static constexpr float kDegreesPerFrame = 0.4f;

    // Loads both layouts, shows every object and sets each gear up to turn about its
    // centre with its tooth count. A missing layout leaves its gears out.
    void Load(const char* upperPath, const char* lowerPath);
    void Clear();

    // One frame: the master angle moves on and every gear and both cranks follow it.
    void Step();
    // Both layouts with linear filtering, sliding out by 128 pixels as alpha falls.
    void Draw(uint8_t alpha);

    // Degrees. Kept within a whole number of turns of every gear (and the cursor gears,
    // which turn four times as fast), so it never loses precision however long it runs.
    float GetMasterAngle() const;
    // Teeth of a gear by its layout id; 0 for an id that is not a gear or not loaded.
    float GetTeeth(int32_t id) const;
    // The rotation set by the last step; 0 for an id that is not a gear.
    float GetRotation(int32_t id) const;
    CDesignBase& Upper() { return upper_; }
    CDesignBase& Lower() { return lower_; }

    // Tooth count for a gear picture of the given width in pixels.
    static float TeethForWidth(int width);
    // The easing of doors and gears: 0 when opaque, 1 when transparent.
    static float SlideOut(uint8_t alpha);

  private:
    struct Gear {
        int32_t id = 0;
        CDesignSprite* sprite = nullptr;
        float teeth = 0.0f;
    };

    const Gear* Find(int32_t id) const;

    CDesignBase upper_;
    CDesignBase lower_;
    std::array<Gear, kGearCount> gears_{};
    CDesignSprite* cranks_[2] = {};
    // Whole frames since start, wrapped at a whole number of turns of every gear.
    uint32_t frames_ = 0;
};
