// Cradda's cards and skill commands: what each skill card, spell card and command starts,
// by the stance of the frame shown (standing, the run, crouched) on the ground and by the
// learned cards in the air.
#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/fighter_kit/input_step.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_input_step.h"

namespace {
namespace cradda_input_cards_local {

using namespace cradda;
using fighter_kit::kNoAction;

// Turns the front card or a command into an action by matching it against constant tables, indexed
// on the ground by the stance of the frame shown. Cards are tried first, then commands, and the
// first row that passes its tests starts its action and stops the search. A start clears the
// rotation, and for skills it marks the slot, which SkillRule reads to decide whether another
// skill may follow. The same tables supply the lists of spells and input actions, so a row changed
// here changes both what starts and what is listed.
constexpr int kSlots = 4;
// Has no row in the skill card tables, because GroundSkillCardStarts sends it to StartTrapCard
// before searching them.
constexpr std::uint16_t kTrapCard = 111;
constexpr std::int16_t kStompFirst = 540;
constexpr std::int16_t kStompLast = 544;

// An action and the part it starts at.
struct Form {
    // kNoAction marks a stance with no form, and searches must test for it before starting
    // anything. A part left out is 0, so {520} starts at the beginning and {520, 6} at part 6.
    std::int16_t action = kNoAction;
    std::int16_t part = 0;
};
constexpr Form kNone{};

// Skill cards on the ground, by stance.
struct GroundSkillCard {
    std::uint16_t card;
    // Indexed by the stance constants: 0 standing, 1 the run, 2 crouched. A stance outside 0 to 2
    // would read past the row.
    Form byStance[3];
};
// One row per card, since the search stops at the first match. Card 109 is absent because it has a
// form in the air table alone.
constexpr GroundSkillCard kGroundSkillCards[] = {
    {100, {kNone, {500}, kNone}}, {101, {{520}, {520, 6}, {522}}}, {102, {kNone, {540}, kNone}},
    {103, {{560}, kNone, {562}}}, {104, {{505}, kNone, {507}}},    {105, {kNone, kNone, {525}}},
    {106, {kNone, {545}, kNone}}, {107, {{565}, {567}, kNone}},    {108, {{510}, kNone, {512}}},
    {110, {kNone, {550}, kNone}},
};

struct AirCard {
    std::uint16_t card;
    std::int16_t action;
};
constexpr AirCard kAirSkillCards[] = {{100, 502}, {102, 542}, {105, 527},
                                      {106, 547}, {109, 532}, {110, 552}};

// Spell cards on the ground, by stance (the cards that start in any stance name it thrice).
struct GroundSpellCard {
    std::uint16_t card;
    std::int16_t byStance[3];
};
// Card 207 has no ground form and so no row; SpellCards adds it by hand.
constexpr GroundSpellCard kGroundSpellCards[] = {
    {200, {600, kNoAction, kNoAction}},
    {201, {kNoAction, kNoAction, 601}},
    {202, {602, 652, kNoAction}},
    {203, {kNoAction, kNoAction, 603}},
    {204, {604, kNoAction, kNoAction}},
    {205, {kNoAction, 655, 605}},
    {206, {606, kNoAction, 656}},
    {208, {608, kNoAction, kNoAction}},
    {209, {kNoAction, kNoAction, 609}},
    {210, {610, 610, 610}},
    {211, {611, 611, 611}},
    {212, {kNoAction, 612, kNoAction}},
    {213, {613, 613, 613}},
    {214, {614, 614, 614}},
    {215, {615, 615, 615}},
    {216, {616, 616, 616}},
    {217, {617, 617, 617}},
    {218, {618, 618, 618}},
    {219, {619, 619, 619}},
};
constexpr AirCard kAirSpellCards[] = {{201, 651}, {203, 653}, {204, 654}, {207, 657}, {209, 659}};

// What a command row needs of the learned cards.
enum class Needs : std::uint8_t { kAny, kCard, kNeither };
struct CommandRow {
    CommandFlags command;
    int slot;
    Needs needs;
    std::uint16_t card;
    std::uint16_t other;
    // The action whose level is weighed against the cancel level, which need not be the one
    // started: the 236C row without a card starts 541 but is judged by 540.
    std::int16_t levelOf;
    Form byStance[3];
};
using fighter_kit::kCommand214B;
using fighter_kit::kCommand214C;
using fighter_kit::kCommand236B;
using fighter_kit::kCommand236C;
using fighter_kit::kCommand2N2B;
using fighter_kit::kCommand2N2C;
using fighter_kit::kCommand623B;
using fighter_kit::kCommand623C;
// Order matters, as the first usable row wins: C rows stand before the B rows of the same motion,
// so C is tried first if both flags are set. A row with no form for the stance is passed over,
// which lets card 108 use two 214C rows, 513 crouched and 511 standing. A learned card can also
// leave a gap: with 105 learned, 623 starts nothing on the ground except crouched.
constexpr CommandRow kGroundCommands[] = {
    {kCommand623C, 1, Needs::kCard, 105, 0, 526, {kNone, kNone, {526}}},
    {kCommand623C, 1, Needs::kNeither, 105, 109, 520, {{520}, {522, 6}, {522}}},
    {kCommand623B, 1, Needs::kCard, 105, 0, 525, {kNone, kNone, {525}}},
    {kCommand623B, 1, Needs::kNeither, 105, 109, 520, {{520}, {520, 6}, {522}}},
    {kCommand214C, 0, Needs::kCard, 108, 0, 513, {kNone, kNone, {513}}},
    {kCommand214C, 0, Needs::kCard, 108, 0, 510, {{511}, kNone, kNone}},
    {kCommand214C, 0, Needs::kCard, 104, 0, 506, {{506}, kNone, {508}}},
    {kCommand214C, 0, Needs::kNeither, 104, 108, 501, {kNone, {501}, kNone}},
    {kCommand214B, 0, Needs::kCard, 108, 0, 510, {{510}, kNone, {512}}},
    {kCommand214B, 0, Needs::kCard, 104, 0, 505, {{505}, kNone, {507}}},
    {kCommand214B, 0, Needs::kNeither, 104, 108, 500, {kNone, {500}, kNone}},
    {kCommand236C, 2, Needs::kCard, 110, 0, 550, {kNone, {551}, kNone}},
    {kCommand236C, 2, Needs::kCard, 106, 0, 545, {kNone, {546}, kNone}},
    {kCommand236C, 2, Needs::kAny, 0, 0, 540, {kNone, {541}, kNone}},
    {kCommand236B, 2, Needs::kCard, 110, 0, 550, {kNone, {550}, kNone}},
    {kCommand236B, 2, Needs::kCard, 106, 0, 545, {kNone, {545}, kNone}},
    {kCommand236B, 2, Needs::kAny, 0, 0, 540, {kNone, {540}, kNone}},
    {kCommand2N2C, 3, Needs::kCard, 107, 0, 566, {{566}, {568}, kNone}},
    {kCommand2N2C, 3, Needs::kNeither, 107, 111, 561, {{561}, kNone, {563}}},
    {kCommand2N2B, 3, Needs::kCard, 107, 0, 565, {{565}, {567}, kNone}},
    {kCommand2N2B, 3, Needs::kNeither, 107, 111, 560, {{560}, kNone, {562}}},
};
struct AirCommandRow {
    CommandFlags command;
    int slot;
    Needs needs;
    std::uint16_t card;
    std::uint16_t other;
    std::int16_t action;
    std::int16_t levelOf;
};
// Each row names one action, as stance plays no part in the air. The level may still come from
// another action: 502 is judged by 500, and 543 by 542.
constexpr AirCommandRow kAirCommands[] = {
    {kCommand623C, 1, Needs::kCard, 109, 0, 533, 533},
    {kCommand623C, 1, Needs::kCard, 105, 0, 528, 528},
    {kCommand623B, 1, Needs::kCard, 109, 0, 532, 532},
    {kCommand623B, 1, Needs::kCard, 105, 0, 527, 527},
    {kCommand236C, 2, Needs::kCard, 110, 0, 553, 553},
    {kCommand236C, 2, Needs::kCard, 106, 0, 548, 548},
    {kCommand236C, 2, Needs::kNeither, 106, 110, 543, 542},
    {kCommand236B, 2, Needs::kCard, 110, 0, 552, 552},
    {kCommand236B, 2, Needs::kCard, 106, 0, 547, 547},
    {kCommand236B, 2, Needs::kNeither, 106, 110, 542, 542},
    {kCommand214C, 0, Needs::kNeither, 104, 108, 503, 503},
    {kCommand214B, 0, Needs::kNeither, 104, 108, 502, 500},
};

bool NeedsMet(const InputFrame& in, Needs needs, std::uint16_t card, std::uint16_t other) {
    switch (needs) {
        case Needs::kAny:
            return true;
        case Needs::kCard:
            return in.SkillLevel(card) >= 1;
        case Needs::kNeither:
            return in.SkillLevel(card) == 0 && in.SkillLevel(other) == 0;
    }
    return false;
}

void MarkSlot(Cradda& t, int slot) {
    // A slot counts towards skillRepeatCount just once while its flag is set. SkillRule reads the
    // same flag: from an action in 500 to 599 a skill of too low a level may still start if its
    // slot is unmarked.
    if (t.skillSlotFlags[slot] != 0) return;
    t.skillSlotFlags[slot] = 1;
    ++t.skillRepeatCount;
}

void StartSkill(InputFrame& in, Form form) {
    if (form.part == 0) {
        in.t.StartSkillAction(form.action, in.cancelLevel);
    } else {
        in.t.StartSkillActionAt(form.action, form.part, in.cancelLevel);
    }
}

// The card is used up here, so callers have to finish their tests, such as Has on the action,
// before they call.
void StartFromSkillCard(InputFrame& in, std::uint16_t card, Form form) {
    in.t.rotationZ = 0.0f;
    // Cards go round the four slots: 105 gives 5 % 4 = 1, the slot of the 623 command rows, and
    // 110 gives 10 % 4 = 2, that of the 236 rows.
    MarkSlot(in.t, (card - 100) % kSlots);
    in.t.ApplySkillCardWeather();
    in.t.UseSkillCard();
    StartSkill(in, form);
}

bool InStomp(const Cradda& t) {
    return t.action >= kStompFirst && t.action <= kStompLast;
}

// Card 111 standing: the trap's card action, the card kept for it to spend.
bool StartTrapCard(InputFrame& in) {
    if (in.stance != kStanceStanding || !in.Has(kCardAction)) return false;
    in.t.rotationZ = 0.0f;
    // The same slot the card formula gives, 11 % 4 = 3.
    MarkSlot(in.t, 3);
    in.t.ApplySkillCardWeather();
    in.t.StartSkillAction(kCardAction, in.cancelLevel);
    RerollTrap(in.t);
    return true;
}

bool GroundSkillCardStarts(InputFrame& in, std::uint16_t card) {
    if (card == kTrapCard) return StartTrapCard(in);
    for (const GroundSkillCard& row : kGroundSkillCards) {
        if (row.card != card) continue;
        const Form form = row.byStance[in.stance];
        if (form.action == kNoAction || !in.Has(form.action)) return false;
        // Keeps the card from being spent on restarting the stomp out of its own first actions.
        // From 542 to 544 it may start again.
        if (form.action == 540 && (in.t.action == 540 || in.t.action == 541)) return false;
        StartFromSkillCard(in, card, form);
        return true;
    }
    return false;
}

bool AirSkillCardStarts(InputFrame& in, std::uint16_t card) {
    for (const AirCard& row : kAirSkillCards) {
        if (row.card != card || !in.Has(row.action)) continue;
        StartFromSkillCard(in, card, {row.action});
        return true;
    }
    return false;
}

bool SpellCardStarts(InputFrame& in, std::int16_t action) {
    // Empty stances hold kNoAction, so the test comes before Has and a card without a form here is
    // simply not played.
    if (action == kNoAction || !in.Has(action)) return false;
    in.t.rotationZ = 0.0f;
    in.t.StartSpellCardAction(action, in.cancelLevel);
    return true;
}

bool GroundSpellCardStarts(InputFrame& in, std::uint16_t card) {
    for (const GroundSpellCard& row : kGroundSpellCards) {
        if (row.card == card) return SpellCardStarts(in, row.byStance[in.stance]);
    }
    return false;
}

bool AirSpellCardStarts(InputFrame& in, std::uint16_t card) {
    for (const AirCard& row : kAirSpellCards) {
        if (row.card == card) return SpellCardStarts(in, row.action);
    }
    return false;
}

bool CardButtonCounts(const Cradda& t) {
    // Besides a buffered press, a held count of 1 or 2 is enough; a button held longer does not by
    // itself keep playing cards.
    return t.heldCounts[kButtonCard] == 1 || t.heldCounts[kButtonCard] == 2 ||
           t.pressBuffer.pressed[kButtonCard] != 0;
}

bool Cards(InputFrame& in, bool ground) {
    Cradda& t = in.t;
    if (!CardButtonCounts(t) || !t.CanUseCard(0) || t.cardDashFlag) return false;
    const std::uint16_t card = in.FrontCard();
    if (ground) {
        // Stick down with the trap card in front rerolls the trap. It does not return, so the same
        // press still goes through the tests below.
        if (t.stickY > 0 && in.Level(kCardAction) && card == kTrapCard && in.Contact()) {
            RerollTrap(t);
        }
        if ((in.stance == kStanceStanding || in.stance == kStanceCrouched) &&
            t.TryUseCommonCard(in.cancelLevel)) {
            return true;
        }
    }
    // Skill cards stop at cancel level 50 and spell cards at 100, so a frame of level 60 can still
    // go into a spell but not into a skill. Spells also need the stick level sideways.
    if (card >= 100 && card <= 199 && in.cancelLevel <= 50 && in.Contact()) {
        return ground ? GroundSkillCardStarts(in, card) : AirSkillCardStarts(in, card);
    }
    if (card >= 200 && card <= 299 && in.cancelLevel <= 100 && t.stickX == 0 && in.Contact()) {
        return ground ? GroundSpellCardStarts(in, card) : AirSpellCardStarts(in, card);
    }
    return false;
}

void StartFromCommand(InputFrame& in, int slot, Form form) {
    in.t.rotationZ = 0.0f;
    MarkSlot(in.t, slot);
    in.t.ApplySkillCardWeather();
    StartSkill(in, form);
}

bool GroundCommands(InputFrame& in) {
    for (const CommandRow& row : kGroundCommands) {
        if (!(in.t.commandFlags & row.command)) continue;
        // Failed tests move on to the next row instead of giving up, because another row may
        // answer the same command for a different card or stance.
        if (!NeedsMet(in, row.needs, row.card, row.other)) continue;
        const Form form = row.byStance[in.stance];
        if (form.action == kNoAction || !in.Has(form.action)) continue;
        // The stomp does not restart itself, and from its own later parts needs no level.
        const bool stomp = row.levelOf == kStompFirst;
        if (stomp && (in.t.action == 540 || in.t.action == 541)) continue;
        // With 540 and 541 ruled out just above, the exemption serves 542 to 544: from those the
        // stomp rows skip the level and slot rule that other commands must meet.
        if (!(stomp && InStomp(in.t)) && !in.SkillRule(row.levelOf, row.slot)) continue;
        StartFromCommand(in, row.slot, form);
        return true;
    }
    return false;
}

bool AirCommands(InputFrame& in) {
    for (const AirCommandRow& row : kAirCommands) {
        if (!(in.t.commandFlags & row.command)) continue;
        // The action must exist as well as the card condition hold, or the search goes on to later
        // rows.
        if (!NeedsMet(in, row.needs, row.card, row.other) || !in.Has(row.action)) continue;
        if (!in.SkillRule(row.levelOf, row.slot)) continue;
        StartFromCommand(in, row.slot, {row.action});
        return true;
    }
    return false;
}

}  // namespace cradda_input_cards_local
using namespace cradda_input_cards_local;
}  // namespace

