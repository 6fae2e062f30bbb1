// The first program's follow-ups during the fighter's own moves, keyed on the follow-up
// roll (0 before contact, so the rows starting at 0 also press on a missed attack).
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {
namespace follow_ups1 {

using namespace fighter_kit;

// Base for the card rows that need both a hit and the corner test; HitWallAheadCards copies it and
// adds the cards.
constexpr CpuWhen kHitWallAhead = {.contact = CpuContact::kHit, .corner = {true, 860.0f, 400.0f}};
constexpr CpuWhen Cards(std::uint16_t a, std::uint16_t b = 0, std::uint16_t c = 0,
                        std::uint16_t d = 0) {
    return CpuWhen{.cards = {a, b, c, d}};
}
constexpr CpuWhen HitWallAheadCards(std::uint16_t a, std::uint16_t b = 0) {
    CpuWhen when = kHitWallAhead;
    when.cards = {a, b};
    return when;
}

// The card tables, by the front card.
constexpr CpuRule kCardsT1[] = {
    {95, 100, PressCard(), Cards(200, 201, 202)},
    {95, 100, PressCard(), HitWallAheadCards(205, 212)},
};
// Unlike kCardsT1, cards 205 and 212 need a hit here but no corner test.
constexpr CpuRule kCardsT2[] = {
    {95, 100, PressCard(), Cards(200, 201, 202)},
    {95, 100, PressCard(), {.contact = CpuContact::kHit, .cards = {205, 212}}},
};
// Card 205 sits in the first row here, so it needs neither hit nor corner; 212 still needs both.
constexpr CpuRule kCardsT4[] = {
    {95, 100, PressCard(), Cards(200, 201, 202, 205)},
    {95, 100, PressCard(), HitWallAheadCards(212)},
};

// The bands begin at 10, so the roll of 0 before contact presses nothing. A roll of 50 picks
// neutral A, 95 down-forward A.
constexpr CpuRule k300[] = {{10, 90, PressNeutral(kButtonA)},
                            {90, 100, PressDownForward(kButtonA)}};
constexpr CpuRule k301[] = {
    {20, 65, PressForward(kButtonA)},
    {65, 85, PressNeutral(kButtonB), S(400)},
    {85, 95, PressDown(kButtonB), {.spirit = 400, .opponentGrounded = true}},
};
// 302 and 304 differ only in their card table.
constexpr CpuRule k302[] = {
    {0, 30, PressNeutral(kButtonB), S(300)},
    {30, 50, PressNeutral(kButtonC), S(400)},
    {50, 60, PressDown(kButtonC), S(400)},
    {60, 65, PressDown(kButtonB), {.spirit = 200, .opponentGrounded = true}},
    {65, 75, kPress236B, S(400)},
    {75, 85, kPress214B, {.spirit = 400, .contact = CpuContact::kNotHit}},
};
// No row asks for spirit. A missed 303 has roll 0 and takes the first row, so it presses down A
// only while the dxBelow test holds.
constexpr CpuRule k303[] = {
    {0, 30, PressDown(kButtonA), {.dxBelow = 80}},
    {30, 50, PressForward(kButtonA)},
    {50, 75, PressDownForward(kButtonA)},
};
constexpr CpuRule k305[] = {{65, 75, kPress236B, S(400)}};
constexpr CpuRule k306[] = {
    {0, 15, HoldForward(kButtonA), {.opponentHigher = true}},
    {15, 25, PressAimedBelow(kButtonB, 30), S(300)},
    {25, 30, kPress236B, S(400)},
    {30, 35, kPress214B, {.spirit = 400, .dyBelow = 80}},
    {35, 40, kPress214C, {.spirit = 400, .opponentLower = true, .dyAbove = 100}},
};
// Rolls between 55 and 95 match no row. The card row sits in this list itself, so kTable gives 307
// no separate card table; 308 works the same way.
constexpr CpuRule k307[] = {
    {0, 30, PressAimedBelow(kButtonB, 30), S(300)},
    {30, 40, PressAimedBelow(kButtonC, 30), S(300)},
    {40, 45, kPress236B, S(400)},
    {45, 55, kPress214B, {.spirit = 400, .contact = CpuContact::kHit}},
    {95, 100, PressCard(), {.contact = CpuContact::kHit, .cards = {211, 212}}},
};
constexpr CpuRule k308[] = {
    {0, 25, PressAimedBelow(kButtonB, 20), S(300)},
    {25, 35, PressDown(kButtonC), S(300)},
    {95, 100, PressCard(), {.contact = CpuContact::kHit, .cards = {211}}},
};
constexpr CpuRule k320[] = {{0, 90, PressNeutral(kButtonA)}};
// Neutral A appears twice: free in the first band, for 400 spirit in the fourth. A roll of 85 with
// 300 spirit therefore presses nothing.
constexpr CpuRule k321[] = {
    {0, 50, PressNeutral(kButtonA)},
    {50, 65, PressForward(kButtonA)},
    {65, 80, PressDownForward(kButtonA)},
    {80, 90, PressNeutral(kButtonA), S(400)},
    {90, 95, PressDown(kButtonA), {.spirit = 400, .opponentGrounded = true}},
};
// The roll is 0 before contact, so in a band starting at 75 kNotHit means contact that was not a
// hit, rather than a miss.
constexpr CpuRule k322[] = {
    {50, 75, kPress236B, S(400)},
    {75, 85, kPress214B, {.spirit = 400, .contact = CpuContact::kNotHit}},
};
// The card row has no contact condition of its own; its band starting at 95 already keeps it from
// pressing before contact.
constexpr CpuRule k400[] = {
    {0, 10, PressDown(kButtonC), S(400)},
    {10, 20, kPress236B, S(400)},
    {95, 100, PressCard(), Cards(202, 205, 211)},
};
constexpr CpuRule k402[] = {
    {0, 10, PressNeutral(kButtonC), S(400)},
    {10, 20, PressDown(kButtonC), S(400)},
    {20, 30, PressForward(kButtonC), {.spirit = 400, .dxBelow = 450, .dyBelow = 100}},
    {30, 45, kPress236B, S(400)},
};
// Height separates two of the rows against a lower opponent: down C asks for a dy below 100, 236B
// for one above 100.
constexpr CpuRule k404[] = {
    {0, 10, PressForward(kButtonC), {.spirit = 400, .dxBelow = 500, .dyBelow = 100}},
    {10, 20, PressDown(kButtonC), {.spirit = 400, .opponentLower = true, .dyBelow = 100}},
    {20, 30, PressNeutral(kButtonC), S(400)},
    {30, 40, kPress236B, {.spirit = 400, .opponentLower = true, .dyAbove = 100}},
    {95, 100, PressCard(), Cards(211)},
};
constexpr CpuRule k410[] = {
    {50, 75, kPress236B, S(400)},
    {75, 80, kPress214B, {.spirit = 400, .contact = CpuContact::kNotHit}},
};
// Both card rows share the band 95 to 100: card 211 has no further condition, 212 also needs a dy
// below 150.
constexpr CpuRule k414[] = {
    {40, 45, kPress236B, S(400)},
    {45, 55, kPress214B, {.spirit = 400, .contact = CpuContact::kHit}},
    {95, 100, PressCard(), Cards(211)},
    {95, 100, PressCard(), {.dyBelow = 150, .cards = {212}}},
};

// Each row gives the first and last action it covers, both included, then the rules and, where
// there is one, a card table. 302 and 304 share their rules but not their cards. Actions in the
// gaps, such as 403, 411 and 413, have no row.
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

void RunAttackFollowUps1(CpuFrame& c) {
    using namespace follow_ups1;
    // The dash is answered by reach instead of by a kTable row, and returning here keeps the table
    // from being consulted in the same call.
    if (c.t.action == kActionDash) return DashFollowUp(c, kDashB, kDashC);
    RunFollowUps(c, kTable);
}

}  // namespace shared_ai
