// The CPU's follow-ups during its own actions, keyed on the contact roll r: 0 until the
// attack touches (a clash does not count), then one draw of random(100) kept for the rest of
// the action. Each action's rules are tried in order; the first whose range holds r and
// whose conditions hold presses.
#include <array>
#include <span>

#include "engine/core/random.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

constexpr std::int32_t kHitResultHit = 1;
constexpr std::int32_t kHitResultClash = 3;

enum class Contact : std::uint8_t { kAny, kHit, kNotHit };
enum class CornerTest : std::uint8_t { kNone, kNear, kFar };  // 880/300, 980/200
enum class ReactionLevelTest : std::uint8_t { kNone, kNo107, kHas105 };

// The conditions of one rule; every field left at its default holds.
struct When {
    std::int16_t spirit = 0;  // s at least this
    Contact contact = Contact::kAny;
    CornerTest corner = CornerTest::kNone;
    ReactionLevelTest level = ReactionLevelTest::kNone;
    bool opponentGrounded = false;
    bool opponentHigher = false;
    std::int16_t dxBelow = 0;  // 0: no test
    std::int16_t dyBelow = 0;  // 0: no test
    // Not empty: a card in hand, and the front card is one of these.
    std::array<std::uint16_t, 9> cards{};
};

struct Rule {
    std::int16_t low;
    std::int16_t high;
    Press press;
    When when = {};
};

bool HoldsWhen(const CpuFrame& c, const When& w) {
    const Tavren& t = c.t;
    if (c.s < w.spirit) return false;
    if (w.contact == Contact::kHit && t.hitResult != kHitResultHit) return false;
    if (w.contact == Contact::kNotHit && t.hitResult == kHitResultHit) return false;
    if (w.corner == CornerTest::kNear && !c.Corner(880.0f, 300.0f)) return false;
    if (w.corner == CornerTest::kFar && !c.Corner(980.0f, 200.0f)) return false;
    if (w.level == ReactionLevelTest::kNo107 && c.Level(107) != 0) return false;
    if (w.level == ReactionLevelTest::kHas105 && c.Level(105) < 1) return false;
    if (w.opponentGrounded && c.opponent.y != 0.0f) return false;
    if (w.opponentHigher && !c.OpponentHigher()) return false;
    if (w.dxBelow != 0 && c.dx >= w.dxBelow) return false;
    if (w.dyBelow != 0 && c.dy >= w.dyBelow) return false;
    if (w.cards[0] != 0) {
        if (!c.HasCard()) return false;
        bool listed = false;
        for (std::uint16_t card : w.cards) listed = listed || (card != 0 && card == c.FrontCard());
        if (!listed) return false;
    }
    return true;
}

constexpr When S(std::int16_t spirit) {
    return When{.spirit = spirit};
}