namespace cradda {

bool RunCardsAndCommands(InputFrame& in) {
    const bool ground = in.OnFloor();
    if (Cards(in, ground)) return true;
    // Asked after the cards, so it holds back commands without stopping a card. A false result
    // here lets HandleInput go on to the normals.
    if (!in.t.CanStartSkill()) return false;
    return ground ? GroundCommands(in) : AirCommands(in);
}

// The spell rows as the framework's tables name them: a row for each spell of a card (the
// stance picks among them), the card's air spell on its first row.
std::span<const fighter_kit::SpellCardRow> SpellCards() {
    // Built on the first call and kept for the life of the program, which is what keeps the
    // returned span valid.
    static const std::vector<fighter_kit::SpellCardRow> rows = [] {
        std::vector<fighter_kit::SpellCardRow> made;
        const auto airOf = [](std::uint16_t card) {
            for (const AirCard& airRow : kAirSpellCards) {
                if (airRow.card == card) return airRow.action;
            }
            return kNoAction;
        };
        for (const GroundSpellCard& row : kGroundSpellCards) {
            std::int16_t air = airOf(row.card);
            for (int stance = 0; stance < 3; ++stance) {
                const std::int16_t action = row.byStance[stance];
                // Skips an action already listed for this card: each stance is compared with the
                // one before, and stance 2 with stance 0 as well. Card 210 with 610 three times
                // gives one row, while card 202 gives two, 602 and 652.
                const bool repeated = stance > 0 && (action == row.byStance[stance - 1] ||
                                                     (stance == 2 && action == row.byStance[0]));
                if (action == kNoAction || repeated) continue;
                made.push_back({row.card, action, air});
                // Cleared once used, so a card with several ground spells names its air spell a
                // single time.
                air = kNoAction;
            }
        }
        // The loop walks the ground table, where 207 does not appear, so its air spell 657 would
        // be lost without this row.
        made.push_back({207, kNoAction, airOf(207)});
        return made;
    }();
    return rows;
}

// Gathers the actions of the normals and of the tables above, so a new row is picked up with no
// change here. The result is sorted and free of duplicates.
std::vector<std::int16_t> InputActions() {
    std::vector<std::int16_t> actions = NormalInputActions();
    const auto add = [&actions](std::int16_t action) {
        // Table holes are dropped here, which lets the loops below pass every stance without
        // looking.
        if (action != kNoAction) actions.push_back(action);
    };
    for (const GroundSkillCard& row : kGroundSkillCards) {
        for (const Form& form : row.byStance) add(form.action);
    }
    for (const AirCard& row : kAirSkillCards) add(row.action);
    for (const fighter_kit::SpellCardRow& row : SpellCards()) {
        add(row.ground);
        add(row.air);
    }
    for (const CommandRow& row : kGroundCommands) {
        for (const Form& form : row.byStance) add(form.action);
    }
    for (const AirCommandRow& row : kAirCommands) add(row.action);
    std::ranges::sort(actions);
    // std::unique removes equal neighbours and nothing else, so the sort has to come first.
    // Repeats are common: 540 stands in both the card and the command table.
    actions.erase(std::unique(actions.begin(), actions.end()), actions.end());
    return actions;
}

}  // namespace cradda
