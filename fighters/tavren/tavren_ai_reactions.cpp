// The CPU's follow-ups during its own actions: the rules by action (the framework's rule
// matcher reads them), and the ground dash's attack once in reach.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

using namespace fighter_kit;
using When = CpuWhen;
using Rule = CpuRule;

// The corners of the follow-ups: near the wall the fighter faces.
constexpr CpuCorner kNearCorner = {true, 880.0f, 300.0f};
// Its bounds 980 and 200 lie 100 further out than 880 and 300. It guards card 214 in k302 and
// k303, while kNearCorner guards 623B and card 209.
constexpr CpuCorner kFarCorner = {true, 980.0f, 200.0f};

// Sets only the spirit and leaves the other conditions at their defaults. A rule that also needs
// contact, height or a card spells out its own When.
constexpr When SpiritAtLeast(std::int16_t spirit) {
    return When{.spirit = spirit};
}

// Each rule starts with an inclusive roll range: 90 gives A and 91 gives 6A. Rolls below 10 fit
// neither, so the action then gets no follow-up from this list.
constexpr Rule k300[] = {{10, 90, kA}, {91, 100, k6A}};
constexpr Rule k301[] = {
    {30, 65, k6A},
    {66, 80, kB, SpiritAtLeast(400)},
    {81, 95, k2B, {.spirit = 400, .opponentGrounded = true}},
};
// Ranges may overlap where conditions differ: roll 62 can fit both 623B, which needs a hit, the
// corner and card 107, and the plain 2B, so the order of these rules matters. The two dives are
// kept for attacks that did not hit, and 214C also needs card 105 at level 1 or more, 32767 being
// the int16 maximum. Rolls 51 to 59 fit no rule.
constexpr Rule k302[] = {
    {0, 30, kB, SpiritAtLeast(300)},
    {30, 50, kC, SpiritAtLeast(400)},
    {60,
     95,
     k623B,
     {.spirit = 200, .contact = CpuContact::kHit, .corner = kNearCorner, .levelCard = 107}},
    {60, 65, k2B, {.spirit = 200, .opponentGrounded = true}},
    {65, 75, k236B, SpiritAtLeast(400)},
    {75, 76, k421B, SpiritAtLeast(400)},
    {77, 78, k421C, SpiritAtLeast(400)},
    {79, 81, k214B, {.spirit = 400, .contact = CpuContact::kNotHit}},
    {82,
     84,
     k214C,
     {.spirit = 400,
      .contact = CpuContact::kNotHit,
      .levelCard = 105,
      .levelMin = 1,
      .levelMax = 32767}},
    {95, 100, kCard, {.cards = {200, 201, 202, 204, 205, 206, 209, 210, 212}}},
    {95, 100, kCard, {.contact = CpuContact::kHit, .corner = kFarCorner, .cards = {214}}},
};
// The first three rules equal those of k301. The card rules share rolls 95 to 100 and differ by
// card and demand: 200 and 201 ask for no contact, 209 for a hit near the corner, 214 for a hit
// within the tighter one.
constexpr Rule k303[] = {
    {30, 65, k6A},
    {66, 80, kB, SpiritAtLeast(400)},
    {81, 95, k2B, {.spirit = 400, .opponentGrounded = true}},
    {95, 100, kCard, {.cards = {200, 201}}},
    {95, 100, kCard, {.contact = CpuContact::kHit, .corner = kNearCorner, .cards = {209}}},
    {95, 100, kCard, {.contact = CpuContact::kHit, .corner = kFarCorner, .cards = {214}}},
};
constexpr Rule k304[] = {
    {65, 75, k236B, SpiritAtLeast(400)},
    {76, 80, k421B, SpiritAtLeast(400)},
    {81, 85, k421C, SpiritAtLeast(400)},
    {95, 100, kCard, {.cards = {200, 201, 208}}},
};
// Card 214 needs a hit here but no corner, unlike in k302 and k303.
constexpr Rule k305[] = {
    {65, 75, k236B, SpiritAtLeast(400)},
    {76, 80, k421B, SpiritAtLeast(400)},
    {81, 85, k421C, SpiritAtLeast(400)},
    {85, 100, kCard, {.contact = CpuContact::kHit, .cards = {214}}},
};
// Rolls 0 to 14 do something only against a higher opponent, by holding A at no spirit condition;
// otherwise they fit no rule.
constexpr Rule k306[] = {
    {0, 15, kHoldA, {.opponentHigher = true}}, {15, 25, kBAimed29, SpiritAtLeast(300)},
    {26, 30, k236B, SpiritAtLeast(400)},       {31, 40, k421B, SpiritAtLeast(400)},
    {41, 45, k421C, SpiritAtLeast(400)},       {95, 100, kCard, {.cards = {208}}},
};
constexpr Rule k307[] = {
    {0, 30, kBAimed29, SpiritAtLeast(300)}, {35, 40, k236B, SpiritAtLeast(400)},
    {41, 42, k421B, SpiritAtLeast(400)},    {43, 44, k421C, SpiritAtLeast(400)},
    {95, 100, kCard, {.cards = {208}}},
};
constexpr Rule k308[] = {
    {0, 25, kBAimed19, SpiritAtLeast(300)},
    {25, 35, k2C, SpiritAtLeast(300)},
    {40, 45, k421B, SpiritAtLeast(400)},
    {45, 50, k421C, SpiritAtLeast(400)},
};
constexpr Rule k320[] = {{0, 90, kA}};
// A appears twice with different demands: roll 40 presses it at any spirit, roll 78 only from 400.
constexpr Rule k321[] = {
    {0, 50, kA},
    {51, 75, k6A},
    {76, 80, kA, SpiritAtLeast(400)},
    {80, 85, k2A, {.spirit = 400, .opponentGrounded = true}},
};
constexpr Rule k400[] = {
    {0, 10, k2C, SpiritAtLeast(400)},
    {11, 20, k236B, SpiritAtLeast(400)},
    {21, 25, k421B, SpiritAtLeast(400)},
    {26, 30, k421C, SpiritAtLeast(400)},
    {95, 100, kCard, {.cards = {200, 201}}},
    {95, 100, kCard, {.contact = CpuContact::kHit, .dxBelow = 300, .cards = {209}}},
};
constexpr Rule k402[] = {
    {0, 10, k2C, SpiritAtLeast(400)},
    {11, 20, k236B, SpiritAtLeast(400)},
    {21, 25, k421B, SpiritAtLeast(400)},
    {25, 30, k421C, SpiritAtLeast(400)},
};
// At dy 200 the height limit removes 236B, so rolls 6 to 19 fit nothing while rolls 0 to 5 still
// allow 2C.
constexpr Rule k404[] = {
    {0, 5, k2C, SpiritAtLeast(400)},
    {0, 20, k236B, {.spirit = 400, .dyBelow = 150}},
    {20, 25, k421B, SpiritAtLeast(400)},
    {25, 30, k421C, SpiritAtLeast(400)},
    {30, 32, k214B, {.spirit = 400, .dyBelow = 100}},
    {33, 34, k214C, {.spirit = 400, .dyBelow = 100}},
    {95, 100, kCard, {.cards = {200, 201}}},
};
constexpr Rule k410[] = {
    {0, 10, k236B, {.spirit = 400, .dyBelow = 150}},
    {10, 15, k421B, SpiritAtLeast(400)},
    {15, 20, k421C, SpiritAtLeast(400)},
    {95, 100, kCard, {.cards = {200, 208}}},
};
// Close to k410, but the specials ask for 600 spirit instead of 400.
constexpr Rule k414[] = {
    {0, 15, k236B, {.spirit = 600, .dyBelow = 150}},
    {20, 25, k421B, SpiritAtLeast(600)},
    {25, 30, k421C, SpiritAtLeast(600)},
    {95, 100, kCard, {.cards = {200, 208}}},
};
constexpr Rule k416[] = {
    {20, 25, k421B, SpiritAtLeast(600)},
    {25, 30, k421C, SpiritAtLeast(600)},
};

