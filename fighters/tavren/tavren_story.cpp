/*
 * Gives the story programs the emission point of the fighter's current frame and sprays charge
 * particles through the framework in Tavren's style.
 */
#include "fighters/tavren/tavren_story.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace tavren {

using namespace fighter_kit;

// The charge particles take one of three looks at random.
constexpr ChargeParticleStyle kChargeParticles{ChargeLook::kRandom, 3};

Point EmissionPoint(const Tavren& t) {
    const WorldPoint at = FramePointPosition(t, kEffectPoint);
    return {at.x, at.y};
}

// The leading :: selects the version that takes a style, not this function.
void SprayChargeParticles(Tavren& t, std::int32_t until) {
    ::SprayChargeParticles(t, until, kChargeParticles);
}

}  // namespace tavren
