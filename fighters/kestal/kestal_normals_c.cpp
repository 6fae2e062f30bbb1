// The C attacks 410-418: gestures that give the companion an order (a ring of blades, a
// lunge, a tighter ring), on the ground and in the air, paid with an orb; and the dash C, a
// body strike out of the run.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_attack_steps.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

// When an order is given: as part `part` begins (frame 0), or at `part`:`frame`.
struct OrderMoment {
    int part;
    int frame;
    std::int16_t order;
};
bool IsAt(const Kestal& t, const OrderMoment& moment) {
    return moment.frame == 0 ? PartStarted(t, moment.part)
                             : FrameStarted(t, moment.part, moment.frame);
}

void RunGroundOrder(Kestal& t, const OrderMoment& moment, bool cutsPartOne) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (IsAt(t, moment)) GiveOrder(t, moment.order);
    if (cutsPartOne && t.part == 1 && t.partTicks >= 15) t.NextPart();
}
void UpdateC(Kestal& t) {
    RunGroundOrder(t, {1, 0, kOrderRing}, false);
}
void UpdateForwardC(Kestal& t) {
    RunGroundOrder(t, {0, 5, kOrderLunge}, true);
}
void UpdateDownC(Kestal& t) {
    RunGroundOrder(t, {0, 5, kOrderTightRing}, false);
}

// Air orders: falling until `landingPart`, into which a landing goes; the gravity comes back
// as the part before it begins; the animation running into the landing part in the air
// falls.
void RunAirOrder(Kestal& t, const OrderMoment& moment, std::int16_t landingPart) {
    if (t.part <= 1) ReleaseClearsHold(t, kKestalButtonC);
    if (t.part < landingPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) LandInLandingPart(t, landingPart);
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, landingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (IsAt(t, moment)) GiveOrder(t, moment.order);
    if (PartStarted(t, landingPart - 1)) t.gravity = 0.6f;
}
void UpdateAirC(Kestal& t) {
    RunAirOrder(t, {1, 0, kOrderRing}, 4);
}
void UpdateAirForwardC(Kestal& t) {
    RunAirOrder(t, {0, 4, kOrderLunge}, 3);
}
void UpdateAirDownC(Kestal& t) {
    RunAirOrder(t, {1, 0, kOrderTightRing}, 4);
}

// 418 dash C: braking from frame 8.
void UpdateDashC(Kestal& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 8) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 6)) PlayCommonSound(kSoundStrike);
}

constexpr Kestal::Entry kNormalsCEntries[] = {
    {410, 410, EnterGroundSending, UpdateC},         {411, 411, EnterGroundSending, UpdateForwardC},
    {412, 412, EnterGroundSending, UpdateDownC},     {414, 414, EnterAirOrdering, UpdateAirC},
    {415, 415, EnterAirOrdering, UpdateAirForwardC}, {416, 416, EnterAirOrdering, UpdateAirDownC},
    {418, 418, EnterDashStrike, UpdateDashC},
};

}  // namespace

std::span<const Kestal::Entry> kestal::NormalOrderActions() {
    return kNormalsCEntries;
}
