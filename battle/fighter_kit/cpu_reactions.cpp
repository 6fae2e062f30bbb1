/*
 * Picks the button press that follows up the CPU's current action. RunReactionRules finds the
 * action's entry, brings the contact roll up to date, and applies the first rule whose roll range
 * and CpuWhenHolds both accept. The roll stays on CpuFrame between frames, so the rules keep
 * seeing one draw while contact lasts.
 */
#include "battle/fighter_kit/cpu_reactions.h"

#include "battle/collision/hit_result.h"

namespace fighter_kit {

bool CpuWhenHolds(const CpuFrame& c, const CpuWhen& w) {
    const CharacterEx& t = c.t;
    if (c.s < w.spirit) return false;
    if (w.contact == CpuContact::kHit && t.hitResult != kHitStaggered) return false;
    if (w.contact == CpuContact::kNotHit && t.hitResult == kHitStaggered) return false;
    if (w.corner.test && !c.Corner(w.corner.right, w.corner.left)) return false;
    if (w.levelCard != 0) {
        const std::int32_t level = c.Level(w.levelCard);
        if (level < w.levelMin || level > w.levelMax) return false;
    }
    if (w.opponentGrounded && c.opponent.y != 0.0f) return false;
    if (w.opponentHigher && !c.OpponentHigher()) return false;
    if (w.opponentLower && !c.OpponentLower()) return false;
    // These bounds are strict: a dxBelow of 100 accepts 99 and refuses 100.
    if (w.dxBelow != 0 && c.dx >= w.dxBelow) return false;
    if (w.dxAbove != 0 && c.dx <= w.dxAbove) return false;
    if (w.dyBelow != 0 && c.dy >= w.dyBelow) return false;
    if (w.dyAbove != 0 && c.dy <= w.dyAbove) return false;
    if (w.opponentYBelow != 0 && c.opponent.y >= static_cast<float>(w.opponentYBelow)) {
        return false;
    }
    if (w.cards[0] != 0) {
        if (!c.HasCard()) return false;
        bool listed = false;
        // Unused places in the array are 0 and must not match a front card of 0.
        for (std::uint16_t card : w.cards) listed = listed || (card != 0 && card == c.FrontCard());
        if (!listed) return false;
    }
    return true;
}

// A clash neither draws nor clears the roll, while a return to no contact clears it for the next
// attack.
void UpdateContactRoll(CpuFrame& c, std::uint32_t range) {
    if (c.t.hitResult == kHitNone) {
        c.roll() = 0;
    } else if (c.t.hitResult != kHitClashed && c.roll() == 0) {
        c.roll() = static_cast<std::int16_t>(c.R(range));
    }
}

bool RunReactionRules(CpuFrame& c, std::span<const CpuReactions> table) {
    const std::int16_t action = c.t.action;
    for (const CpuReactions& entry : table) {
        if (action < entry.first || action > entry.last) continue;
        UpdateContactRoll(c);
        const std::int16_t r = c.roll();
        for (const CpuRule& rule : entry.rules) {
            if (r < rule.low || r > rule.high || !CpuWhenHolds(c, rule.when)) continue;
            c.Apply(rule.press);
            return true;
        }
        // An action with an entry counts as handled even when no rule pressed; later entries
        // covering it are not tried.
        return true;
    }
    return false;
}

}  // namespace fighter_kit
