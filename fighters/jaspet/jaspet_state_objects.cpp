// The objects that show the fighter's state: the drift particle 980 (the framework's
// programs) and the guard glow (998).
#include "battle/object/actions/object_program_kit.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

constexpr float kGuardGlowTilt = 60.0f;
constexpr float kGuardGlowSpin = 10.0f;
constexpr std::int32_t kGuardGlowFade = 10;

void EnterGuardGlow(Object& o) {
    o.rotationZ = 0.0f;
    o.rotationY = kGuardGlowTilt;
}

// In front of the guarding owner; once the guard ends it frees the owner's spark flag and
// fades out.
void UpdateGuardGlow(Object& o) {
    o.rotationZ -= kGuardGlowSpin;
    if (o.counters[0] == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.counters[0] = 1;
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOut(o, kGuardGlowFade)) {
        return;
    }
    StepOrDie(o);
}

void EnterDrift(Object& o) {
    o.InitDriftParticle();
}

void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

constexpr JaspetObject::Entry kJaspetStateObjects[] = {
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardGlow, UpdateGuardGlow},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> StateObjects() {
    return kJaspetStateObjects;
}

}  // namespace jaspet
