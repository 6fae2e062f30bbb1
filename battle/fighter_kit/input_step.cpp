/*
 * Turns one frame of a fighter's input into at most one new action, by trying groups of rules in a
 * fixed order until one succeeds. Movement comes first, then the fighter's own hook, cards,
 * special commands and last the normal attacks. The frame flags say which groups may run, and the
 * cancel level of the current sequence says which actions may replace it. The rows come from the
 * fighter's InputTables, where order is priority; airSkillSpent belongs to the caller and carries
 * the spent air skill between frames. InputTableActions separately lists the action ids those
 * tables name.
 */
#include "battle/fighter_kit/input_step.h"

#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/floor_table.h"
#include "battle/pattern/character_frame_data.h"

namespace fighter_kit {

namespace {

constexpr std::int32_t kRushWeather = 10;  // one more air move

// The input as this frame's rules read it.
class InputStep {
  public:
    // The cancel level is read once, from the sequence playing when the step begins, and is 0
    // without a sequence. Every rule of the frame is measured against that value.
    InputStep(CharacterEx& t, const InputTables& tables, std::uint8_t& airSkillSpent)
        : t_(t),
          tables_(tables),
          airSkillSpent_(airSkillSpent),
          cancelLevel_(t.currentSequence ? static_cast<std::int16_t>(t.currentSequence->cancelLevel)
                                         : std::int16_t{0}) {}

    void Run();

  private:
    bool Triggers(int button) const { return Tapped(t_, button); }
    bool CardTriggers() const {
        return t_.heldCounts[kButtonCard] == 1 || t_.heldCounts[kButtonCard] == 2 ||
               t_.pressBuffer.pressed[kButtonCard] != 0;
    }
    // L(n): the action exists and its level reaches the cancel level.
    bool Level(std::int16_t id) const {
        return HasAction(id) && t_.GetActionLevel(id) >= cancelLevel_;
    }
    // Actions of later parts of the module start only once their sequences exist.
    bool HasAction(std::int16_t id) const {
        return t_.sequenceMap && t_.sequenceMap->count(id) != 0;
    }
    bool SlotOpen(int slot) const { return !tables_.slotOpen || tables_.slotOpen(t_, slot); }
    // During actions 500 to 599 a special whose slot is still unused may start whatever its level.
    // StartSkill marks the slot, which closes this way for it.
    bool Chain(int slot) const {
        return t_.action >= 500 && t_.action <= 599 && t_.skillSlotFlags[slot] == 0;
    }
    // The card must be 100 or more, since card 107 reads entry 7; rows that test a level have to
    // name such a card.
    int SkillLevel(std::uint16_t card) const { return t_.effectiveSkillLevels[card - 100]; }
    // An empty hand gives 0, which lies outside both the skill and the spell card ranges.
    std::uint16_t FrontCard() const { return t_.hand.empty() ? 0 : t_.hand.front().cardId; }
    std::int32_t MaxAirMoves() const { return t_.weather == kRushWeather ? 3 : 2; }

    bool MovementCancels(bool jumpWindow);
    bool CardsAndSpecials(bool ground);
    bool UseSkillCard(bool ground);
    bool UseSpellCard(bool ground);
    bool Specials(bool ground);
    bool RowAllows(const SpecialRow& row, int slot) const;
    void StartSkill(std::int16_t id, int slot, bool fromCard, bool spendAirSkill);
    bool Normals();
    bool StartNormal(const NormalRow& row);
    bool LevelAllows(const NormalRow& row) const {
        switch (row.level) {
            case NormalLevelTest::kNoTest:
                return HasAction(row.action);
            case NormalLevelTest::kLevel:
                return Level(row.action);
            case NormalLevelTest::kLevelOrRunning:
                return Level(row.action) || t_.action == row.action;
        }
        return false;
    }

