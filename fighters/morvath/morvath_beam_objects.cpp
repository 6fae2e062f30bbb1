// The beams 822 of skills 550 and 551: the beam at the hand (part 0) that hits every 10
// frames while the fighter rises and gives way (1) at the first volley or when the fighter
// leaves the skill, and the volleys' beam pairs (2-4), each with a mirrored twin, standing at
// the hand while the fighter rises and staying where they are once it falls.
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_beam_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kBeamSkillIndex = 12;
constexpr std::int16_t kRisingPart = 1;

enum BeamPart : std::int16_t {
    kHandBeam = 0,
    kFading = 1,
    kVolleyBeam = 2,
    kPairBeam = 3,
    kSidePairBeam = 4,
    kEndPart = 5,
};

bool OwnerStrikes(const Morvath& owner) {
    return owner.action >= 550 && owner.action <= 554;
}

void StandAtHand(Object& o) {
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
}

void EnterBeam(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kBeamSkillIndex;
    GotoStartPart(o);
    if (o.part == kHandBeam) o.hitsLeft = 3;
    if (o.part != kPairBeam && o.part != kSidePairBeam) return;
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    if (o.params[3] != 0.0f) {
        // The twin points the other way from the same hand and makes no twin of its own.
        const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
        const float twin[4] = {o.params[0] + 180.0f, 0.0f, static_cast<float>(o.part), 0.0f};
        o.CreateChildObject(kObjectBeam, hand.x, hand.y, o.facing, kLayerFront, twin, 4);
    }
    if (o.parent) o.JoinObjectList(o.parent);
}

// False when the frame ends early.
bool RunBeamPart(Object& o) {
    const Morvath& owner = o.Owner();
    switch (o.part) {
        case kHandBeam:
            if (!OwnerStrikes(owner) || owner.part != kRisingPart) {
                o.NextPart();
                return false;
            }
            StandAtHand(o);
            if (owner.actionCounters[0] == 1) {
                o.NextPart();
                return false;
            }
            o.CheckGrazed(0);
            if (o.hitResult != 0) ReHitCycle(o, 10, o.counters[1]);
            return true;
        case kPairBeam:
        case kSidePairBeam:
            if (!OwnerStrikes(owner)) {
                o.counters[0] = 1;
                return true;
            }
            if (o.counters[0] == 0 && owner.part == kRisingPart) {
                StandAtHand(o);
            } else {
                o.counters[0] = 1;
            }
            o.CheckGrazed(0);
            return true;
        default:
            return true;
    }
}

void UpdateBeam(Object& o) {
    if (RemovedByContact(o) || !RunBeamPart(o)) return;
    if (StepAndRelease(o)) return;
    for (const BeamPart next : {kVolleyBeam, kPairBeam, kSidePairBeam, kEndPart}) {
        if (PartJustBegun(o, next)) {
            Die(o);
            return;
        }
    }
}

constexpr MorvathObject::Entry kMorvathBeamObjects[] = {
    {kObjectBeam, kObjectBeam, EnterBeam, UpdateBeam},
};

}  // namespace morvath_beam_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> BeamObjects() {
    return morvath_beam_objects_local::kMorvathBeamObjects;
}

}  // namespace morvath
