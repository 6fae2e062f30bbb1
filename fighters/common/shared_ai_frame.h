#pragma once

#include <array>
#include <cstdint>

#include "battle/character/character_ex.h"
#include "battle/character/input_history.h"

// The two CPU opponent programs that most fighters share. They read a small view of both
// fighters and write only the virtual input a player's controller would produce (stick, held
// counts, movement and command flags); the fighter's HandleInput turns it into actions.
namespace shared_ai {

// What the programs read of one fighter.
struct FighterView {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    std::int8_t facing = 1;
    std::int16_t action = 0;
    std::int32_t hitResult = 0;
    std::int32_t spirit = 0;
    std::int32_t hp = 1;
    bool hasCard = false;
    std::uint16_t frontCard = 0;
    std::array<std::uint8_t, kSkillSlotCount> skillLevels{};  // effective, by skill index
};

// The virtual input the programs write.
struct CpuInput {
    std::int32_t stickX = 0;
    std::int32_t stickY = 0;
    std::array<std::int32_t, kButtonCount> held{};
    MovementFlags movement = 0;
    CommandFlags commands = 0;
    bool operator==(const CpuInput&) const = default;
};

inline constexpr std::int32_t kPressed = 2;  // a press; 1 is a tap or a hold

// The command words the programs write.
inline constexpr CommandFlags k236B = CommandFlag(Motion::k236, 2);
inline constexpr CommandFlags k214B = CommandFlag(Motion::k214, 2);
inline constexpr CommandFlags k214C = CommandFlag(Motion::k214, 3);
inline constexpr CommandFlags k623B = CommandFlag(Motion::k623, 2);
inline constexpr CommandFlags k623C = CommandFlag(Motion::k623, 3);
inline constexpr CommandFlags k421B = CommandFlag(Motion::k421, 2);
inline constexpr CommandFlags k421C = CommandFlag(Motion::k421, 3);
inline constexpr CommandFlags k2N2B = CommandFlag(Motion::k2N2, 2);

// Where the programs' random numbers come from: the match generator in the game, a script
// in tests. Every draw goes through here, in the order the rules make them.
class AiDraws {
  public:
    virtual ~AiDraws() = default;
    // A number below n (a script may also give n).
    virtual std::uint32_t Int(std::uint32_t n) = 0;
    // One raw word.
    virtual std::uint32_t Word() = 0;
};

// The match generator.
class MatchDraws final : public AiDraws {
  public:
    std::uint32_t Int(std::uint32_t n) override;
    std::uint32_t Word() override;
};

// One call of a program: the quantities its rules read, its draws, its words and its
// presses.
class AiFrame {
  public:
    AiFrame(const FighterView& self, const FighterView& opponent, std::int16_t (&words)[6],
            CpuInput& input, AiDraws& draws);

    const FighterView& self;
    const FighterView& opponent;
    CpuInput& in;
    AiDraws& draws;
    // Whole-number distances: the difference truncated, then made positive.
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t f = 1;  // facing
    std::int32_t s = 0;  // spirit

    // The program's words of `storyAiVars`.
    std::int16_t& roll() { return words_[kStoryAiFollowUpRoll]; }
    std::int16_t& state() { return words_[kStoryAiState]; }
    std::int16_t& timer() { return words_[kStoryAiTimer]; }
    std::int16_t& step() { return words_[kStoryAiStep]; }
    std::int16_t& idleRoll() { return words_[kStoryAiIdleRoll]; }
    std::int16_t& frameRoll() { return words_[kStoryAiFrameRoll]; }

    std::int32_t R(std::uint32_t n) { return static_cast<std::int32_t>(draws.Int(n)); }
    std::int32_t R1000() { return R(1000); }

    bool Airborne() const { return self.y != 0.0f; }
    bool OpponentAirborne() const { return opponent.y != 0.0f; }
    bool OpponentHigher() const { return opponent.y > self.y; }
    bool OpponentLower() const { return opponent.y < self.y; }
    // The opponent lies in front (equal x is not in front).
    bool FacesOpponent() const;
    // The opponent is down or getting up (actions 96-139): the reaction lists hold back.
    bool OpponentDown() const { return opponent.action >= 96 && opponent.action <= 139; }
    // The wall is behind: facing right left of 240, or facing left right of 1040.
    bool Cornered() const;
    // Near the wall ahead: facing right past `right`, or facing left before `left`.
    bool WallAhead(float right, float left) const;
    // The spirit gate: spirit at least this call's frame roll.
    bool SpiritGate() { return s >= frameRoll(); }
    // The angle rule: down when the opponent lies at least `degrees` below the facing line.
    std::int32_t AimedStickY(std::int32_t degrees) const;

    // Stick (x, y) as seen along the facing.
    void Stick(std::int32_t along, std::int32_t y);
    // A button pressed (count 2) with the stick (along, y).
    void Press(int button, std::int32_t along, std::int32_t y);
    // A button pressed with stick x 0 and stick y by the angle rule.
    void PressAimed(int button, std::int32_t degrees);
    // The card button; the stick is left as it is.
    void UseCard() { in.held[kButtonCard] = kPressed; }
    void Command(CommandFlags command) { in.commands = command; }

  private:
    std::int16_t (&words_)[6];
};

// The start of every call, the same in both programs: clears the buttons and flags, counts
// the timer down, resets the words in hit reactions (with a chance of an air recovery tap),
// clears the rolls outside the fighter's own moves and draws the frame roll. False when the
// opponent is down and the call ends there.
bool StartCall(AiFrame& frame);

}  // namespace shared_ai
