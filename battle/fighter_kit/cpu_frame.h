#pragma once

#include <cstdint>

#include "battle/character/character_ex.h"
#include "battle/character/input_history.h"

// The machinery of a computer opponent. A CPU program only writes input (stick, held counts,
// command and movement flags), as a player would; the fighter's input step turns it into
// actions later in the frame.
namespace fighter_kit {

// What one CPU rule writes.
enum class CpuPressKind : std::uint8_t {
    kNone,
    kNeutral,      // the button, stick at rest
    kForward,      // the button, stick forward
    kDown,         // the button, stick down
    kDownForward,  // the button, stick down and forward
    kAimed,        // the button, stick down when the opponent lies below the angle
    kHoldForward,  // the button held (count 1), stick forward
    kHoldDown,     // the button held (count 1), stick down
    kCard,         // the card button, stick untouched
    kCommand,      // a motion with the button, stick untouched
    kMovement,     // movement flags (a dash or high jump command), nothing else
};
struct CpuPress {
    CpuPressKind kind = CpuPressKind::kNone;
    std::int8_t button = 0;  // index in `heldCounts`
    Motion motion = Motion::k236;
    std::int16_t angle = 0;      // kAimed: the angle below which the stick goes down
    MovementFlags movement = 0;  // kMovement: the flags written
};

constexpr CpuPress PressNeutral(int button) {
    return {CpuPressKind::kNeutral, static_cast<std::int8_t>(button)};
}
constexpr CpuPress PressForward(int button) {
    return {CpuPressKind::kForward, static_cast<std::int8_t>(button)};
}
constexpr CpuPress PressDown(int button) {
    return {CpuPressKind::kDown, static_cast<std::int8_t>(button)};
}
constexpr CpuPress PressDownForward(int button) {
    return {CpuPressKind::kDownForward, static_cast<std::int8_t>(button)};
}
constexpr CpuPress PressAimed(int button, std::int16_t angle) {
    return {CpuPressKind::kAimed, static_cast<std::int8_t>(button), Motion::k236, angle};
}
constexpr CpuPress HoldForward(int button) {
    return {CpuPressKind::kHoldForward, static_cast<std::int8_t>(button)};
}
constexpr CpuPress HoldDown(int button) {
    return {CpuPressKind::kHoldDown, static_cast<std::int8_t>(button)};
}
constexpr CpuPress PressMovement(MovementFlags flags) {
    return {CpuPressKind::kMovement, 0, Motion::k236, 0, flags};
}
constexpr CpuPress PressCard() {
    return {CpuPressKind::kCard, static_cast<std::int8_t>(kButtonCard)};
}
constexpr CpuPress PressCommand(Motion motion, int button) {
    return {CpuPressKind::kCommand, static_cast<std::int8_t>(button), motion};
}

// Where a CPU's random numbers come from: the match generator in the game, a script in
// tests. Every draw of the machinery goes through the frame's source, in rule order.
class CpuDraws {
  public:
    virtual ~CpuDraws() = default;
    // A number below n (a script may also give n).
    virtual std::uint32_t Int(std::uint32_t n) = 0;
    // One raw word.
    virtual std::uint32_t Word() = 0;
};
// The match generator (RandomInt, RandomU32).
CpuDraws& MatchCpuDraws();

// The word of `storyAiVars` that says no movement plan runs.
inline constexpr std::int16_t kCpuPlanNone = 0;

// One frame of the CPU: the quantities its rules read, its draws and its presses.
class CpuFrame {
  public:
    // The fighter must have a target.
    explicit CpuFrame(CharacterEx& fighter, CpuDraws& source = MatchCpuDraws());

    CharacterEx& t;
    const Character& opponent;
    CpuDraws& draws;
    // Whole-number distances: truncated differences, then made positive.
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t f = 1;  // facing
    std::int32_t s = 0;  // spirit

    // The AI's words of `storyAiVars`.
    std::int16_t& roll() { return t.storyAiVars[kStoryAiFollowUpRoll]; }
    std::int16_t& plan() { return t.storyAiVars[kStoryAiState]; }
    std::int16_t& timer() { return t.storyAiVars[kStoryAiTimer]; }
    std::int16_t& planRoll() { return t.storyAiVars[kStoryAiStep]; }
    std::int16_t& spareRoll() { return t.storyAiVars[kStoryAiIdleRoll]; }
    std::int16_t& spiritDraw() { return t.storyAiVars[kStoryAiFrameRoll]; }

    // random(1000), drawn where a rule names it.
    std::int32_t Rnd() { return R(1000); }
    // random(n) from the frame's source.
    std::int32_t R(std::uint32_t n) { return static_cast<std::int32_t>(draws.Int(n)); }

    bool Airborne() const { return t.y != 0.0f; }
    bool OpponentAirborne() const { return opponent.y != 0.0f; }
    bool OpponentHigher() const { return opponent.y > t.y; }
    bool OpponentLower() const { return opponent.y < t.y; }
    // The opponent lies in front of the fighter.
    bool Ahead() const;
    // The fighter is near the wall it faces: past `right` facing right, before `left` facing
    // left.
    bool Corner(float right, float left) const;
    bool HasCard() const { return !t.hand.empty(); }
    std::uint16_t FrontCard() const { return HasCard() ? t.hand.front().cardId : 0; }
    // The effective level of a skill card (100-131).
    std::int32_t Level(std::uint16_t card) const;
    // A card in hand, then the draw below `chance`, then the front card is `card`.
    bool CardRoll(std::int32_t chance, std::uint16_t card);
    // The angle to the opponent in whole degrees, up positive, forward 0.
    std::int32_t AngleToOpponent() const;

    void Apply(const CpuPress& press);
    // Stick (x, y) as seen along the facing: x = along * f.
    void Stick(std::int32_t along, std::int32_t y);
};

// What a CPU's frame starts with, by fighter.
struct CpuFrameRules {
    // Chance in 100 (of the raw word) that a CPU being hit tries an air recovery this frame.
    std::uint32_t recoveryChance = 0;
    // Below this action the follow-up and idle rolls are cleared.
    std::int16_t firstOwnAction = 0;
};

// The start of every CPU frame: input cleared (the stick stays), the timer counted down,
// the hit-stun recovery attempt and the frame's spirit draw. False when the opponent is
// down and nothing more runs.
bool StartCpuFrame(CpuFrame& c, const CpuFrameRules& rules);

}  // namespace fighter_kit
