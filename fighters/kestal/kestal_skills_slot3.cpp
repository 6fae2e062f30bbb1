// Slot 3 (2N2): gestures that give the companion an order: the dash 560 and the armoured
// dash 561, the ring blast 565/566, the volleys 570/571 and their air forms 572/573. The
// gestures themselves strike nothing (contact is counted from the order on).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

void EnterGesture(Kestal& t) {
    t.skillSlot = SkillCardIndex(t.action);
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}
void EnterAirGesture(Kestal& t) {
    t.skillSlot = SkillCardIndex(t.action);
    t.gravity = 0.0f;
    t.hitResult = 0;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

// The order moment: the companion's order paid as a skill.
void Order(Kestal& t, std::int16_t order) {
    t.OrderCompanion(order);
    FireSkill(t);
}

// The ground gestures: the order at 0:5 or as part 1 begins, a hold cut short in
// `heldPart` after `heldTicks`.
struct Gesture {
    bool atPartOne;
    std::int16_t orderB, orderC;
    int heldPart;
    std::int32_t heldTicks;
};
void RunGesture(Kestal& t, const Gesture& gesture) {
    BeginSkillUpdate(t, true, SkillCardIndex(t.action));
    if (StepSkill(t)) return;
    const bool moment = gesture.atPartOne ? PartStarted(t, 1) : FrameStarted(t, 0, 5);
    const bool withC = SkillButton(t.action) == kSkillButtonC;
    if (moment) Order(t, withC ? gesture.orderC : gesture.orderB);
    if (t.part == gesture.heldPart && t.partTicks >= gesture.heldTicks) t.NextPart();
}
void UpdateDashOrder(Kestal& t) {
    RunGesture(t, {false, kOrderDash, kOrderArmouredDash, 1, 15});
}
void UpdateBlastOrder(Kestal& t) {
    RunGesture(t, {true, kOrderRingBlast, kOrderRingBlast, 2, 24});
}
void UpdateVolleyOrder(Kestal& t) {
    RunGesture(t, {true, kOrderVolley, kOrderReverseVolley, 2, 24});
}

// 572 and 573: falling in parts 0-3 (gravity back as part 3 begins), landing into part 4;
// the animation running into part 4 in the air falls.
void UpdateAirVolleyOrder(Kestal& t) {
    BeginSkillUpdate(t, t.part == 4, SkillCardIndex(t.action));
    if (t.part < 4 && FallAndLand(t, 4)) return;
    if (StepSkill(t)) return;
    if (FallAfterAirSkill(t, 4)) return;
    if (PartStarted(t, 1)) Order(t, t.action == 572 ? kOrderVolley : kOrderReverseVolley);
    if (PartStarted(t, 3)) t.gravity = 0.5f;
}

constexpr Kestal::Entry kSkillsSlot3Entries[] = {
    {560, 561, EnterGesture, UpdateDashOrder},
    {565, 566, EnterGesture, UpdateBlastOrder},
    {570, 571, EnterGesture, UpdateVolleyOrder},
    {572, 573, EnterAirGesture, UpdateAirVolleyOrder},
};

}  // namespace

std::span<const Kestal::Entry> kestal::SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}
