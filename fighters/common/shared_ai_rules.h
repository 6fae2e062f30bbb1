#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "fighters/common/shared_ai_frame.h"

// The follow-up tables of the shared CPU programs: per own action, rows of a roll range
// (inclusive), conditions and one input. The first row whose range holds the follow-up roll
// and whose conditions hold gives the input; no row draws.
namespace shared_ai {

// What a row writes.
enum class PressKind : std::uint8_t {
    kButton,   // the button, with the stick (along, y)
    kAimed,    // the button, stick x 0 and stick y by the angle rule
    kCard,     // the card button, the stick untouched
    kCommand,  // a command word, the stick untouched
};
struct RowPress {
    PressKind kind = PressKind::kButton;
    std::int8_t button = 0;
    std::int8_t count = kPressed;
    std::int8_t along = 0;
    std::int8_t y = 0;  // kAimed: the angle
    CommandFlags command = 0;
};

constexpr RowPress Btn(int button, int along, int y) {
    return {PressKind::kButton, static_cast<std::int8_t>(button), kPressed,
            static_cast<std::int8_t>(along), static_cast<std::int8_t>(y)};
}
// Button A held 1 with the stick forward.
constexpr RowPress kTapForwardA = {PressKind::kButton, kButtonA, 1, 1, 0};
constexpr RowPress Aimed(int button, int degrees) {
    return {PressKind::kAimed, static_cast<std::int8_t>(button), kPressed, 0,
            static_cast<std::int8_t>(degrees)};
}
constexpr RowPress kUseCard = {PressKind::kCard, kButtonCard};
constexpr RowPress Cmd(CommandFlags command) {
    return {PressKind::kCommand, 0, kPressed, 0, 0, command};
}

enum class Contact : std::uint8_t { kAny, kHit, kNotHit };
enum class Height : std::uint8_t { kAny, kOpponentHigher, kOpponentLower };

// The conditions of a row; every field left at its default holds.
struct When {
    std::int16_t spirit = 0;  // spirit at least this
    Contact contact = Contact::kAny;
    Height height = Height::kAny;
    bool opponentGrounded = false;
    std::int16_t dxBelow = 0;         // 0: no test
    std::int16_t dyBelow = 0;         // 0: no test
    std::int16_t dyAbove = 0;         // 0: no test
    std::int16_t opponentYBelow = 0;  // 0: no test
    // Not 0: the wall ahead, past this x facing right (wallLeft facing left).
    std::int16_t wallRight = 0;
    std::int16_t wallLeft = 0;
    std::int8_t unlearnedSkill = -1;  // a skill index whose effective level must be 0
    // Not empty: a card in hand, and the front card is one of these.
    std::array<std::uint16_t, 6> cards{};
};

constexpr When S(std::int16_t spirit) {
    return When{.spirit = spirit};
}

struct Row {
    std::int16_t low;
    std::int16_t high;
    RowPress press;
    When when = {};
};

// The rows of one own action, or of a run of actions sharing them; the card rows come
// last and several actions share them.
struct FollowUps {
    std::int16_t first;
    std::int16_t last;
    std::span<const Row> rows;
    std::span<const Row> cards = {};
};

// The rows of the current action, or nullptr.
const FollowUps* FindFollowUps(std::span<const FollowUps> table, std::int16_t action);
// Roll 0 without contact; the first contact other than a clash draws random(100).
void UpdateFollowUpRoll(AiFrame& frame);
// Writes the input of the first row that holds; false when none did.
bool ApplyFirstRow(AiFrame& frame, std::span<const Row> rows);
void Apply(AiFrame& frame, const RowPress& press);

// Where the forward dash's B or C attack reaches: dx in [dxMin, dxMax], dy in
// (dyAbove, dyBelow).
struct DashReach {
    std::int16_t dxMin;
    std::int16_t dxMax;
    std::int16_t dyAbove;
    std::int16_t dyBelow;
};
// The forward dash: a roll once per dash (100, or a draw of random(100) + 1 on a long dash),
// then, facing the opponent with a roll of at least 50, an attack out of the run: A when
// close, else B or C where they reach.
void DashFollowUp(AiFrame& frame, const DashReach& reachB, const DashReach& reachC);

}  // namespace shared_ai
