// The status step scatters drift particles (object 980) around any fighter while its drift
// emission runs (a scene's aura, a weather taken away): whichever module's objects they are,
// the emitters release their particles and all of them end, so none stays on the stage.
#include <algorithm>

#include "battle/object/common_object_ids.h"
#include "conformance_bench.h"

namespace {
namespace conformance_drift_particle_test_local {

// As long as a scene's aura runs.
constexpr int kEmissionFrames = 120;
// An emitter lives at most 150 frames and its last particle fades in and out well within
// as many again: every one has ended long before this.
constexpr int kSettleFrames = 1000;

class DriftParticles : public FighterConformance {
  protected:
    int LiveDriftObjects(int part) const {
        const auto& list = fighter->objects->GetObjectList();
        return static_cast<int>(std::ranges::count_if(list, [part](const CharacterObject* o) {
            return o->action == kObjectDriftParticle && o->part == part;
        }));
    }
};

TEST_P(DriftParticles, EmittersReleaseTheirParticlesAndEveryOneEnds) {
    constexpr int kEmitterPart = 0;
    constexpr int kParticlePart = 1;
    fighter->driftEmission = 1;
    fighter->driftEmitTimer = 0;
    fighter->driftEmitDuration = kEmissionFrames;
    bool emitted = false;
    bool released = false;
    for (int frame = 0; frame < kEmissionFrames; ++frame) {
        RunFrame();
        emitted = emitted || LiveDriftObjects(kEmitterPart) > 0;
        released = released || LiveDriftObjects(kParticlePart) > 0;
    }
    ASSERT_TRUE(emitted) << "the status step placed no emitter";
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        if (LiveDriftObjects(kEmitterPart) + LiveDriftObjects(kParticlePart) == 0) break;
        RunFrame();
        released = released || LiveDriftObjects(kParticlePart) > 0;
    }
    EXPECT_TRUE(released) << "no emitter released a particle";
    EXPECT_EQ(LiveDriftObjects(kEmitterPart), 0) << "emitters still on the stage";
    EXPECT_EQ(LiveDriftObjects(kParticlePart), 0) << "particles still on the stage";
}

VELMORA_CONFORMANCE_SUITE(DriftParticles);

}  // namespace conformance_drift_particle_test_local
}  // namespace
