// The second program's follow-ups during the fighter's own moves, keyed on the follow-up
// roll (0 before contact, so the rows starting at 0 also press on a missed attack).
#include "fighters/common/shared_ai2.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {
namespace follow_ups2 {

using namespace fighter_kit;

// The skill card of skill index 5: its 623B is pressed only while that skill is unlearned.
constexpr std::uint16_t kSkillCard5 = 105;

// For rows that play one particular card and name the hit themselves. Rows that list several cards
// write the condition out and leave contact at its default.
constexpr CpuWhen CardsOnHit(std::uint16_t card) {
    return CpuWhen{.contact = CpuContact::kHit, .cards = {card}};
}
// Used where a down press is meant for a standing target: B in 301, 303 and 304, and A in 321. The
// spirit argument works together with the grounded test, and both must hold.
constexpr CpuWhen GroundedOpponent(std::int16_t spirit) {
    return CpuWhen{.spirit = spirit, .opponentGrounded = true};
}
// The low 2N2B: the opponent well above the fighter yet near the floor.
constexpr CpuWhen kLow2N2B = {.spirit = 800, .dyAbove = 100, .opponentYBelow = 50};

// The first range starts at 10, so the roll of 0 held before contact presses nothing and the chain
// waits for the attack to connect.
constexpr CpuRule k300[] = {
    {10, 90, PressNeutral(kButtonA)},
    {90, 95, PressDownForward(kButtonA)},
    {95, 100, PressForward(kButtonA)},
};
// Rolls below 30 and from 95 up have no row, so the chain sometimes stops here even after contact.
constexpr CpuRule k301[] = {
    {30, 35, PressForward(kButtonA)},
    {35, 65, PressDownForward(kButtonA)},
    {65, 80, PressNeutral(kButtonB), S(400)},
    {80, 95, PressDown(kButtonB), GroundedOpponent(400)},
};
// The 623B row starts at 0 and asks for no hit, so it can fire on a miss as well. It also needs dx
// below 200 and a level of 0 for the card's skill; once the skill is learned, no other row covers
// rolls under 25.
constexpr CpuRule k302[] = {
    {0,
     25,
     kPress623B,
     {.spirit = 200,
      .contact = CpuContact::kNotHit,
      .levelCard = kSkillCard5,
      .levelMax = 0,
      .dxBelow = 200}},
    {25, 50, kPress236B, S(400)},
    {50, 75, kPress214B, S(400)},
    {75, 85, kPress2N2B, S(400)},
    {95, 100, PressCard(), {.cards = {205, 206, 207, 211}}},
};
constexpr CpuRule k303[] = {
    {30, 35, PressForward(kButtonA)},         {35, 60, PressDownForward(kButtonA)},
    {65, 75, PressNeutral(kButtonB), S(400)}, {75, 95, PressDown(kButtonB), GroundedOpponent(400)},
    {95, 100, PressCard(), CardsOnHit(205)},
};
constexpr CpuRule k304[] = {
    {30, 55, PressNeutral(kButtonB), S(400)},
    {55, 65, PressDown(kButtonB), GroundedOpponent(400)},
    {65, 75, kPress236B, S(400)},
    {75, 80, kPress214B, S(400)},
    {80, 85, kPress2N2B, S(400)},
    {95, 100, PressCard(), {.cards = {205, 206, 208, 211}}},
};
// The 623C needs a hit, 400 spirit and dx below 90. A roll of 50 at dx 120 presses nothing,
// because no other row covers that range.
constexpr CpuRule k305[] = {
    {30, 65, kPress623C, {.spirit = 400, .contact = CpuContact::kHit, .dxBelow = 90}},
    {65, 75, kPress236B, S(400)},
    {75, 80, kPress214B, S(400)},
    {85, 100, PressCard(), {.cards = {205, 206, 208, 211}}},
};
// Before contact only the first row can apply, and it needs a higher opponent; the shots below it
// start at 15 and so wait for contact.
constexpr CpuRule k306[] = {
    {0, 15, HoldForward(kButtonA), {.opponentHigher = true}},
    {15, 25, PressAimedBelow(kButtonB, 30), S(300)},
    {25, 30, kPress236B, S(400)},
    {30, 40, kPress214B, S(400)},
    {40, 45, PressAimedBelow(kButtonC, 50), S(300)},
    {95, 100, PressCard(), CardsOnHit(205)},
};
constexpr CpuRule k307[] = {
    {0, 15, PressAimedBelow(kButtonB, 30), S(300)},
    {15, 40, PressForward(kButtonC), S(400)},
    {40, 50, kPress236B, S(400)},
    {50, 65, kPress214B, S(400)},
    {95, 100, PressCard(), CardsOnHit(205)},
};
constexpr CpuRule k308[] = {
    {0, 35, PressAimedBelow(kButtonB, 20), S(500)},
    {35, 45, kPress2N2B, S(600)},
};
// Starting at 0 lets the next A come out even when this one misses, unlike 300, which begins at
// 10.
constexpr CpuRule k320[] = {{0, 90, PressNeutral(kButtonA)}};
constexpr CpuRule k321[] = {
    {0, 50, PressNeutral(kButtonA)},          {50, 55, PressForward(kButtonA)},
    {55, 70, PressDownForward(kButtonA)},     {70, 75, PressNeutral(kButtonC), S(800)},
    {75, 80, PressNeutral(kButtonA), S(600)}, {80, 85, PressDown(kButtonA), GroundedOpponent(400)},
};
// Half of the roll range, below 50, has no follow-up. A roll of 75 or more means contact was
// already made, so kNotHit on the 214B leaves contact that did not hit.
constexpr CpuRule k322[] = {
    {50, 75, kPress236B, S(600)},
    {75, 85, kPress214B, {.spirit = 400, .contact = CpuContact::kNotHit}},
    {95, 100, PressCard(), {.cards = {200, 202, 205, 206, 208, 211}}},
};
// The neutral C can be pressed before contact. Rolls between 20 and 25, and between 35 and 95,
// have no row.
constexpr CpuRule k400[] = {
    {0, 10, PressNeutral(kButtonC), S(400)},
    {10, 15, PressDown(kButtonC), S(600)},
    {15, 20, PressForward(kButtonC), S(600)},
    {25, 35, kPress236B, S(400)},
    {95, 100, PressCard(), {.cards = {200, 205, 208, 211}}},
};
constexpr CpuRule k402[] = {
    {0, 10, PressNeutral(kButtonC), S(400)},
    {10, 15, PressDown(kButtonC), S(600)},
    {15, 20, PressForward(kButtonC), S(600)},
    {20, 30, kPress236B, S(400)},
    {30, 35, kPress214B, S(600)},
    {35, 40, kPress2N2B, S(600)},
};
// The height limits tighten from 236B to 214B: with dy at 120 the first is still allowed and the
// second is not.
constexpr CpuRule k404[] = {
    {0, 15, PressDown(kButtonC), S(400)},
    {15, 25, kPress236B, {.spirit = 400, .dyBelow = 150}},
    {30, 35, kPress214B, {.spirit = 600, .dyBelow = 100}},
    {35, 50, kPress2N2B, kLow2N2B},
};
// The 404 list without its down C and with a card row added. With no row starting at 0, nothing is
// pressed before contact.
constexpr CpuRule k410[] = {
    {15, 25, kPress236B, {.spirit = 400, .dyBelow = 150}},
    {30, 35, kPress214B, {.spirit = 600, .dyBelow = 100}},
    {35, 50, kPress2N2B, kLow2N2B},
    {95, 100, PressCard(), {.cards = {200, 205, 208, 211}}},
};
constexpr CpuRule k414[] = {
    {15, 25, kPress236B, {.spirit = 400, .dyBelow = 150}},
    {30, 35, kPress214B, {.spirit = 600, .dyBelow = 100}},
    {95, 100, PressCard(), CardsOnHit(207)},
};
// This 2N2B asks only that the opponent be low, with no height gap, and needs 600 spirit where
// kLow2N2B needs 800.
constexpr CpuRule k416[] = {
    {20, 25, kPress2N2B, {.spirit = 600, .opponentYBelow = 50}},
    {95, 100, PressCard(), CardsOnHit(207)},
};

// An entry holds the first and last action number it serves and its rules: 405 uses k404, while
// 403 and 412 belong to no entry. The ranges do not overlap, so their order is free.
constexpr FollowUps kTable[] = {
    {300, 300, k300}, {301, 301, k301}, {302, 302, k302}, {303, 303, k303}, {304, 304, k304},
    {305, 305, k305}, {306, 306, k306}, {307, 307, k307}, {308, 308, k308}, {320, 320, k320},
    {321, 321, k321}, {322, 322, k322}, {400, 401, k400}, {402, 402, k402}, {404, 406, k404},
    {410, 411, k410}, {414, 414, k414}, {416, 416, k416},
};

// The forward dash's B and C.
constexpr DashReach kDashB = {200, 500, -1, 80};
constexpr DashReach kDashC = {0, 350, -1, 150};

}  // namespace follow_ups2
}  // namespace

void RunAttackFollowUps2(CpuFrame& c) {
    using namespace follow_ups2;
    // The dash is handled by reach instead of a rule list, and the return keeps the table from
    // being consulted in the same call.
    if (c.t.action == kActionDash) return DashFollowUp(c, kDashB, kDashC);
    RunFollowUps(c, kTable);
}

}  // namespace shared_ai
