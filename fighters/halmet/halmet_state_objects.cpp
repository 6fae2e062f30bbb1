// The objects that show the fighter's state: the drift particle 980 (the framework's
// programs) and the guard aura 998.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr float kAuraTilt = 60.0f;
constexpr float kAuraSpin = 5.0f;
constexpr std::int32_t kAuraFade = 10;

void EnterGuardAura(Object& o) {
    o.rotationZ = 0.0f;
    o.rotationY = kAuraTilt;
}

// Part 0 in front of the guarding owner; once the guard ends it frees the owner's flag and
// fades out in part 1.
void UpdateGuardAura(Object& o) {
    o.rotationZ += kAuraSpin;
    if (o.part == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.GotoPart(1);
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOut(o, kAuraFade)) {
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

constexpr HalmetObject::Entry kHalmetStateObjects[] = {
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardAura, UpdateGuardAura},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> StateObjects() {
    return kHalmetStateObjects;
}

}  // namespace halmet
