// The steps Vossel's story attacks share: the gathering light about the hand and the
// declaration of a story pattern.
#include "battle/character/charge_particles.h"
#include "battle/character/story_phase.h"
#include "fighters/vossel/vossel_spell_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace vossel {

namespace {

// The story declaration keeps its band up half as long again as a spell's.
constexpr float kStoryBandFrames = 90.0f;

}  // namespace

void GatherLight(Vossel& t, std::int32_t until) {
    SprayChargeParticles(t, until, {ChargeLook::kRandom, 2});
}

void DeclareStoryPhase(Vossel& t, int backdrop) {
    StartStoryPhase(t, backdrop);
    PutUpDeclarationBand(t, kStoryBandFrames);
}

}  // namespace vossel
