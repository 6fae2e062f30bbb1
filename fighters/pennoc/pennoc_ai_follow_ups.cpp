// Pennoc's follow-ups during its own attacks, keyed on the follow-up roll (0 before contact,
// so the rows starting at 0 also press on an attack that has not touched yet). The rows of
// an action are tried in their order: a roll on a shared bound goes to the earlier row when
// its condition holds.
#include "battle/collision/hit_result.h"
#include "fighters/common/shared_ai_plans.h"
#include "fighters/pennoc/pennoc_ai.h"

namespace pennoc::ai {

namespace {
namespace follow_ups {

using namespace fighter_kit;
using shared_ai::FollowUps;
using shared_ai::S;

constexpr CpuPress kA = PressNeutral(kButtonA);
constexpr CpuPress k6A = PressForward(kButtonA);
constexpr CpuPress k2A = PressDown(kButtonA);
constexpr CpuPress k3A = PressDownForward(kButtonA);
constexpr CpuPress kB = PressNeutral(kButtonB);
constexpr CpuPress k6B = PressForward(kButtonB);
constexpr CpuPress k2B = PressDown(kButtonB);
constexpr CpuPress kC = PressNeutral(kButtonC);
constexpr CpuPress k6C = PressForward(kButtonC);
constexpr CpuPress k2C = PressDown(kButtonC);
constexpr CpuPress k3C = PressDownForward(kButtonC);
constexpr CpuPress kAimedB = shared_ai::PressAimedBelow(kButtonB, 30);
constexpr CpuPress kCard = PressCard();
constexpr CpuPress k236B = shared_ai::kPress236B;
constexpr CpuPress k236C = PressCommand(Motion::k236, kButtonC);
constexpr CpuPress k623B = shared_ai::kPress623B;
constexpr CpuPress k623C = shared_ai::kPress623C;
constexpr CpuPress k214B = shared_ai::kPress214B;
constexpr CpuPress k214C = shared_ai::kPress214C;
constexpr CpuPress k421B = PressCommand(Motion::k421, kButtonB);
constexpr CpuPress k421C = PressCommand(Motion::k421, kButtonC);

constexpr CpuWhen Grounded(std::int16_t spirit) {
    return {.spirit = spirit, .opponentGrounded = true};
}
// Limits a row to attacks that have not hit; 302 and 304 use it for both 214 commands, while 305
// allows them after a hit too.
constexpr CpuWhen NotOnAHit(std::int16_t spirit) {
    return {.spirit = spirit, .contact = CpuContact::kNotHit};
}
constexpr CpuWhen Near(std::int16_t spirit, std::int16_t dxBelow) {
    return {.spirit = spirit, .dxBelow = dxBelow};
}
constexpr CpuWhen Level(std::int16_t spirit, std::int16_t dyBelow) {
    return {.spirit = spirit, .dyBelow = dyBelow};
}

constexpr CpuRule k300[] = {{10, 90, kA}};
// No row starts at 0, so the roll held before contact presses nothing here, and neither do rolls
// 1-29.
constexpr CpuRule k301[] = {
    {30, 45, k6A},         {45, 55, kB, S(400)},
    {55, 65, k6B, S(400)}, {65, 75, k2B, Grounded(400)},
    {75, 80, kB, S(600)},  {80, 85, k6B, S(600)},
    {85, 90, k2B, S(600)},
};
// The rows are not sorted by roll, and the order counts only where bounds meet or ranges repeat.
// Rolls 26-44 and 91-94 fit no row and press nothing. The two card rows share 95-100: card 200
// needs an attack that has not hit, while cards 201-205 go out whatever the contact.
constexpr CpuRule k302[] = {
    {45, 55, kB, S(400)},
    {55, 65, k6B, S(400)},
    {65, 75, k2B, Grounded(400)},
    {75, 80, kC, S(600)},
    {80, 85, k6B, S(600)},
    {85, 90, k2C, S(600)},
    {0, 5, k236B, S(400)},
    {5, 10, k236C, S(400)},
    {10, 15, k623B, S(400)},
    {15, 20, k214B, NotOnAHit(400)},
    {20, 25, k214C, NotOnAHit(400)},
    {95, 100, kCard, {.contact = CpuContact::kNotHit, .cards = {200}}},
    {95, 100, kCard, {.cards = {201, 202, 203, 204, 205}}},
};
// Roll 50 fits the first two rows. At a distance of 200 the first fails, as it needs more than
// 250, and the second presses 3A.
constexpr CpuRule k303[] = {
    {40, 50, k6A, {.dxAbove = 250}},
    {50, 55, k3A, {.dxAbove = 100}},
    {55, 65, kB, S(400)},
    {65, 75, k2A, S(400)},
};
constexpr CpuRule k304[] = {
    {45, 65, kB, S(400)},
    {65, 70, k2B, Grounded(400)},
    {75, 80, kB, S(600)},
    {80, 85, k6B, S(600)},
    {85, 90, k2B, S(600)},
    {0, 5, k236B, S(400)},
    {5, 10, k236C, S(400)},
    {10, 15, k623B, S(400)},
    {15, 20, k214B, NotOnAHit(400)},
    {20, 25, k214C, NotOnAHit(400)},
    {95, 100, kCard, {.contact = CpuContact::kNotHit, .cards = {200, 203}}},
    {95, 100, kCard, {.cards = {201, 204}}},
};
// At roll 90 with spirit under 400 the 214C row fails, so a listed card can still be played.
constexpr CpuRule k305[] = {
    {65, 75, k236B, S(400)},
    {75, 80, k623B, S(400)},
    {80, 85, k214B, S(400)},
    {85, 90, k214C, S(400)},
    {90, 100, kCard, {.cards = {201, 204}}},
    {90, 100, kCard, {.contact = CpuContact::kHit, .cards = {202, 205}}},
};
// The spirit needed differs between neighbouring rows, so a shared bound can fall through. At roll
// 40 with 750 spirit, 2C fails for want of 800 and 214B, which needs 700, is pressed.
constexpr CpuRule k306[] = {
    {0, 5, HoldForward(kButtonA), {.dyBelow = 50}},
    {5, 10, HoldDown(kButtonA)},
    {15, 20, kAimedB, S(300)},
    {20, 22, k236B, S(400)},
    {23, 24, k236C, S(400)},
    {25, 30, kC, S(800)},
    {30, 35, k6C, S(800)},
    {35, 40, k2C, S(800)},
    {40, 60, k214B, S(700)},
};
constexpr CpuRule k307[] = {
    {0, 40, kAimedB, S(300)}, {40, 45, kC, S(800)},    {45, 50, k6C, S(800)},
    {50, 55, k2C, S(800)},    {55, 60, k236B, S(400)}, {60, 65, k236C, S(400)},
    {65, 80, k214B, S(700)},
};
constexpr CpuRule k308[] = {
    {50, 70, kAimedB, S(300)},
    {70, 75, kC, S(800)},
    {75, 80, k6C, S(800)},
    {80, 85, k2C, S(800)},
    {85, 90, PressMovement(kMoveDashLeft), S(400)},
    {90, 95, PressMovement(kMoveHighJumpUp), S(400)},
};
constexpr CpuRule k321[] = {
    {0, 50, kA},
    {50, 60, k3A},
    {60, 70, kA, S(400)},
    {70, 80, k2A, Grounded(400)},
};
// The two 214 rows split by distance where they meet: roll 35 at a distance of 200 is too far for
// 214B, limited to 180, but within the 280 of 214C.
constexpr CpuRule k400[] = {
    {0, 10, k2C, S(400)},    {10, 20, k236B, S(400)},         {20, 25, k623B, S(400)},
    {25, 30, k623C, S(400)}, {30, 35, k214B, Near(400, 180)}, {35, 40, k214C, Near(400, 280)},
};
constexpr CpuRule k404[] = {
    {0, 10, k3C, S(600)},    {10, 20, k2C, S(600)},           {20, 25, k236B, S(400)},
    {25, 30, k623B, S(400)}, {30, 35, k214B, Near(400, 180)}, {35, 40, k214C, Near(400, 280)},
};
constexpr CpuRule k410[] = {
    {0, 10, k236B, Level(400, 150)},
    {10, 15, k421B, S(600)},
    {15, 20, k421C, S(600)},
};
// Both rows have the same condition, so roll 5 goes to 236B and 236C gets 6-10.
constexpr CpuRule k414[] = {
    {0, 5, k236B, Level(600, 150)},
    {5, 10, k236C, Level(600, 150)},
};

// The card rule of the B and C attacks, from a roll of `low` up.
constexpr CpuWhen kCardsAnywhere = {.cards = {200, 201, 202, 203, 205}};
// Cards 204 and 206 are kept out of the list above because they depend on distance. The three card
// sets do not overlap, so one card can match only one of the rows built from them.
constexpr CpuWhen kCard204Near = {.dxBelow = 540, .cards = {204}};
constexpr CpuWhen kCard206Far = {.dxAbove = 320, .cards = {206}};
constexpr CpuRule kCardsFrom95[] = {
    {95, 100, kCard, kCardsAnywhere},
    {95, 100, kCard, kCard204Near},
    {95, 100, kCard, kCard206Far},
};
// The same three conditions over a narrower range, three rolls (98-100) in place of six, so 410
// and 411 play cards less often.
constexpr CpuRule kCardsFrom98[] = {
    {98, 100, kCard, kCardsAnywhere},
    {98, 100, kCard, kCard204Near},
    {98, 100, kCard, kCard206Far},
};

// The rows of the tables using this range end at 100 or lower, so the higher rolls of the wider
// draw match nothing and those attacks follow up less often.
constexpr std::uint32_t kWideRoll = 200;

// Each row gives the first and last action it covers, then its rules, and optionally the card
// rules and the roll range. Action 320 borrows the rules of 300. Action 402 has the same rules as
// 400-401 but its own row, and it is not among the actions that wait.
constexpr FollowUps kTable[] = {
    {300, 300, k300},
    {301, 301, k301, {}, kWideRoll},
    {302, 302, k302},
    {303, 303, k303},
    {304, 304, k304, {}, kWideRoll},
    {305, 305, k305},
    {306, 306, k306},
    {307, 307, k307},
    {308, 308, k308, {}, kWideRoll},
    {320, 320, k300},
    {321, 321, k321},
    {400, 401, k400, kCardsFrom95},
    {402, 402, k400, kCardsFrom95},
    {404, 406, k404, kCardsFrom95},
    {410, 411, k410, kCardsFrom98},
    {414, 416, k414},
};

// The forward dash's B and C (the roll and the close A are the shared ones; A more often).
constexpr shared_ai::DashReach kDashB = {400, 600, -1, 80, 50};
constexpr shared_ai::DashReach kDashC = {500, 650, -1, 1, 30};
constexpr std::int32_t kDashCloseChance = 100;

constexpr std::uint32_t kDelayRange = 30;

// 400, 401 and 404-406 wait before they follow up: a delay of random(30) drawn with the
// roll, and a count of the frames the attack has hit since.
bool Waits(std::int16_t action) {
    // Each action accepted here must also have a row in kTable, because the wait is reached only
    // after a row was found.
    return action == 400 || action == 401 || (action >= 404 && action <= 406);
}

void DelayedFollowUp(CpuFrame& c, const FollowUps& entry) {
    // Read before the update below, which may draw the roll. Comparing the two values picks out
    // the one call in which the roll leaves 0.
    const bool drawnBefore = c.roll() != 0;
    UpdateContactRoll(c, entry.rollRange);
    std::int16_t& delay = c.planRoll();
    std::int16_t& hitFrames = c.spareRoll();
    // Runs once per drawn roll, so the delay takes a single number from the random stream. Drawing
    // on each call would change the delay while it is being counted. The delay and the count live
    // in the frame's plan and spare rolls through references, so they last between calls.
    if (!drawnBefore && c.roll() != 0) {
        delay = static_cast<std::int16_t>(c.R(kDelayRange));
        hitFrames = 0;
    }
    // Counts only calls in which the attack stands as a staggering hit; other results leave the
    // count as it is.
    if (c.t.hitResult == kHitStaggered) ++hitFrames;
    // A delay of 0 passes on the call that drew it, while a delay of 12 passes on the twelfth
    // counted call, the drawing call included if it counts. The count does not fall back, so later
    // calls pass too until a new roll is drawn.
    if (hitFrames >= delay) shared_ai::PressFirstFollowUp(c, entry);
}

}  // namespace follow_ups
}  // namespace

void RunFollowUps(CpuFrame& c) {
    using namespace follow_ups;
    // The dash leaves before the table lookup, so neither the rules nor the wait above apply to
    // it.
    if (c.t.action == shared_ai::kActionDash) {
        return shared_ai::DashFollowUp(c, kDashB, kDashC, kDashCloseChance);
    }
    const FollowUps* entry = shared_ai::FindFollowUps(c, kTable);
    // Actions between the listed ones, such as 403, have no row and draw no roll here.
    if (!entry) return;
    if (Waits(c.t.action)) return DelayedFollowUp(c, *entry);
    UpdateContactRoll(c, entry->rollRange);
    shared_ai::PressFirstFollowUp(c, *entry);
}

}  // namespace pennoc::ai
