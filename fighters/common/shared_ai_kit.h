#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/cpu_frame.h"
#include "battle/fighter_kit/cpu_reactions.h"

// What the two shared CPU programs add to the fighter kit's CPU frame: their command words,
// the tests they share and the input steps they write by hand.
namespace shared_ai {

using fighter_kit::CpuFrame;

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

// The same words as table presses.
inline constexpr fighter_kit::CpuPress kPress236B =
    fighter_kit::PressCommand(Motion::k236, kButtonB);
inline constexpr fighter_kit::CpuPress kPress214B =
    fighter_kit::PressCommand(Motion::k214, kButtonB);
inline constexpr fighter_kit::CpuPress kPress214C =
    fighter_kit::PressCommand(Motion::k214, kButtonC);
inline constexpr fighter_kit::CpuPress kPress623B =
    fighter_kit::PressCommand(Motion::k623, kButtonB);
inline constexpr fighter_kit::CpuPress kPress623C =
    fighter_kit::PressCommand(Motion::k623, kButtonC);
inline constexpr fighter_kit::CpuPress kPress2N2B =
    fighter_kit::PressCommand(Motion::k2N2, kButtonB);
// The angle rule as a table press: the button with the stick down when the opponent lies at
// least `degrees` below the facing line.
constexpr fighter_kit::CpuPress PressAimedBelow(int button, std::int16_t degrees) {
    return fighter_kit::PressAimed(button, static_cast<std::int16_t>(1 - degrees));
}

// A table condition of spirit alone.
constexpr fighter_kit::CpuWhen S(std::int16_t spirit) {
    return fighter_kit::CpuWhen{.spirit = spirit};
}

// The follow-up rows of one own action (or of a run of actions sharing them), then the card
// rows that several actions share.
struct FollowUps {
    std::int16_t first;
    std::int16_t last;
    std::span<const fighter_kit::CpuRule> rows;
    std::span<const fighter_kit::CpuRule> cards = {};
    std::uint32_t rollRange = 100;  // the follow-up roll is random(rollRange)
};
// For an action in the table: the follow-up roll, then the first row that holds presses.
void RunFollowUps(CpuFrame& c, std::span<const FollowUps> table);
// The parts of RunFollowUps, for a program that does more between them: the entry of the
// fighter's action (none: nullptr), and the press of its first row that holds for the roll.
const FollowUps* FindFollowUps(const CpuFrame& c, std::span<const FollowUps> table);
void PressFirstFollowUp(CpuFrame& c, const FollowUps& entry);

// The wall is behind: facing right left of 240, or facing left right of 1040.
bool WallBehind(const CpuFrame& c);
// The opponent is down or getting up (actions 96-139): the reaction lists hold back.
bool OpponentDown(const CpuFrame& c);
// The spirit gate: spirit at least this call's frame roll.
bool SpiritGate(CpuFrame& c);

// A button pressed (count 2) with the stick (along, y).
void Press(CpuFrame& c, int button, std::int32_t along, std::int32_t y);
// A button pressed with stick x 0, stick y down when the opponent lies at least `degrees`
// below the facing line.
void PressAimed(CpuFrame& c, int button, std::int16_t degrees);
// The card button; the stick is left as it is.
void UseCard(CpuFrame& c);
void Command(CpuFrame& c, CommandFlags command);

// The start of every call, the same in both programs (the kit's, with a recovery tap on a
// raw word of at most 10 in 100, and the rolls cleared below action 200). False when the
// opponent is down and the call ends there.
bool StartCall(CpuFrame& c);

// Where the forward dash's B or C attack reaches: dx in [dxMin, dxMax], dy in
// (dyAbove, dyBelow); it is pressed on a draw of random(1000) below `chance`.
struct DashReach {
    std::int16_t dxMin;
    std::int16_t dxMax;
    std::int16_t dyAbove;
    std::int16_t dyBelow;
    std::int16_t chance = 50;
};
// The forward dash: a roll once per dash (100, or a draw of random(100) + 1 on a long dash),
// then, facing the opponent with a roll of at least 50, an attack out of the run: A when
// close (on a draw below `closeChance`), else B or C where they reach.
void DashFollowUp(CpuFrame& c, const DashReach& reachB, const DashReach& reachC,
                  std::int32_t closeChance = 85);

}  // namespace shared_ai
