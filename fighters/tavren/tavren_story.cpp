#include "fighters/tavren/tavren_story.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/frontend_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace tavren {

using namespace fighter_kit;

// The charge particles take one of three looks at random.
constexpr ChargeParticleStyle kChargeParticles{ChargeLook::kRandom, 3};

int StoryDifficulty() {
    const std::uint32_t level = GetFrontEndServices().GetCpuDifficulty();
    return static_cast<int>(std::min<std::uint32_t>(level, kDifficultyCount - 1));
}

Point EmissionPoint(const Tavren& t) {
    const WorldPoint at = FramePointPosition(t, kEffectPoint);
    return {at.x, at.y};
}

bool IsStoryIdle(const Tavren& t) {
    return t.action == kStoryStand || t.action == kStand;
}

float Roll(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

void SprayChargeParticles(Tavren& t, std::int32_t until) {
    ::SprayChargeParticles(t, until, kChargeParticles);
}

}  // namespace tavren