constexpr Rule k300[] = {{10, 90, kA}, {91, 100, k6A}};
constexpr Rule k301[] = {
    {30, 65, k6A},
    {66, 80, kB, S(400)},
    {81, 95, k2B, {.spirit = 400, .opponentGrounded = true}},
};
constexpr Rule k302[] = {
    {0, 30, kB, S(300)},
    {30, 50, kC, S(400)},
    {60,
     95,
     k623B,
     {.spirit = 200,
      .contact = Contact::kHit,
      .corner = CornerTest::kNear,
      .level = ReactionLevelTest::kNo107}},
    {60, 65, k2B, {.spirit = 200, .opponentGrounded = true}},
    {65, 75, k236B, S(400)},
    {75, 76, k421B, S(400)},
    {77, 78, k421C, S(400)},
    {79, 81, k214B, {.spirit = 400, .contact = Contact::kNotHit}},
    {82,
     84,
     k214C,
     {.spirit = 400, .contact = Contact::kNotHit, .level = ReactionLevelTest::kHas105}},
    {95, 100, kCard, {.cards = {200, 201, 202, 204, 205, 206, 209, 210, 212}}},
    {95, 100, kCard, {.contact = Contact::kHit, .corner = CornerTest::kFar, .cards = {214}}},
};
constexpr Rule k303[] = {
    {30, 65, k6A},
    {66, 80, kB, S(400)},
    {81, 95, k2B, {.spirit = 400, .opponentGrounded = true}},
    {95, 100, kCard, {.cards = {200, 201}}},
    {95, 100, kCard, {.contact = Contact::kHit, .corner = CornerTest::kNear, .cards = {209}}},
    {95, 100, kCard, {.contact = Contact::kHit, .corner = CornerTest::kFar, .cards = {214}}},
};
constexpr Rule k304[] = {
    {65, 75, k236B, S(400)},
    {76, 80, k421B, S(400)},
    {81, 85, k421C, S(400)},
    {95, 100, kCard, {.cards = {200, 201, 208}}},
};
constexpr Rule k305[] = {
    {65, 75, k236B, S(400)},
    {76, 80, k421B, S(400)},
    {81, 85, k421C, S(400)},
    {85, 100, kCard, {.contact = Contact::kHit, .cards = {214}}},
};
constexpr Rule k306[] = {
    {0, 15, kHoldA, {.opponentHigher = true}},
    {15, 25, kBAimed29, S(300)},
    {26, 30, k236B, S(400)},
    {31, 40, k421B, S(400)},
    {41, 45, k421C, S(400)},
    {95, 100, kCard, {.cards = {208}}},
};
constexpr Rule k307[] = {
    {0, 30, kBAimed29, S(300)},
    {35, 40, k236B, S(400)},
    {41, 42, k421B, S(400)},
    {43, 44, k421C, S(400)},
    {95, 100, kCard, {.cards = {208}}},
};
constexpr Rule k308[] = {
    {0, 25, kBAimed19, S(300)},
    {25, 35, k2C, S(300)},
    {40, 45, k421B, S(400)},
    {45, 50, k421C, S(400)},
};
constexpr Rule k320[] = {{0, 90, kA}};
constexpr Rule k321[] = {
    {0, 50, kA},
    {51, 75, k6A},
    {76, 80, kA, S(400)},
    {80, 85, k2A, {.spirit = 400, .opponentGrounded = true}},
};
constexpr Rule k400[] = {
    {0, 10, k2C, S(400)},
    {11, 20, k236B, S(400)},
    {21, 25, k421B, S(400)},
    {26, 30, k421C, S(400)},
    {95, 100, kCard, {.cards = {200, 201}}},
    {95, 100, kCard, {.contact = Contact::kHit, .dxBelow = 300, .cards = {209}}},
};
constexpr Rule k402[] = {
    {0, 10, k2C, S(400)},
    {11, 20, k236B, S(400)},
    {21, 25, k421B, S(400)},
    {25, 30, k421C, S(400)},
};
constexpr Rule k404[] = {
    {0, 5, k2C, S(400)},
    {0, 20, k236B, {.spirit = 400, .dyBelow = 150}},
    {20, 25, k421B, S(400)},
    {25, 30, k421C, S(400)},
    {30, 32, k214B, {.spirit = 400, .dyBelow = 100}},
    {33, 34, k214C, {.spirit = 400, .dyBelow = 100}},
    {95, 100, kCard, {.cards = {200, 201}}},
};
constexpr Rule k410[] = {
    {0, 10, k236B, {.spirit = 400, .dyBelow = 150}},
    {10, 15, k421B, S(400)},
    {15, 20, k421C, S(400)},
    {95, 100, kCard, {.cards = {200, 208}}},
};
constexpr Rule k414[] = {
    {0, 15, k236B, {.spirit = 600, .dyBelow = 150}},
    {20, 25, k421B, S(600)},
    {25, 30, k421C, S(600)},
    {95, 100, kCard, {.cards = {200, 208}}},
};
constexpr Rule k416[] = {
    {20, 25, k421B, S(600)},
    {25, 30, k421C, S(600)},
};

// One entry per action (or run of actions sharing their rules).
struct Reactions {
    std::int16_t first;
    std::int16_t last;
    std::span<const Rule> rules;
};
constexpr Reactions kReactions[] = {
    {300, 300, k300}, {301, 301, k301}, {302, 302, k302}, {303, 303, k303}, {304, 304, k304},
    {305, 305, k305}, {306, 306, k306}, {307, 307, k307}, {308, 308, k308}, {320, 320, k320},
    {321, 321, k321}, {400, 401, k400}, {402, 402, k402}, {404, 406, k404}, {410, 411, k410},
    {414, 414, k414}, {416, 416, k416},
};

constexpr std::int16_t kDashAction = 200;

// r: 0 without contact; the first contact other than a clash draws it.
void UpdateContactRoll(CpuFrame& c) {
    if (c.t.hitResult == 0) {
        c.roll() = 0;
    } else if (c.t.hitResult != kHitResultClash && c.roll() == 0) {
        c.roll() = static_cast<std::int16_t>(RandomInt(100));
    }
}

// The ground dash: an attack out of the run when the opponent comes into reach; a long
// dash attacks only about half the time.
void DashFollowUp(CpuFrame& c) {
    if (c.roll() == 0) {
        c.roll() = c.dx >= 700 ? static_cast<std::int16_t>(RandomInt(100) + 1) : std::int16_t{100};
    }
    if (!c.Ahead() || c.roll() <= 49) return;
    Tavren& t = c.t;
    std::int32_t button = -1;
    if (c.dx < 220 && c.Rnd() < 85 && c.dy < 50) {
        button = kButtonA;
    } else if (c.dx >= 400 && c.dx <= 600 && c.dy < 80 && c.Rnd() < 50) {
        button = kButtonB;
    } else if (c.dx >= 200 && c.dx <= 350 && c.dy < 150 && c.Rnd() < 50) {
        button = kButtonC;
    }
    if (button < 0) return;
    t.heldCounts[button] = 2;
    t.stickX = c.f;
}

}  // namespace

void RunReactions(CpuFrame& c) {
    const std::int16_t action = c.t.action;
    if (action == kDashAction) {
        UpdateContactRoll(c);
        DashFollowUp(c);
        return;
    }
    for (const Reactions& entry : kReactions) {
        if (action < entry.first || action > entry.last) continue;
        UpdateContactRoll(c);
        const std::int16_t r = c.roll();
        for (const Rule& rule : entry.rules) {
            if (r < rule.low || r > rule.high || !HoldsWhen(c, rule.when)) continue;
            c.Apply(rule.press);
            return;
        }
        return;
    }
}

}  // namespace tavren::ai
