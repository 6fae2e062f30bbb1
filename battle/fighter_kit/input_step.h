#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/character/character_ex.h"
#include "battle/character/input_history.h"

// A fighter's input step (its HandleInput): from the frame's cancel windows, movement
// cancels, cards, special moves and normal attacks, in that order; the first that starts an
// action ends the frame. The module gives the four tables of what each input starts.
namespace fighter_kit {

inline constexpr std::int16_t kNoAction = -1;

// A condition of the fighter's state that a row of the tables may add.
using InputCondition = bool (*)(const CharacterEx& t);

// Table 1: skill cards to their ground and air actions (kNoAction: none there); a card
// that `spendsAirSkill` also spends the air skill until the fighter lands. With
// `airNeedsLevel` the air action starts only once the card's skill is held (level above 0).
// A card with `allowed` starts nothing while it is false (the call goes on to the spells),
// unless a later row of the same card holds: a card may choose its action by the fighter's
// state.
struct SkillCardRow {
    std::uint16_t card;
    std::int16_t ground;
    std::int16_t air;
    bool spendsAirSkill;
    bool airNeedsLevel = false;
    InputCondition allowed = nullptr;
};

// Table 2: spell cards to their ground and air actions; the air action starts at part
// `airPart` of its sequence chain. A card with `allowed` starts nothing while it is false.
struct SpellCardRow {
    std::uint16_t card;
    std::int16_t ground;
    std::int16_t air;
    std::int16_t airPart = 0;
    bool (*allowed)(const CharacterEx& t) = nullptr;
};

// Table 3: special moves. A row starts its action when its condition holds and either the
// level of `levelOf` reaches the cancel level or the chain rule of the command's slot holds;
// a row with `when` also needs it to hold (a row that fails passes on to the next).
enum class SpecialNeeds : std::uint8_t {
    kNothing,
    kCard,       // lvl(card) > 0
    kNeither,    // lvl(card) = 0 and lvl(other) = 0
    kAirSkill,   // the air skill not yet spent and lvl(card) > 0; spends it
    kCardTwice,  // lvl(card) >= 2
};
struct SpecialRow {
    std::int16_t action;
    std::int16_t levelOf;
    SpecialNeeds needs;
    std::uint16_t card;
    std::uint16_t other;
    InputCondition when = nullptr;
};
inline constexpr SpecialRow kNoSpecialRow = {kNoAction, kNoAction, SpecialNeeds::kNothing, 0, 0};
// The rows modules write, each testing the level of its own action.
constexpr SpecialRow PlainRow(std::int16_t action) {
    return {action, action, SpecialNeeds::kNothing, 0, 0};
}
constexpr SpecialRow CardRow(std::int16_t action, std::uint16_t card) {
    return {action, action, SpecialNeeds::kCard, card, 0};
}
constexpr SpecialRow CardTwiceRow(std::int16_t action, std::uint16_t card) {
    return {action, action, SpecialNeeds::kCardTwice, card, 0};
}
constexpr SpecialRow NeitherRow(std::int16_t action, std::uint16_t card, std::uint16_t other) {
    return {action, action, SpecialNeeds::kNeither, card, other};
}
// The motion commands with B or C that the special rows name.
inline constexpr CommandFlags kCommand236B = CommandFlag(Motion::k236, 2);
inline constexpr CommandFlags kCommand236C = CommandFlag(Motion::k236, 3);
inline constexpr CommandFlags kCommand214B = CommandFlag(Motion::k214, 2);
inline constexpr CommandFlags kCommand214C = CommandFlag(Motion::k214, 3);
inline constexpr CommandFlags kCommand623B = CommandFlag(Motion::k623, 2);
inline constexpr CommandFlags kCommand623C = CommandFlag(Motion::k623, 3);
inline constexpr CommandFlags kCommand421B = CommandFlag(Motion::k421, 2);
inline constexpr CommandFlags kCommand421C = CommandFlag(Motion::k421, 3);
inline constexpr CommandFlags kCommand2N2B = CommandFlag(Motion::k2N2, 2);
inline constexpr CommandFlags kCommand2N2C = CommandFlag(Motion::k2N2, 3);
static_assert(kCommand236B == 0x2 && kCommand623C == 0x400 && kCommand421C == 0x4000 &&
              kCommand2N2C == 0x40000000);
struct SpecialCommand {
    CommandFlags command;
    int slot;
    SpecialRow ground[3];
    SpecialRow air[3];
};

// Table 4: normal attacks, tried row by row for A, then B, then C.
enum class NormalLevelTest : std::uint8_t {
    kNoTest,
    kLevel,           // L(action)
    kLevelOrRunning,  // L(action), or the action already runs
};
// How a row's variant starts while the tables' `variantsOn` holds: in place of the normal,
// or right after it (both set-ups run, the normal's first).
enum class VariantStart : std::uint8_t {
    kInstead,
    kAfter,
};
struct NormalRow {
    int button;
    bool air;
    std::int16_t action;
    InputCondition when;
    NormalLevelTest level;  // always of `action`, also when the variant starts
    std::int16_t variant = kNoAction;
    VariantStart variantStart = VariantStart::kInstead;
};

struct InputTables {
    std::span<const SkillCardRow> skillCards;
    std::span<const SpellCardRow> spellCards;
    std::span<const SpecialCommand> specials;
    std::span<const NormalRow> normals;
    // A skill card's slot is (card - 100) mod this; with 5 a card levels the five-slot layout.
    int skillSlotCount = 4;
    // When given, a slot it calls closed (a skill cooling down) starts nothing by card or
    // by command.
    bool (*slotOpen)(const CharacterEx& t, int slot) = nullptr;
    // When given and true, the normals' rows start their variants.
    InputCondition variantsOn = nullptr;
    // A back dash taken with the wall behind the fighter starts at the back dash's wall part
    // (CharacterEx::TryDashWithWallCheck).
    bool dashChecksWall = false;
    // When given, the fighter's own step between the movement cancels and the cards (in a
    // cancel window, no time stop, no seal); true when it started an action.
    bool (*beforeCards)(CharacterEx& t) = nullptr;
    // In the air a spell card whose spell conditions hold ends the step even without an air
    // row of its own: no skill and no normal starts from that press.
    bool airSpellCardEndsStep = false;
};

// Every action the four tables can start, each once in ascending order (a conformance check
// holds each built).
std::vector<std::int16_t> InputTableActions(const InputTables& tables);

// One frame's input step. `airSkillSpent` is the fighter's flag of the skill it may use once
// in the air (the rows that need it test and set it).
void RunInputStep(CharacterEx& t, const InputTables& tables, std::uint8_t& airSkillSpent);

}  // namespace fighter_kit
