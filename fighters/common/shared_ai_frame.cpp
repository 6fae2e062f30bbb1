/*
 * Supplies the measurements, input writers and opening step for one call of an AI program.
 * Distances, facing and spirit are worked out once in the constructor, while the six words are
 * held by reference and so outlast the frame. StartCall has to run before a program's own presses,
 * because it zeroes the held counts, movement and commands.
 */
#include "fighters/common/shared_ai_frame.h"

#include <climits>
#include <cstdlib>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace shared_ai {

namespace {

constexpr std::int16_t kFirstHitReaction = 50;
constexpr std::int16_t kLastHitReaction = 149;
constexpr std::int16_t kFirstOwnMove = 200;
// Chance in 100 (of the raw word, "at most 10") that a CPU being hit taps A for a recovery.
constexpr std::uint32_t kRecoveryChance = 10;

std::int32_t Distance(float a, float b) {
    // The cast drops the fraction before the sign is removed, so differences of -0.9 and 0.9 both
    // count as 0.
    return std::abs(static_cast<std::int32_t>(a - b));
}

}  // namespace

std::uint32_t MatchDraws::Int(std::uint32_t n) {
    return RandomInt(n);
}

std::uint32_t MatchDraws::Word() {
    return RandomU32();
}

AiFrame::AiFrame(const FighterView& me, const FighterView& other, std::int16_t (&words)[6],
                 CpuInput& input, AiDraws& source)
    : self(me),
      opponent(other),
      in(input),
      draws(source),
      dx(Distance(other.x, me.x)),
      dy(Distance(other.y, me.y)),
      f(me.facing),
      s(me.spirit),
      words_(words) {}

bool AiFrame::FacesOpponent() const {
    return f > 0 ? opponent.x > self.x : opponent.x < self.x;
}

bool AiFrame::Cornered() const {
    return f > 0 ? self.x < 240.0f : self.x > 1040.0f;
}

bool AiFrame::WallAhead(float right, float left) const {
    return f > 0 ? self.x > right : self.x < left;
}

std::int32_t AiFrame::AimedStickY(std::int32_t degrees) const {
    // Multiplying by the facing makes this positive when the opponent is in front, on either side.
    // An opponent 100 ahead and 100 below gives about -45 degrees, so a limit of 30 returns 1.
    const float along = static_cast<float>(f) * (opponent.x - self.x);
    const auto angle = static_cast<std::int32_t>(Atan2Deg(opponent.y - self.y, along));
    return angle <= -degrees ? 1 : 0;
}

void AiFrame::Stick(std::int32_t along, std::int32_t y) {
    in.stickX = along * f;
    in.stickY = y;
}

void AiFrame::Press(int button, std::int32_t along, std::int32_t y) {
    Stick(along, y);
    in.held[button] = kPressed;
}

void AiFrame::PressAimed(int button, std::int32_t degrees) {
    Press(button, 0, AimedStickY(degrees));
}

bool StartCall(AiFrame& c) {
    // The stick is not cleared here, so the value passed in stays until something writes it.
    c.in.movement = 0;
    c.in.commands = 0;
    // Held at its lowest: a timer that wrapped round would become a wait of nine minutes.
    if (c.timer() > SHRT_MIN) --c.timer();
    c.in.held.fill(0);
    if (c.self.action >= kFirstHitReaction && c.self.action <= kLastHitReaction) {
        c.state() = 0;
        c.timer() = 0;
        c.step() = 0;
        c.roll() = 0;
        c.idleRoll() = 0;
        // Remainders 0 to 10 pass. The tap has to follow the fill above, which would otherwise
        // erase it.
        if (c.draws.Word() % 100 <= kRecoveryChance) {
            c.in.held[kButtonA] = 1;
            // Gives -1, 0 or 1 as a plain x direction, not multiplied by the facing as Stick does.
            c.in.stickX = c.R(3) - 1;
        }
    }
    if (c.self.action < kFirstOwnMove) {
        c.roll() = 0;
        c.idleRoll() = 0;
    }
    // Drawn before the hp test, so the number of draws does not depend on whether the opponent
    // still has hp.
    c.frameRoll() = static_cast<std::int16_t>(c.R1000());
    return c.opponent.hp > 0;
}

}  // namespace shared_ai
