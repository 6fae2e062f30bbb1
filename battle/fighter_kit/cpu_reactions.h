#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter_kit/cpu_frame.h"

// The CPU's follow-ups during its own actions, keyed on the contact roll r: 0 until the
// attack touches (a clash does not count), then one draw of random(100) kept for the rest of
// the action. Each action's rules are tried in order; the first whose range holds r and
// whose conditions hold presses.
namespace fighter_kit {

enum class CpuContact : std::uint8_t { kAny, kHit, kNotHit };

// The fighter near the wall it faces (CpuFrame::Corner); `test` false: no test.
struct CpuCorner {
    bool test = false;
    float right = 0.0f;
    float left = 0.0f;
};

// The conditions of one rule; every field left at its default holds.
struct CpuWhen {
    std::int16_t spirit = 0;  // s at least this
    CpuContact contact = CpuContact::kAny;
    CpuCorner corner = {};
    // Not 0: the effective level of this skill card lies in levelMin to levelMax.
    std::uint16_t levelCard = 0;
    std::int16_t levelMin = 0;
    std::int16_t levelMax = 0;
    bool opponentGrounded = false;
    bool opponentHigher = false;
    bool opponentLower = false;
    std::int16_t dxBelow = 0;         // 0: no test
    std::int16_t dxAbove = 0;         // 0: no test
    std::int16_t dyBelow = 0;         // 0: no test
    std::int16_t dyAbove = 0;         // 0: no test
    std::int16_t opponentYBelow = 0;  // 0: no test
    // Not empty: a card in hand, and the front card is one of these.
    std::array<std::uint16_t, 9> cards{};
};

struct CpuRule {
    std::int16_t low;
    std::int16_t high;
    CpuPress press;
    CpuWhen when = {};
};

// The rules of one action, or of a run of actions sharing them.
struct CpuReactions {
    std::int16_t first;
    std::int16_t last;
    std::span<const CpuRule> rules;
};

bool CpuWhenHolds(const CpuFrame& c, const CpuWhen& when);
// r: 0 without contact; the first contact other than a clash draws it, random(range).
void UpdateContactRoll(CpuFrame& c, std::uint32_t range = 100);
// The rules of the fighter's action, if it has any: the contact roll, then the first rule
// that holds presses. False when the action has no rules.
bool RunReactionRules(CpuFrame& c, std::span<const CpuReactions> table);

}  // namespace fighter_kit
