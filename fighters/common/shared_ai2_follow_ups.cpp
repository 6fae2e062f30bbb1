// The second program's follow-ups during the fighter's own moves, keyed on the follow-up
// roll (0 before contact, so the rows starting at 0 also press on a missed attack).
#include "fighters/common/shared_ai2.h"
#include "fighters/common/shared_ai_plans.h"
#include "fighters/common/shared_ai_rules.h"

namespace shared_ai {

namespace {
namespace follow_ups2 {

constexpr When CardsOnHit(std::uint16_t card) {
    return When{.contact = Contact::kHit, .cards = {card}};
}
constexpr When GroundedOpponent(std::int16_t spirit) {
    return When{.spirit = spirit, .opponentGrounded = true};
}
// The low 2N2B: the opponent well above the fighter yet near the floor.
constexpr When kLow2N2B = {.spirit = 800, .dyAbove = 100, .opponentYBelow = 50};

constexpr Row k300[] = {
    {10, 90, Btn(kButtonA, 0, 0)},
    {90, 95, Btn(kButtonA, 1, 1)},
    {95, 100, Btn(kButtonA, 1, 0)},
};
constexpr Row k301[] = {
    {30, 35, Btn(kButtonA, 1, 0)},
    {35, 65, Btn(kButtonA, 1, 1)},
    {65, 80, Btn(kButtonB, 0, 0), S(400)},
    {80, 95, Btn(kButtonB, 0, 1), GroundedOpponent(400)},
};
constexpr Row k302[] = {
    {0,
     25,
     Cmd(k623B),
     {.spirit = 200, .contact = Contact::kNotHit, .dxBelow = 200, .unlearnedSkill = 5}},
    {25, 50, Cmd(k236B), S(400)},
    {50, 75, Cmd(k214B), S(400)},
    {75, 85, Cmd(k2N2B), S(400)},
    {95, 100, kUseCard, {.cards = {205, 206, 207, 211}}},
};
constexpr Row k303[] = {
    {30, 35, Btn(kButtonA, 1, 0)},         {35, 60, Btn(kButtonA, 1, 1)},
    {65, 75, Btn(kButtonB, 0, 0), S(400)}, {75, 95, Btn(kButtonB, 0, 1), GroundedOpponent(400)},
    {95, 100, kUseCard, CardsOnHit(205)},
};
constexpr Row k304[] = {
    {30, 55, Btn(kButtonB, 0, 0), S(400)}, {55, 65, Btn(kButtonB, 0, 1), GroundedOpponent(400)},
    {65, 75, Cmd(k236B), S(400)},          {75, 80, Cmd(k214B), S(400)},
    {80, 85, Cmd(k2N2B), S(400)},          {95, 100, kUseCard, {.cards = {205, 206, 208, 211}}},
};
constexpr Row k305[] = {
    {30, 65, Cmd(k623C), {.spirit = 400, .contact = Contact::kHit, .dxBelow = 90}},
    {65, 75, Cmd(k236B), S(400)},
    {75, 80, Cmd(k214B), S(400)},
    {85, 100, kUseCard, {.cards = {205, 206, 208, 211}}},
};
constexpr Row k306[] = {
    {0, 15, kTapForwardA, {.height = Height::kOpponentHigher}},
    {15, 25, Aimed(kButtonB, 30), S(300)},
    {25, 30, Cmd(k236B), S(400)},
    {30, 40, Cmd(k214B), S(400)},
    {40, 45, Aimed(kButtonC, 50), S(300)},
    {95, 100, kUseCard, CardsOnHit(205)},
};
constexpr Row k307[] = {
    {0, 15, Aimed(kButtonB, 30), S(300)}, {15, 40, Btn(kButtonC, 1, 0), S(400)},
    {40, 50, Cmd(k236B), S(400)},         {50, 65, Cmd(k214B), S(400)},
    {95, 100, kUseCard, CardsOnHit(205)},
};
constexpr Row k308[] = {
    {0, 35, Aimed(kButtonB, 20), S(500)},
    {35, 45, Cmd(k2N2B), S(600)},
};
constexpr Row k320[] = {{0, 90, Btn(kButtonA, 0, 0)}};
constexpr Row k321[] = {
    {0, 50, Btn(kButtonA, 0, 0)},          {50, 55, Btn(kButtonA, 1, 0)},
    {55, 70, Btn(kButtonA, 1, 1)},         {70, 75, Btn(kButtonC, 0, 0), S(800)},
    {75, 80, Btn(kButtonA, 0, 0), S(600)}, {80, 85, Btn(kButtonA, 0, 1), GroundedOpponent(400)},
};
constexpr Row k322[] = {
    {50, 75, Cmd(k236B), S(600)},
    {75, 85, Cmd(k214B), {.spirit = 400, .contact = Contact::kNotHit}},
    {95, 100, kUseCard, {.cards = {200, 202, 205, 206, 208, 211}}},
};
constexpr Row k400[] = {
    {0, 10, Btn(kButtonC, 0, 0), S(400)},
    {10, 15, Btn(kButtonC, 0, 1), S(600)},
    {15, 20, Btn(kButtonC, 1, 0), S(600)},
    {25, 35, Cmd(k236B), S(400)},
    {95, 100, kUseCard, {.cards = {200, 205, 208, 211}}},
};
constexpr Row k402[] = {
    {0, 10, Btn(kButtonC, 0, 0), S(400)},  {10, 15, Btn(kButtonC, 0, 1), S(600)},
    {15, 20, Btn(kButtonC, 1, 0), S(600)}, {20, 30, Cmd(k236B), S(400)},
    {30, 35, Cmd(k214B), S(600)},          {35, 40, Cmd(k2N2B), S(600)},
};
constexpr Row k404[] = {
    {0, 15, Btn(kButtonC, 0, 1), S(400)},
    {15, 25, Cmd(k236B), {.spirit = 400, .dyBelow = 150}},
    {30, 35, Cmd(k214B), {.spirit = 600, .dyBelow = 100}},
    {35, 50, Cmd(k2N2B), kLow2N2B},
};
constexpr Row k410[] = {
    {15, 25, Cmd(k236B), {.spirit = 400, .dyBelow = 150}},
    {30, 35, Cmd(k214B), {.spirit = 600, .dyBelow = 100}},
    {35, 50, Cmd(k2N2B), kLow2N2B},
    {95, 100, kUseCard, {.cards = {200, 205, 208, 211}}},
};
constexpr Row k414[] = {
    {15, 25, Cmd(k236B), {.spirit = 400, .dyBelow = 150}},
    {30, 35, Cmd(k214B), {.spirit = 600, .dyBelow = 100}},
    {95, 100, kUseCard, CardsOnHit(207)},
};
constexpr Row k416[] = {
    {20, 25, Cmd(k2N2B), {.spirit = 600, .opponentYBelow = 50}},
    {95, 100, kUseCard, CardsOnHit(207)},
};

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

void RunAttackFollowUps2(AiFrame& c) {
    using namespace follow_ups2;
    if (c.self.action == kActionDash) return DashFollowUp(c, kDashB, kDashC);
    const FollowUps* entry = FindFollowUps(kTable, c.self.action);
    if (!entry) return;
    UpdateFollowUpRoll(c);
    ApplyFirstRow(c, entry->rows);
}

}  // namespace shared_ai
