/*
 * Turns a CPU fighter's follow-up tables into input for one frame. FindFollowUps picks the rows of
 * the current action, UpdateFollowUpRoll keeps the roll, and ApplyFirstRow tests rows against that
 * roll and the frame, then writes one press through Apply. The roll lives behind the frame's
 * `roll()` and must be updated before rows are tried. DashFollowUp uses the same roll by its own
 * rule, with 0 meaning not drawn yet.
 */
#include "fighters/common/shared_ai_rules.h"

namespace shared_ai {

namespace {

constexpr std::int32_t kHitResultHit = 1;
constexpr std::int32_t kHitResultClash = 3;

// Thresholds are strict and 0 switches a test off, so a limit of exactly 0 cannot be asked for.
// `kNotHit` accepts every result but a hit, a clash and no contact included.
bool Holds(AiFrame& c, const When& w) {
    if (c.s < w.spirit) return false;
    const bool hit = c.self.hitResult == kHitResultHit;
    if (w.contact == Contact::kHit && !hit) return false;
    if (w.contact == Contact::kNotHit && hit) return false;
    if (w.height == Height::kOpponentHigher && !c.OpponentHigher()) return false;
    if (w.height == Height::kOpponentLower && !c.OpponentLower()) return false;
    if (w.opponentGrounded && c.OpponentAirborne()) return false;
    if (w.dxBelow != 0 && c.dx >= w.dxBelow) return false;
    if (w.dyBelow != 0 && c.dy >= w.dyBelow) return false;
    if (w.dyAbove != 0 && c.dy <= w.dyAbove) return false;
    if (w.opponentYBelow != 0 && c.opponent.y >= static_cast<float>(w.opponentYBelow)) {
        return false;
    }
    if (w.wallRight != 0 && !c.WallAhead(w.wallRight, w.wallLeft)) return false;
    if (w.unlearnedSkill >= 0 && c.self.skillLevels[w.unlearnedSkill] != 0) return false;
    // The first entry decides whether there is a card test, so a list must not start with 0. Later
    // zeros are padding and match no card.
    if (w.cards[0] != 0) {
        if (!c.self.hasCard) return false;
        bool listed = false;
        for (std::uint16_t card : w.cards)
            listed = listed || (card != 0 && card == c.self.frontCard);
        if (!listed) return false;
    }
    return true;
}

}  // namespace

const FollowUps* FindFollowUps(std::span<const FollowUps> table, std::int16_t action) {
    for (const FollowUps& entry : table) {
        if (action >= entry.first && action <= entry.last) return &entry;
    }
    return nullptr;
}

// A draw of 0 looks the same as no draw, so the next call with contact draws again.
void UpdateFollowUpRoll(AiFrame& c) {
    if (c.self.hitResult == 0) {
        c.roll() = 0;
    } else if (c.self.hitResult != kHitResultClash && c.roll() == 0) {
        c.roll() = static_cast<std::int16_t>(c.R(100));
    }
}

void Apply(AiFrame& c, const RowPress& press) {
    switch (press.kind) {
        case PressKind::kButton:
            c.Stick(press.along, press.y);
            c.in.held[press.button] = press.count;
            return;
        case PressKind::kAimed:
            c.PressAimed(press.button, press.y);
            return;
        case PressKind::kCard:
            c.UseCard();
            return;
        case PressKind::kCommand:
            c.Command(press.command);
            return;
    }
}

bool ApplyFirstRow(AiFrame& c, std::span<const Row> rows) {
    const std::int16_t r = c.roll();
    for (const Row& row : rows) {
        if (r < row.low || r > row.high || !Holds(c, row.when)) continue;
        Apply(c, row.press);
        return true;
    }
    return false;
}

// The +1 keeps a long dash's draw off 0, which would be drawn again on the next call. Below 700
// the roll is 100 and passes the test for 50.
void DashFollowUp(AiFrame& c, const DashReach& reachB, const DashReach& reachC) {
    if (c.roll() == 0) c.roll() = c.dx >= 700 ? static_cast<std::int16_t>(c.R(100) + 1) : 100;
    if (!c.FacesOpponent() || c.roll() < 50) return;
    // The distance tests come before each draw.
    auto reaches = [&c](const DashReach& r) {
        return c.dx >= r.dxMin && c.dx <= r.dxMax && c.dy > r.dyAbove && c.dy < r.dyBelow;
    };
    int button = -1;
    // Here the height test follows the draw, so an opponent too high for A still uses up a random
    // number before B and C are tried.
    if (c.dx < 220 && c.R1000() < 85 && c.dy < 50) {
        button = kButtonA;
    } else if (reaches(reachB) && c.R1000() < 50) {
        button = kButtonB;
    } else if (reaches(reachC) && c.R1000() < 50) {
        button = kButtonC;
    }
    if (button < 0) return;
    c.in.held[button] = kPressed;
    c.in.stickX = c.f;
}

}  // namespace shared_ai
