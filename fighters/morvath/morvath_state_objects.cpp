// The drift particle 980 (the framework's program) and the guard spark 998: in front of the
// guarding fighter; once the guard ends it frees the fighter's spark flag and fades out, so a
// guard shows one spark.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object.h"

namespace {
namespace morvath_state_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int32_t kSparkFade = 10;

void EnterGuardSpark(Object&) {}

void UpdateGuardSpark(Object& o) {
    if (o.counters[0] == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.counters[0] = 1;
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOut(o, kSparkFade)) {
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

constexpr MorvathObject::Entry kMorvathStateObjects[] = {
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardSpark, UpdateGuardSpark},
};

}  // namespace morvath_state_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> StateObjects() {
    return morvath_state_objects_local::kMorvathStateObjects;
}

}  // namespace morvath
