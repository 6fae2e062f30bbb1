// The objects of the slot-1 skills: the disc 815 that spins with the rising spins, the
// disc 816 held through the held spin and thrown, and the beam 817 across the stage with
// its parallel beams by level.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

constexpr float kDiscHeight = 135.0f;

int DiscLevel(const Object& o, int cardIndex) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

// 815 ---------------------------------------------------------------------------------
void EnterSpinDisc(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 1;
    GotoStartPart(o);
}

void UpdateSpinDisc(Object& o) {
    o.rotationZ += o.part == 0 ? 20.0f : -20.0f;
    if (o.counters[0] == 0) {
        if (OwnerIn(o, 520, 521)) {
            o.FollowOwner(0, static_cast<std::int32_t>(kDiscHeight));
            if (o.Owner().part > 1) {
                o.counters[0] = 1;
                return;
            }
        } else {
            o.counters[0] = 1;
        }
    } else if (FadeOut(o, 20)) {
        return;
    }
    StepOrDie(o);
}

// 816 ---------------------------------------------------------------------------------
constexpr std::int32_t kThrownFor = 119;
constexpr std::int32_t kClashLost = 4;

void EnterThrownDisc(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 0;
    o.hitResult = 0;
    o.skillSlot = 5;
    GotoStartPart(o);
}

// Held over the spinning owner, grinding every ten frames; thrown at the owner's 2:7.
void RunHeldDisc(Object& o) {
    const Orvane& owner = o.Owner();
    if (!OwnerIn(o, 525, 529) || owner.part == 3) {
        Die(o);
        return;
    }
    if (ReArm(o, 9, o.counters[0])) o.hitsLeft = 1;
    if (owner.part == 1 || (owner.part == 2 && owner.frame < 7)) {
        o.FollowOwner(0, static_cast<std::int32_t>(kDiscHeight));
    }
    if (owner.part == 2 && owner.frame == 7) {
        o.hitResult = 0;
        const int level = DiscLevel(o, 5);
        o.hitsLeft = static_cast<std::int8_t>(level >= 4 ? 5 : (level >= 2 ? 4 : 3));
        o.partTicks = 0;
        o.NextPart();
    }
}

// Thrown: speeding up to 15, slowed to 1 by each contact (a survived clash at level 4 keeps
// its speed), and fading once its hits or its time are spent.
void RunThrownDisc(Object& o) {
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return;
    }
    HeadingMotion(o);
    if (o.hitsLeft < 1 || o.partTicks > kThrownFor) {
        o.hitsLeft = 0;
        o.params[1] *= 0.85f;
        if (FadeOut(o, 10)) return;
    } else {
        o.params[1] = std::min(15.0f, o.params[1] + 0.5f);
    }
    o.CheckGrazed(0);
    if (o.hitResult == 0) return;
    if (o.hitResult == kClashLost) o.hitsLeft = 0;
    if (o.counters[1] == 0) {
        if (o.hitResult != kClashSurvived || DiscLevel(o, 5) < 4) o.params[1] = 1.0f;
        o.counters[1] = 1;
    } else if (++o.counters[1] > 9) {
        o.counters[1] = 0;
        o.hitResult = 0;
    }
}

void UpdateThrownDisc(Object& o) {
    o.rotationZ += 20.0f;
    if (o.part == 0 || o.part == 2) {
        RunHeldDisc(o);
    } else {
        RunThrownDisc(o);
    }
    if (!o.alive) return;
    Move(o);
    StepOrDie(o);
}

// 817 ---------------------------------------------------------------------------------
struct ExtraBeam {
    int level;
    float offset;
};
// The parallel beams by level: in part 0 at 75 and 125 above and below, in part 1 at 50
// and 80.
constexpr ExtraBeam kExtraBeams[2][2] = {{{3, 75.0f}, {4, 125.0f}}, {{3, 50.0f}, {4, 80.0f}}};

void EnterBeamObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 9;
    GotoStartPart(o);
    if (o.params[1] == 0.0f && o.part <= 1) {
        const float startX = o.facing < 0 ? 1280.0f : 0.0f;
        const int level = DiscLevel(o, 9);
        for (const ExtraBeam& extra : kExtraBeams[o.part]) {
            if (level < extra.level) continue;
            for (const float side : {1.0f, -1.0f}) {
                SpawnChildAt(o, kObjectBeam, startX, o.y + side * extra.offset, 0.0f, 1.0f,
                             static_cast<float>(o.part));
            }
        }
    }
    if (o.part <= 1) {
        o.hitsLeft = 1;
        if (o.parent) o.JoinObjectList(o.parent);
    }
}

void UpdateBeamObject(Object& o) {
    if (o.part <= 1) o.CheckGrazed(0);
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

constexpr OrvaneObject::Entry kOrvaneDiscObjects[] = {
    {kObjectDisc, kObjectDisc, EnterSpinDisc, UpdateSpinDisc},
    {kObjectThrownDisc, kObjectThrownDisc, EnterThrownDisc, UpdateThrownDisc},
    {kObjectBeam, kObjectBeam, EnterBeamObject, UpdateBeamObject},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> DiscObjects() {
    return kOrvaneDiscObjects;
}

}  // namespace orvane