    CharacterEx& t_;
    const InputTables& tables_;
    std::uint8_t& airSkillSpent_;
    std::int16_t cancelLevel_;
};

void InputStep::Run() {
    if (t_.TryRotateHand()) return;
    const bool cancelWindow = t_.TestFrameFlags(frame_flag::kCancelWindow) != 0;
    const bool jumpWindow = t_.TestFrameFlags(frame_flag::kSecondCancelWindow) != 0;
    // Movement may start in either window; everything after it needs the first one.
    if ((cancelWindow || jumpWindow) && MovementCancels(jumpWindow)) return;
    // Time stop still lets movement through but holds back cards, specials and normals.
    if (t_.timeStopTimer != 0 || !cancelWindow) return;
    if (t_.lockTimer == 0 && tables_.beforeCards && tables_.beforeCards(t_)) return;
    // The lock timer blocks the hook, cards and specials only, so normals remain possible while it
    // runs.
    if (t_.lockTimer == 0 && CardsAndSpecials(t_.IsOnGround())) return;
    Normals();
}

bool InputStep::MovementCancels(bool jumpWindow) {
    const CommandFlags ordered = t_.commandFlags;
    // A command value from 700 to 799 is taken whole as an action id, not as flags. It is tested
    // before the floor, so it works on the ground and in the air.
    if (ordered >= 700 && ordered <= 799) {
        t_.SetAction(static_cast<std::int16_t>(ordered));
        t_.FlushInputHistory();
        return true;
    }
    if (IsOnFloorAt(t_.x, t_.y) && !t_.noFloor) {
        // The jump cancel needs both the second window and a cancel level of at least 10, and goes
        // before the other ground moves.
        if (jumpWindow && cancelLevel_ >= 10 && t_.TryJumpCancel()) return true;
        if (t_.TryGuardCancel() || t_.TryHighJump(cancelLevel_, jumpWindow)) return true;
        return tables_.dashChecksWall ? t_.TryDashWithWallCheck(cancelLevel_, jumpWindow)
                                      : t_.TryDash(cancelLevel_, jumpWindow);
    }
    const std::int32_t moves = MaxAirMoves();
    // The chain stops at the first move that starts, so the order is the priority.
    return t_.TryAirGuardCancel() || t_.TryAirDashForward(cancelLevel_, jumpWindow, moves, 2) ||
           t_.TryAirDashBack(cancelLevel_, jumpWindow, moves, 2) ||
           t_.TryFlight(cancelLevel_, jumpWindow, moves);
}

bool InputStep::CardsAndSpecials(bool ground) {
    if (CardTriggers() && t_.CanUseCard(0) && !t_.cardDashFlag) {
        if (ground && t_.TryUseCommonCard(cancelLevel_)) return true;
        if (UseSkillCard(ground) || UseSpellCard(ground)) return true;
    }
    // Reached also when a card was pressed but could not be used, so the same frame may still
    // start a special.
    return t_.CanStartSkill() && Specials(ground);
}

bool InputStep::UseSkillCard(bool ground) {
    const std::uint16_t card = FrontCard();
    if (card < 100 || card > 199 || cancelLevel_ > 50 || !t_.CanCancel()) return false;
    // Only a refusal by `allowed` moves on to another row of the same card; a missing action, a
    // missing level or a spent air skill ends the search.
    for (const SkillCardRow& entry : tables_.skillCards) {
        if (entry.card != card) continue;
        const std::int16_t id = ground ? entry.ground : entry.air;
        if (id == kNoAction || !HasAction(id)) return false;
        if (!ground && entry.airNeedsLevel && SkillLevel(card) == 0) return false;
        if (entry.spendsAirSkill && airSkillSpent_) return false;
        // A card may choose between rows by the fighter's state: the next row of it is tried.
        if (entry.allowed && !entry.allowed(t_)) continue;
        // Cards run through the slots in turn: with five slots, card 107 gives 7 % 5, slot 2.
        const int slot = (card - 100) % tables_.skillSlotCount;
        if (!SlotOpen(slot)) return false;
        StartSkill(id, slot, true, entry.spendsAirSkill);
        return true;
    }
    return false;
}

bool InputStep::UseSpellCard(bool ground) {
    const std::uint16_t card = FrontCard();
    // A stick held to either side keeps the spell card from being used.
    if (cancelLevel_ > 100 || card < 200 || card > 299 || t_.stickX != 0 || !t_.CanCancel()) {
        return false;
    }
    if (ground) t_.FlushInputHistory();
    // With airSpellCardEndsStep set, an air spell card that has no row or no action still reports
    // success, so neither specials nor normals are tried this frame.
    const bool endsStep = !ground && tables_.airSpellCardEndsStep;
    for (const SpellCardRow& entry : tables_.spellCards) {
        if (entry.card != card) continue;
        const std::int16_t id = ground ? entry.ground : entry.air;
        if (id == kNoAction || !HasAction(id)) return endsStep;
        if (entry.allowed && !entry.allowed(t_)) return false;
        t_.StartSpellCardAction(id, cancelLevel_);
        // The part is changed only if the current action is now the spell's id; otherwise GotoPart
        // would move some other action.
        if (!ground && entry.airPart != 0 && t_.action == id) t_.GotoPart(entry.airPart);
        return true;
    }
    return endsStep;
}

// The row's own condition and its card needs are tested first, then the action must exist. The
// level test reads `levelOf`, which may be another id than the action started; Chain can stand in
// for that test.
bool InputStep::RowAllows(const SpecialRow& row, int slot) const {
    if (row.when && !row.when(t_)) return false;
    switch (row.needs) {
        case SpecialNeeds::kNothing:
            break;
        case SpecialNeeds::kCard:
            if (SkillLevel(row.card) == 0) return false;
            break;
        case SpecialNeeds::kNeither:
            if (SkillLevel(row.card) != 0 || SkillLevel(row.other) != 0) return false;
            break;
        case SpecialNeeds::kAirSkill:
            if (airSkillSpent_ || SkillLevel(row.card) == 0) return false;
            break;
        case SpecialNeeds::kCardTwice:
            if (SkillLevel(row.card) < 2) return false;
            break;
    }
    return HasAction(row.action) && (Level(row.levelOf) || Chain(slot));
}

bool InputStep::Specials(bool ground) {
    for (const SpecialCommand& special : tables_.specials) {
        if (!(t_.commandFlags & special.command) || !SlotOpen(special.slot)) continue;
        // Rows are tried in order and the first that passes starts; if none does, the next
        // matching command gets its turn.
        for (const SpecialRow& row : ground ? special.ground : special.air) {
            if (row.action == kNoAction || !RowAllows(row, special.slot)) continue;
            StartSkill(row.action, special.slot, false, false);
            // Set here because StartSkill spends the air skill only for cards.
            if (row.needs == SpecialNeeds::kAirSkill) airSkillSpent_ = 1;
            return true;
        }
    }
    return false;
}

void InputStep::StartSkill(std::int16_t id, int slot, bool fromCard, bool spendAirSkill) {
    // Only the first use of a slot raises the repeat count; while the flag stays set, further uses
    // leave it alone.
    if (t_.skillSlotFlags[slot] == 0) {
        ++t_.skillRepeatCount;
        t_.skillSlotFlags[slot] = 1;
    }
    t_.ApplySkillCardWeather();
    if (fromCard) {
        if (spendAirSkill) airSkillSpent_ = 1;
        // A five-slot fighter's cards level slot + 5 x variant.
        if (tables_.skillSlotCount == 5) {
            t_.UseSkillCardFiveSlots();
        } else {
            t_.UseSkillCard();
        }
    }
    t_.StartSkillAction(id, cancelLevel_);
}

bool InputStep::StartNormal(const NormalRow& row) {
    const bool variant = row.variant != kNoAction && tables_.variantsOn && tables_.variantsOn(t_) &&
                         HasAction(row.variant);
    t_.rotationZ = 0.0f;
    // With kAfter the base action is entered first and the variant then replaces it, so the base's
    // set-up has already run; otherwise the variant is entered alone.
    if (!variant || row.variantStart == VariantStart::kAfter) t_.SetAction(row.action);
    if (variant) t_.SetAction(row.variant);
    // Buffered presses are dropped so that the press that started this attack does not start
    // another.
    t_.ClearBufferedInput();
    return true;
}

bool InputStep::Normals() {
    const bool air = !t_.IsOnGround();
    // With several buttons triggered, A is tried before B and B before C; a button without a
    // fitting row passes the turn on.
    for (int button : {kButtonA, kButtonB, kButtonC}) {
        if (!Triggers(button)) continue;
        for (const NormalRow& row : tables_.normals) {
            if (row.button != button || row.air != air) continue;
            // `when` is called without a null test, so every normal row must supply one.
            if (row.when(t_) && LevelAllows(row)) return StartNormal(row);
        }
    }
    return false;
}

}  // namespace

void RunInputStep(CharacterEx& t, const InputTables& tables, std::uint8_t& airSkillSpent) {
    InputStep(t, tables, airSkillSpent).Run();
}

// Ids named by several rows appear once and in ascending order, and kNoAction is left out.
std::vector<std::int16_t> InputTableActions(const InputTables& tables) {
    std::vector<std::int16_t> actions;
    const auto add = [&actions](std::int16_t action) {
        if (action != kNoAction) actions.push_back(action);
    };
    for (const SkillCardRow& row : tables.skillCards) {
        add(row.ground);
        add(row.air);
    }
    for (const SpellCardRow& row : tables.spellCards) {
        add(row.ground);
        add(row.air);
    }
    for (const SpecialCommand& command : tables.specials) {
        for (const SpecialRow& row : command.ground) add(row.action);
        for (const SpecialRow& row : command.air) add(row.action);
    }
    for (const NormalRow& row : tables.normals) {
        add(row.action);
        add(row.variant);
    }
    std::ranges::sort(actions);
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    actions.erase(std::unique(actions.begin(), actions.end()), actions.end());
    return actions;
}

}  // namespace fighter_kit
