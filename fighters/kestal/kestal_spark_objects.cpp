// The returning spinning blade 820 of skill 510, the flash 821 that follows the fighter's
// counter and spells, and the sparks and attached cut 822 of skill 550 and spell 608.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using object_kit::Die;
using object_kit::EnsureParams;
using object_kit::Move;
using object_kit::ScaleUp;
using object_kit::SetScale;
using Object = KestalObject;

// 820: parts 0 and 1 the blade (1 leaves afterimages), part 2 an afterimage.
void EnterSpinningBlade(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part <= 1) {
        o.hitsLeft = 2;
        o.rotationZ = Turn(360);
        o.rotationX = CosDeg(-o.Param(0)) * 45.0f;
        o.rotationY = SinDeg(-o.Param(0)) * 45.0f;
    } else if (o.part == 2) {
        o.rotationZ = Turn(360);
        o.rotationX = o.Param(0);
        o.rotationY = o.Param(1);
    }
}
// The blade flies out, slows, turns back and returns at up to 20 until it is spent.
bool RunSpinningBlade(Object& o) {
    if (o.counters[0] != 0) {
        o.vx = o.vy = 0.0f;
        ScaleUp(o, 0.1f);
        return FadeBy(o, 20);
    }
    o.rotationZ += 3.0f;
    if (EndedByOwnerHit(o, 1, 3)) return true;
    if (o.part == 1 && o.partTicks % 3 == 0) {
        SpawnHere(o, kObjectSpinningBlade, o.x, o.y, kLayerFront, {o.rotationX, o.rotationY, 2.0f});
    }
    o.CheckGrazed(2);
    ReArmAfter(o, 3, o.counters[1]);
    if (o.hitsLeft == 0 || o.partTicks > 38) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    o.params[1] = std::max(-20.0f, o.params[1] - 1.0f);
    HeadingMotion(o);
    return false;
}
void UpdateSpinningBlade(Object& o) {
    o.skillSlot = 8;
    if (EndedByResult(o)) return;
    if (o.part <= 1) {
        if (RunSpinningBlade(o)) return;
    } else if (o.part == 2) {
        ScaleUp(o, 0.05f);
    }
    Move(o);
    StepEnds(o, {1, 2});
}

// 821: kept while the owner is in one of the actions that make it.
void EnterFlash(Object& o) {
    o.rotationZ = o.Param(0);
    StartInPart(o);
}
void UpdateFlash(Object& o) {
    if (EndedByResult(o)) return;
    if (!OwnerIn(o, {530, 531, 565, 566, 601, 602, 604, 605})) {
        Die(o);
        return;
    }
    o.FollowOwner(150, 115);
    if (object_kit::StepOrDie(o)) return;
    if (o.frame == 3 && o.frameTimer == 0) o.scaleX = 6.0f;
}

// 822: part 0 a spark, parts 1 and 2 the cut that stays with the diving fighter.
void EnterSparks(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == 0) {
        SetScale(o, Turn(50) * 0.01f + 0.75f);
        o.rotationZ = Turn(360);
        o.values[0] = 5.0f - Turn(11);
    }
}
void UpdateSparks(Object& o) {
    if (o.part == 0) {
        o.rotationZ += o.values[0];
        o.values[0] *= 0.98f;
        ScaleUp(o, 0.005f);
        HeadingMotion(o);
        o.vy *= 0.15f;
        o.params[1] *= 0.98f;
        if (FadeBy(o, 6)) return;
    } else if (o.part == 1 || o.part == 2) {
        const Kestal& owner = o.Owner();
        const bool diving = owner.action == 550 || owner.action == 551;
        const bool cutting =
            owner.part == 4 || owner.part == 5 || owner.part == 9 || owner.part == 10;
        if (!diving || !cutting) {
            Die(o);
            return;
        }
        o.x = owner.x;
        o.y = owner.hitStop != 0 ? owner.y : owner.y + owner.vy;
        o.facing = owner.facing;
    }
    Move(o);
    StepEnds(o);
}

constexpr Object::Entry kSparkObjectEntries[] = {
    {kObjectSpinningBlade, kObjectSpinningBlade, EnterSpinningBlade, UpdateSpinningBlade},
    {kObjectFlash, kObjectFlash, EnterFlash, UpdateFlash},
    {kObjectSparks, kObjectSparks, EnterSparks, UpdateSparks},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::SparkObjects() {
    return kSparkObjectEntries;
}