// One entry per action (or run of actions sharing their rules).
constexpr CpuReactions kReactions[] = {
    {300, 300, k300}, {301, 301, k301}, {302, 302, k302}, {303, 303, k303}, {304, 304, k304},
    {305, 305, k305}, {306, 306, k306}, {307, 307, k307}, {308, 308, k308}, {320, 320, k320},
    {321, 321, k321}, {400, 401, k400}, {402, 402, k402}, {404, 406, k404}, {410, 411, k410},
    {414, 414, k414}, {416, 416, k416},
};

// Must equal kDash. kReactions has no entry for 200, so the dash is handled by code alone.
constexpr std::int16_t kDashAction = 200;

// The ground dash: an attack out of the run when the opponent comes into reach; a long
// dash attacks only about half the time.
void ReactDashFollowUp(CpuFrame& c) {
    // Zero means no roll yet. The + 1 keeps a drawn value from being zero and drawn again. Below
    // dx 700 the roll is set to 100 without a draw, which always passes the test for 50 or more.
    if (c.roll() == 0) {
        c.roll() = c.dx >= 700 ? static_cast<std::int16_t>(RandomInt(100) + 1) : std::int16_t{100};
    }
    if (!c.Ahead() || c.roll() <= 49) return;
    CharacterEx& t = c.t;
    std::int32_t button = -1;
    // The draw comes before the height test, so it is used up even when dy is too large. At dx 210
    // and dy 60 this branch fails after its draw and the C branch draws again.
    if (c.dx < 220 && c.Rnd() < 85 && c.dy < 50) {
        button = kButtonA;
    } else if (c.dx >= 400 && c.dx <= 600 && c.dy < 80 && c.Rnd() < 50) {
        button = kButtonB;
    } else if (c.dx >= 200 && c.dx <= 350 && c.dy < 150 && c.Rnd() < 50) {
        button = kButtonC;
    }
    // -1 means no button was chosen; going on would index heldCounts out of bounds.
    if (button < 0) return;
    t.heldCounts[button] = 2;
    t.stickX = c.f;
}

}  // namespace

// The contact roll is updated before the dash follow-up reads c.roll(), so keep that order.
// Actions other than the dash go to the rule lists.
void RunReactions(CpuFrame& c) {
    if (c.t.action == kDashAction) {
        UpdateContactRoll(c);
        ReactDashFollowUp(c);
        return;
    }
    RunReactionRules(c, kReactions);
}

}  // namespace tavren::ai
