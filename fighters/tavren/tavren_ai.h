#pragma once

#include <cstdint>

#include "battle/character/input_history.h"
#include "fighters/tavren/tavren.h"

// Tavren's computer opponent. It only writes input (stick, held counts, command and
// movement flags), as a player would; HandleInput turns it into actions later in the frame.
// Its three layers run in this order every frame: follow-ups during its own attacks
// (tavren_ai_reactions.cpp), decisions in neutral (tavren_ai_neutral.cpp) and movement plans
// (tavren_ai_plans.cpp, chosen from the tables of tavren_ai_plan_tables.cpp).
namespace tavren::ai {

// What one rule writes.
enum class PressKind : std::uint8_t {
    kNone,
    kNeutral,      // the button, stick at rest
    kForward,      // the button, stick forward
    kDown,         // the button, stick down
    kDownForward,  // the button, stick down and forward
    kAimed,        // the button, stick down when the opponent lies below the angle
    kHoldForward,  // the button held (count 1), stick forward
    kCard,         // the card button, stick untouched
    kCommand,      // a motion with the button, stick untouched
};
struct Press {
    PressKind kind = PressKind::kNone;
    std::int8_t button = 0;  // 0-based: A 0, B 1, C 2
    Motion motion = Motion::k236;
    std::int16_t angle = 0;  // kAimed: the angle below which the stick goes down
};

inline constexpr int kButtonA = 0;
inline constexpr int kButtonB = 1;
inline constexpr int kButtonC = 2;
inline constexpr int kButtonD = 3;
inline constexpr int kButtonCard = 5;

inline constexpr Press kA = {PressKind::kNeutral, kButtonA};
inline constexpr Press kB = {PressKind::kNeutral, kButtonB};
inline constexpr Press kC = {PressKind::kNeutral, kButtonC};
inline constexpr Press k6A = {PressKind::kForward, kButtonA};
inline constexpr Press k2A = {PressKind::kDown, kButtonA};
inline constexpr Press k2B = {PressKind::kDown, kButtonB};
inline constexpr Press k2C = {PressKind::kDown, kButtonC};
inline constexpr Press k3A = {PressKind::kDownForward, kButtonA};
inline constexpr Press kHoldA = {PressKind::kHoldForward, kButtonA};
inline constexpr Press kCard = {PressKind::kCard, kButtonCard};
inline constexpr Press kBAimed29 = {PressKind::kAimed, kButtonB, Motion::k236, -29};
inline constexpr Press kBAimed19 = {PressKind::kAimed, kButtonB, Motion::k236, -19};
inline constexpr Press k236B = {PressKind::kCommand, kButtonB, Motion::k236};
inline constexpr Press k214B = {PressKind::kCommand, kButtonB, Motion::k214};
inline constexpr Press k214C = {PressKind::kCommand, kButtonC, Motion::k214};
inline constexpr Press k623B = {PressKind::kCommand, kButtonB, Motion::k623};
inline constexpr Press k421B = {PressKind::kCommand, kButtonB, Motion::k421};
inline constexpr Press k421C = {PressKind::kCommand, kButtonC, Motion::k421};

// Movement plans.
inline constexpr std::int16_t kPlanNone = 0;
inline constexpr std::int16_t kPlanWalkRight = 1;
inline constexpr std::int16_t kPlanWalkLeft = 2;
inline constexpr std::int16_t kPlanJumpForward = 3;
inline constexpr std::int16_t kPlanJumpUp = 4;
inline constexpr std::int16_t kPlanJumpRight = 5;
inline constexpr std::int16_t kPlanHighJumpForward = 6;
inline constexpr std::int16_t kPlanHighJumpUp = 7;
inline constexpr std::int16_t kPlanHighJumpBack = 8;
inline constexpr std::int16_t kPlanDashForward = 9;
inline constexpr std::int16_t kPlanDashBack = 10;
inline constexpr std::int16_t kPlanFlightFirst = 11;  // 11-18: the eight flight directions
inline constexpr std::int16_t kPlanFlightLast = 18;
inline constexpr std::int16_t kPlanDashIn = 100;

// One frame of the CPU: the quantities its rules read, its draws and its presses.
class CpuFrame {
  public:
    explicit CpuFrame(Tavren& t);

    Tavren& t;
    const Character& opponent;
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
    std::int32_t Rnd();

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

    void Apply(const Press& press);
    // Stick (x, y) as seen along the facing: x = along * f.
    void Stick(std::int32_t along, std::int32_t y);
};

// Follow-ups during the fighter's own actions.
void RunReactions(CpuFrame& c);
// Attacks, commands and cards in neutral (with no plan running).
void RunNeutral(CpuFrame& c);
// The plan step: a new plan when none runs and the timer ran out, else the plan's frame.
void RunPlanStep(CpuFrame& c);
// Chooses the next plan (or only a wait) from the tables; true when a plan was chosen.
bool ChoosePlan(CpuFrame& c);
// Ends the plan; with a roll of random(100) at most `chance`, a pause of random(60).
void PausePlan(CpuFrame& c, std::int32_t chance);

}  // namespace tavren::ai
