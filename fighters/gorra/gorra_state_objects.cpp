// The objects that show the fighter's state: the drift particle 980 (the framework's
// program), the growing flash 990 of the rolls, the burst 997 of a story scene and the guard
// flash 998.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object.h"

namespace {

using namespace gorra;
using namespace object_kit;
using Object = GorraObject;

constexpr float kFlashTilt = 60.0f;
constexpr float kFlashGrowth = 0.3f;
constexpr float kGuardFlashSpin = 15.0f;
constexpr std::int32_t kGuardFlashFade = 10;

void EnterFlash(Object& o) {
    o.rotationZ = 0.0f;
    o.rotationY = kFlashTilt;
}

void UpdateFlash(Object& o) {
    ScaleUp(o, kFlashGrowth);
    StepOrDie(o);
}

// Part 0 in front of the guarding owner; once the guard ends it frees the owner's flag and
// fades out in part 1.
void UpdateGuardFlash(Object& o) {
    o.rotationZ += kGuardFlashSpin;
    if (o.part == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.NextPart();
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOut(o, kGuardFlashFade)) {
        return;
    }
    StepOrDie(o);
}

// Part 0 flies out at (30, 15) until it is well off the stage; every part moves.
void EnterSceneBurst(Object& o) {
    GotoStartPart(o);
    if (o.part != 0) return;
    o.vx = 30.0f;
    o.vy = 15.0f;
}

void UpdateSceneBurst(Object& o) {
    if (o.part == 0 && (o.x > 1480.0f || o.x < -200.0f)) {
        Die(o);
        return;
    }
    Move(o);
    StepOrDie(o);
}

void EnterDrift(Object& o) {
    o.InitDriftParticle();
}

void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

constexpr Object::Entry kGorraStateObjects[] = {
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectFlash, kObjectFlash, EnterFlash, UpdateFlash},
    {kObjectSceneBurst, kObjectSceneBurst, EnterSceneBurst, UpdateSceneBurst},
    {kObjectGuardSpark, kObjectGuardSpark, EnterFlash, UpdateGuardFlash},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> StateObjects() {
    return kGorraStateObjects;
}

}  // namespace gorra
