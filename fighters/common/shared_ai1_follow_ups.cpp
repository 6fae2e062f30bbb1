// The first program's follow-ups during the fighter's own moves, keyed on the follow-up
// roll (0 before contact, so the rows starting at 0 also press on a missed attack).
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai_plans.h"
#include "fighters/common/shared_ai_rules.h"

namespace shared_ai {

namespace {
namespace follow_ups1 {

constexpr When kHitWallAhead = {.contact = Contact::kHit, .wallRight = 860, .wallLeft = 400};
constexpr When Cards(std::uint16_t a, std::uint16_t b = 0, std::uint16_t c = 0,
                     std::uint16_t d = 0) {
    return When{.cards = {a, b, c, d}};
}
constexpr When HitWallAheadCards(std::uint16_t a, std::uint16_t b = 0) {
    When when = kHitWallAhead;
    when.cards = {a, b};
    return when;
}

// The card tables, by the front card.
constexpr Row kCardsT1[] = {
    {95, 100, kUseCard, Cards(200, 201, 202)},
    {95, 100, kUseCard, HitWallAheadCards(205, 212)},
};
constexpr Row kCardsT2[] = {
    {95, 100, kUseCard, Cards(200, 201, 202)},
    {95, 100, kUseCard, {.contact = Contact::kHit, .cards = {205, 212}}},
};
constexpr Row kCardsT4[] = {
    {95, 100, kUseCard, Cards(200, 201, 202, 205)},
    {95, 100, kUseCard, HitWallAheadCards(212)},
};

constexpr Row k300[] = {{10, 90, Btn(kButtonA, 0, 0)}, {90, 100, Btn(kButtonA, 1, 1)}};
constexpr Row k301[] = {
    {20, 65, Btn(kButtonA, 1, 0)},
    {65, 85, Btn(kButtonB, 0, 0), S(400)},
    {85, 95, Btn(kButtonB, 0, 1), {.spirit = 400, .opponentGrounded = true}},
};
// 302 and 304 differ only in their card table.
constexpr Row k302[] = {
    {0, 30, Btn(kButtonB, 0, 0), S(300)},
    {30, 50, Btn(kButtonC, 0, 0), S(400)},
    {50, 60, Btn(kButtonC, 0, 1), S(400)},
    {60, 65, Btn(kButtonB, 0, 1), {.spirit = 200, .opponentGrounded = true}},
    {65, 75, Cmd(k236B), S(400)},
    {75, 85, Cmd(k214B), {.spirit = 400, .contact = Contact::kNotHit}},
};
constexpr Row k303[] = {
    {0, 30, Btn(kButtonA, 0, 1), {.dxBelow = 80}},
    {30, 50, Btn(kButtonA, 1, 0)},
    {50, 75, Btn(kButtonA, 1, 1)},
};
constexpr Row k305[] = {{65, 75, Cmd(k236B), S(400)}};
constexpr Row k306[] = {
    {0, 15, kTapForwardA, {.height = Height::kOpponentHigher}},
    {15, 25, Aimed(kButtonB, 30), S(300)},
    {25, 30, Cmd(k236B), S(400)},
    {30, 35, Cmd(k214B), {.spirit = 400, .dyBelow = 80}},
    {35, 40, Cmd(k214C), {.spirit = 400, .height = Height::kOpponentLower, .dyAbove = 100}},
};
constexpr Row k307[] = {
    {0, 30, Aimed(kButtonB, 30), S(300)},
    {30, 40, Aimed(kButtonC, 30), S(300)},
    {40, 45, Cmd(k236B), S(400)},
    {45, 55, Cmd(k214B), {.spirit = 400, .contact = Contact::kHit}},
    {95, 100, kUseCard, {.contact = Contact::kHit, .cards = {211, 212}}},
};
constexpr Row k308[] = {
    {0, 25, Aimed(kButtonB, 20), S(300)},
    {25, 35, Btn(kButtonC, 0, 1), S(300)},
    {95, 100, kUseCard, {.contact = Contact::kHit, .cards = {211}}},
};
constexpr Row k320[] = {{0, 90, Btn(kButtonA, 0, 0)}};
constexpr Row k321[] = {
    {0, 50, Btn(kButtonA, 0, 0)},
    {50, 65, Btn(kButtonA, 1, 0)},
    {65, 80, Btn(kButtonA, 1, 1)},
    {80, 90, Btn(kButtonA, 0, 0), S(400)},
    {90, 95, Btn(kButtonA, 0, 1), {.spirit = 400, .opponentGrounded = true}},
};
constexpr Row k322[] = {
    {50, 75, Cmd(k236B), S(400)},
    {75, 85, Cmd(k214B), {.spirit = 400, .contact = Contact::kNotHit}},
};
constexpr Row k400[] = {
    {0, 10, Btn(kButtonC, 0, 1), S(400)},
    {10, 20, Cmd(k236B), S(400)},
    {95, 100, kUseCard, Cards(202, 205, 211)},
};
constexpr Row k402[] = {
    {0, 10, Btn(kButtonC, 0, 0), S(400)},
    {10, 20, Btn(kButtonC, 0, 1), S(400)},
    {20, 30, Btn(kButtonC, 1, 0), {.spirit = 400, .dxBelow = 450, .dyBelow = 100}},
    {30, 45, Cmd(k236B), S(400)},
};
constexpr Row k404[] = {
    {0, 10, Btn(kButtonC, 1, 0), {.spirit = 400, .dxBelow = 500, .dyBelow = 100}},
    {10,
     20,
     Btn(kButtonC, 0, 1),
     {.spirit = 400, .height = Height::kOpponentLower, .dyBelow = 100}},
    {20, 30, Btn(kButtonC, 0, 0), S(400)},
    {30, 40, Cmd(k236B), {.spirit = 400, .height = Height::kOpponentLower, .dyAbove = 100}},
    {95, 100, kUseCard, Cards(211)},
};
constexpr Row k410[] = {
    {50, 75, Cmd(k236B), S(400)},
    {75, 80, Cmd(k214B), {.spirit = 400, .contact = Contact::kNotHit}},
};
constexpr Row k414[] = {
    {40, 45, Cmd(k236B), S(400)},
    {45, 55, Cmd(k214B), {.spirit = 400, .contact = Contact::kHit}},
    {95, 100, kUseCard, Cards(211)},
    {95, 100, kUseCard, {.dyBelow = 150, .cards = {212}}},
};

constexpr FollowUps kTable[] = {
    {300, 300, k300},           {301, 301, k301},           {302, 302, k302, kCardsT1},
    {303, 303, k303},           {304, 304, k302, kCardsT2}, {305, 305, k305},
    {306, 306, k306},           {307, 307, k307},           {308, 308, k308},
    {320, 320, k320},           {321, 321, k321},           {322, 322, k322, kCardsT1},
    {400, 401, k400},           {402, 402, k402},           {404, 406, k404},
    {410, 410, k410, kCardsT4}, {412, 412, k410, kCardsT4}, {414, 416, k414},
};

// The forward dash's B and C.
constexpr DashReach kDashB = {150, 300, -1, 50};
constexpr DashReach kDashC = {250, 300, 50, 150};

}  // namespace follow_ups1
}  // namespace

void RunAttackFollowUps1(AiFrame& c) {
    using namespace follow_ups1;
    if (c.self.action == kActionDash) return DashFollowUp(c, kDashB, kDashC);
    const FollowUps* entry = FindFollowUps(kTable, c.self.action);
    if (!entry) return;
    UpdateFollowUpRoll(c);
    if (!ApplyFirstRow(c, entry->rows)) ApplyFirstRow(c, entry->cards);
}

}  // namespace shared_ai
