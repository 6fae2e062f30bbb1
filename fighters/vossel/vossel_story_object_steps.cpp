// The pieces the story objects' bursts share: the flash and the spinning sparks.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace vossel {

// These per-tick steps for burst pieces return true once the tint fade ends the piece; params[1]
// shrinks on each call, as the flash's growth step and as the spark's speed.
bool RunBurstFlash(VosselObject& o) {
    object_kit::ScaleUp(o, o.params[1]);
    o.params[1] = std::max(0.025f, o.params[1] - 0.05f);
    return TintFade(o, 15);
}

bool RunBurstSpark(VosselObject& o, const BurstSpark& spark) {
    constexpr int kSpin = 0;
    o.rotationZ += o.values[kSpin];
    o.values[kSpin] *= 0.95f;
    o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
    PolarVelocity(o);
    o.vy *= spark.rise;
    object_kit::SetScale(o, o.scaleX * spark.scaleFactor + spark.scaleStep);
    if (TintFade(o, 6)) return true;
    // With the 0.95 decay above, this draws the spin toward 5.
    o.values[kSpin] += 0.25f;
    o.vy += o.values[kSpin];
    return false;
}

}  // namespace vossel
