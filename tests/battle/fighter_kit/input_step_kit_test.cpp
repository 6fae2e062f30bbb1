// The framework's input step over a fighter's tables: normal attacks by button order and
// row order with their level tests, the once-per-air skill of a special row, and a skill
// slot the module closes (a cooldown) for cards and commands alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/input_step.h"
#include "battle/pattern/character_frame_data.h"
#include "support/fake_front_end.h"

namespace {

using namespace fighter_kit;

bool Always(const CharacterEx&) {
    return true;
}
bool StickDown(const CharacterEx& t) {
    return t.stickY > 0;
}

constexpr NormalRow kStepNormals[] = {
    {kButtonA, false, 303, StickDown, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Always, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Always, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Always, NormalLevelTest::kLevel},
};
constexpr SpecialCommand kStepSpecials[] = {
    {CommandFlag(Motion::k214, 2),
     0,
     {kNoSpecialRow, kNoSpecialRow, kNoSpecialRow},
     {{545, 545, SpecialNeeds::kAirSkill, 106, 0}, kNoSpecialRow, kNoSpecialRow}},
};
constexpr InputTables kStepTables = {{}, {}, kStepSpecials, kStepNormals};

// Slot 2 starts 540 by card 102 and by the 623 command, and is closed while `slotClosed`.
bool slotClosed = false;
bool SlotOpen(const CharacterEx&, int slot) {
    return slot != 2 || !slotClosed;
}
constexpr SkillCardRow kGateCards[] = {{102, 540, kNoAction, false}};
constexpr SpecialCommand kGateSpecials[] = {
    {CommandFlag(Motion::k623, 1),
     2,
     {{540, 540, SpecialNeeds::kNothing, 0, 0}, kNoSpecialRow, kNoSpecialRow},
     {kNoSpecialRow, kNoSpecialRow, kNoSpecialRow}},
};
constexpr InputTables kGateTables = {kGateCards, {}, kGateSpecials, {}, 4, &SlotOpen};

// Card 105 starts 527 in the air only once its skill is held; the 214 command starts 528 in
// the air only at level 2 of card 105.
constexpr SkillCardRow kLevelCards[] = {{105, 525, 527, false, true}};
constexpr SpecialCommand kLevelSpecials[] = {
    {CommandFlag(Motion::k214, 2),
     1,
     {kNoSpecialRow, kNoSpecialRow, kNoSpecialRow},
     {{528, 528, SpecialNeeds::kCardTwice, 105, 0}, kNoSpecialRow, kNoSpecialRow}},
};
constexpr InputTables kLevelTables = {kLevelCards, {}, kLevelSpecials, {}};

// While `variantsOn`, A starts 300 and then its variant 420 (both set-ups run), B starts 430
// in place of 400; card 215 starts 615 only while `cardAllowed`.
bool variantsOn = false;
bool cardAllowed = true;
bool VariantsOn(const CharacterEx&) {
    return variantsOn;
}
bool CardAllowed(const CharacterEx&) {
    return cardAllowed;
}
constexpr NormalRow kVariantNormals[] = {
    {kButtonA, false, 300, Always, NormalLevelTest::kLevel, 420, VariantStart::kAfter},
    {kButtonB, false, 400, Always, NormalLevelTest::kLevel, 430, VariantStart::kInstead},
};
constexpr SpellCardRow kVariantSpells[] = {{215, 615, kNoAction, 0, CardAllowed}};
constexpr InputTables kVariantTables = {.skillCards = {},
                                        .spellCards = kVariantSpells,
                                        .specials = {},
                                        .normals = kVariantNormals,
                                        .variantsOn = VariantsOn};

// Card 106 and the 214 command's first row start 545 only while `gateOpen`; the command
// falls through to 540 when it is shut.
bool gateOpen = true;
bool GateOpen(const CharacterEx&) {
    return gateOpen;
}
constexpr SkillCardRow kConditionCards[] = {{106, 545, kNoAction, false, false, GateOpen}};
constexpr SpecialCommand kConditionSpecials[] = {
    {CommandFlag(Motion::k214, 2),
     2,
     {{545, 545, SpecialNeeds::kNothing, 0, 0, GateOpen}, PlainRow(540), kNoSpecialRow},
     {kNoSpecialRow, kNoSpecialRow, kNoSpecialRow}},
};
constexpr InputTables kConditionTables = {kConditionCards, {}, kConditionSpecials, {}};

// Card 107 starts 566 on the ground and 569 in the air while `gateOpen`, else 568 on the
// ground and nothing in the air: the card's rows tried in turn.
constexpr SkillCardRow kChoiceCards[] = {{107, 566, 569, false, false, GateOpen},
                                         {107, 568, kNoAction, false}};
constexpr InputTables kChoiceTables = {kChoiceCards, {}, {}, {}};

class InputStepKitTest : public testing::Test {
  protected:
    InputStepKitTest() {
        // Every action cancellable at level 0, the normals and the air skill present.
        for (std::int32_t id : {303, 306, 400, 545, 540, 527, 528, 420, 430, 615, 566, 568, 569}) {
            pattern_.Add({id, 0, 1});
        }
        pattern_.SetFlags(0, frame_flag::kCancelWindow);
        pattern_.SetFlags(9, frame_flag::kCancelWindow);
        pattern_.Add({300, 0, 1});
        PlayerSettings two;
        two.side = 1;
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, &pattern_);
        other_ = std::make_unique<TestFighter>(two, &pattern_);
        for (TestFighter* f : {fighter_.get(), other_.get()}) f->ResetForRound();
        fighter_->SetOpponent(other_.get());
        other_->SetOpponent(fighter_.get());
        fighter_->SetAction(0);
    }
    void Press(int button) { fighter_->heldCounts[button] = 2; }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> fighter_;
    std::unique_ptr<TestFighter> other_;
    std::uint8_t airSkillSpent_ = 0;
};

TEST_F(InputStepKitTest, NormalsFollowTheButtonAndRowOrder) {
    Press(kButtonB);
    Press(kButtonA);
    fighter_->stickY = 1;
    RunInputStep(*fighter_, kStepTables, airSkillSpent_);
    EXPECT_EQ(fighter_->action, 303);  // A before B, the first row that holds

    fighter_->SetAction(0);
    fighter_->stickY = 0;
    RunInputStep(*fighter_, kStepTables, airSkillSpent_);
    EXPECT_EQ(fighter_->action, 300);
}

TEST_F(InputStepKitTest, TheAirSkillIsSpentUntilCleared) {
    fighter_->effectiveSkillLevels[6] = 1;  // card 106
    fighter_->y = 200.0f;
    fighter_->SetAction(9);
    fighter_->commandFlags = CommandFlag(Motion::k214, 2);
    RunInputStep(*fighter_, kStepTables, airSkillSpent_);
    EXPECT_EQ(fighter_->action, 545);
    EXPECT_EQ(airSkillSpent_, 1);

    fighter_->SetAction(9);
    RunInputStep(*fighter_, kStepTables, airSkillSpent_);
    EXPECT_EQ(fighter_->action, 9);
}

TEST_F(InputStepKitTest, AClosedSlotStartsNeitherByCardNorByCommand) {
    struct Case {
        bool closed;
        bool byCard;
        std::int16_t want;
    };
    const Case cases[] = {
        {true, true, 0}, {true, false, 0}, {false, true, 540}, {false, false, 540}};
    for (const Case& c : cases) {
        slotClosed = c.closed;
        fighter_->SetAction(0);
        fighter_->spirit = 1000;
        fighter_->hand.clear();
        fighter_->hand.push_back({102, 1, {}});
        fighter_->handCount = 1;
        fighter_->heldCounts[kButtonCard] = c.byCard ? 1 : 0;
        fighter_->commandFlags = c.byCard ? 0 : CommandFlag(Motion::k623, 1);
        RunInputStep(*fighter_, kGateTables, airSkillSpent_);
        EXPECT_EQ(fighter_->action, c.want) << "closed " << c.closed << " card " << c.byCard;
    }
    slotClosed = false;
}

TEST_F(InputStepKitTest, AirRowsThatNeedTheirSkillHeldWaitForItsLevel) {
    struct Case {
        const char* name;
        bool byCard;
        std::uint8_t level;
        std::int16_t want;
    };
    const Case cases[] = {
        {"card, skill not held", true, 0, 9},
        {"card, skill held", true, 1, 527},
        {"command at level 1", false, 1, 9},
        {"command at level 2", false, 2, 528},
    };
    for (const Case& c : cases) {
        fighter_->y = 200.0f;
        fighter_->SetAction(9);
        fighter_->spirit = 1000;
        fighter_->effectiveSkillLevels[5] = c.level;  // card 105
        fighter_->hand.clear();
        fighter_->hand.push_back({105, 1, {}});
        fighter_->handCount = 1;
        fighter_->heldCounts[kButtonCard] = c.byCard ? 1 : 0;
        fighter_->commandFlags = c.byCard ? 0 : CommandFlag(Motion::k214, 2);
        RunInputStep(*fighter_, kLevelTables, airSkillSpent_);
        EXPECT_EQ(fighter_->action, c.want) << c.name;
    }
}

TEST_F(InputStepKitTest, VariantsStartAfterOrInsteadOfTheirNormalAndCardsWaitForTheirCondition) {
    struct Case {
        const char* name;
        bool variants;
        int button;  // -1: the card button
        bool allowed;
        std::int16_t want;
        std::int16_t entered;  // a set-up that ran on the way (0: none but the last)
    };
    const Case cases[] = {
        {"A plain", false, kButtonA, true, 300, 0},
        {"A with its variant after", true, kButtonA, true, 420, 300},
        {"B plain", false, kButtonB, true, 400, 0},
        {"B with its variant instead", true, kButtonB, true, 430, 0},
        {"card allowed", false, -1, true, 615, 0},
        {"card refused", false, -1, false, 0, 0},
    };
    for (const Case& c : cases) {
        variantsOn = c.variants;
        cardAllowed = c.allowed;
        fighter_->SetAction(0);
        std::fill(std::begin(fighter_->heldCounts), std::end(fighter_->heldCounts), 0);
        fighter_->hand.assign(1, {215, 1, {}});
        fighter_->handCount = 1;
        if (c.button < 0) {
            fighter_->heldCounts[kButtonCard] = 1;
        } else {
            Press(c.button);
        }
        fighter_->entered.clear();
        RunInputStep(*fighter_, kVariantTables, airSkillSpent_);
        EXPECT_EQ(fighter_->action, c.want) << c.name;
        const auto& entered = fighter_->entered;
        if (c.entered != 0) {
            EXPECT_NE(std::find(entered.begin(), entered.end(), c.entered), entered.end())
                << c.name;
        }
    }
    variantsOn = false;
    cardAllowed = true;
}

// Card 109 of a five-slot fighter is slot 4, variant 1 (index 9): it starts 585 and levels
// that index, where the four-slot layout would level slot 1, variant 2 (index 9 as well) but
// leave slot 4's other variants held.
constexpr SkillCardRow kFiveSlotCards[] = {{109, 585, kNoAction, false}};
constexpr InputTables kFiveSlotTables = {kFiveSlotCards, {}, {}, {}, 5};

TEST_F(InputStepKitTest, AFiveSlotFighterLevelsTheCardsSlotAndVariantOfFive) {
    pattern_.Add({585, 0, 1});
    fighter_->SetAction(0);
    fighter_->spirit = 1000;
    fighter_->skillLevels[4] = 0;  // slot 4, variant 0 held at level 0
    fighter_->hand.clear();
    fighter_->hand.push_back({109, 1, {}});
    fighter_->handCount = 1;
    fighter_->heldCounts[kButtonCard] = 1;
    RunInputStep(*fighter_, kFiveSlotTables, airSkillSpent_);
    EXPECT_EQ(fighter_->action, 585);
    EXPECT_EQ(fighter_->skillLevels[9], 1);
    EXPECT_EQ(fighter_->skillLevels[4], kSkillNotHeld);  // the slot's other variant let go
    EXPECT_EQ(fighter_->skillLevels[14], kSkillNotHeld);
}

TEST_F(InputStepKitTest, RowsWithAConditionStartNothingWhileItFails) {
    struct Case {
        const char* name;
        bool open;
        bool byCard;
        std::int16_t want;
    };
    const Case cases[] = {
        {"card, gate open", true, true, 545},
        {"card, gate shut", false, true, 0},
        {"command, gate open", true, false, 545},
        {"command, gate shut: the next row", false, false, 540},
    };
    for (const Case& c : cases) {
        gateOpen = c.open;
        fighter_->SetAction(0);
        fighter_->spirit = 1000;
        fighter_->hand.assign(1, {106, 1, {}});
        fighter_->handCount = 1;
        fighter_->heldCounts[kButtonCard] = c.byCard ? 1 : 0;
        fighter_->commandFlags = c.byCard ? 0 : CommandFlag(Motion::k214, 2);
        RunInputStep(*fighter_, kConditionTables, airSkillSpent_);
        EXPECT_EQ(fighter_->action, c.want) << c.name;
    }
    gateOpen = true;
}

TEST_F(InputStepKitTest, ACardChoosesTheFirstOfItsRowsWhoseConditionHolds) {
    struct Case {
        bool open;
        bool air;
        std::int16_t want;
    };
    for (const Case& c : {Case{true, false, 566}, Case{false, false, 568}, Case{true, true, 569},
                          Case{false, true, 9}}) {
        gateOpen = c.open;
        fighter_->SetAction(c.air ? 9 : 0);
        fighter_->y = c.air ? 200.0f : 0.0f;
        fighter_->hand.assign(1, {107, 1, {}});
        fighter_->handCount = 1;
        fighter_->heldCounts[kButtonCard] = 1;
        RunInputStep(*fighter_, kChoiceTables, airSkillSpent_);
        EXPECT_EQ(fighter_->action, c.want) << c.open << " " << c.air;
    }
    gateOpen = true;
}

// The fighter's own step before the cards starts 696 while `ownStepStarts`; in the air, spell
// card 205 (no air row) ends the step before the A normal when the tables say so.
bool ownStepStarts = false;
bool OwnStep(CharacterEx& t) {
    if (!ownStepStarts) return false;
    t.SetAction(696);
    return true;
}
constexpr NormalRow kAirNormals[] = {{kButtonA, true, 306, Always, NormalLevelTest::kLevel}};
constexpr SpellCardRow kGroundOnlySpells[] = {{205, 605, kNoAction}};
constexpr InputTables kOwnStepTables = {.skillCards = {},
                                        .spellCards = kGroundOnlySpells,
                                        .specials = {},
                                        .normals = kAirNormals,
                                        .beforeCards = OwnStep,
                                        .airSpellCardEndsStep = true};
constexpr InputTables kAirSpellPassesTables = {
    .skillCards = {}, .spellCards = kGroundOnlySpells, .specials = {}, .normals = kAirNormals};

TEST_F(InputStepKitTest, TheOwnStepComesBeforeTheCardsAndAnAirSpellCardCanEndTheStep) {
    struct Case {
        const char* name;
        const InputTables* tables;
        bool ownStep;
        std::uint16_t card;
        std::int16_t want;
    };
    const Case cases[] = {
        {"own step first", &kOwnStepTables, true, 205, 696},
        {"air spell without an air row ends the step", &kOwnStepTables, false, 205, 9},
        {"a card that is no spell lets the normal start", &kOwnStepTables, false, 300, 306},
        {"without the rule the normal starts", &kAirSpellPassesTables, false, 205, 306},
    };
    pattern_.Add({696, 0, 1});
    for (const Case& c : cases) {
        ownStepStarts = c.ownStep;
        fighter_->SetAction(9);
        fighter_->y = 200.0f;
        std::fill(std::begin(fighter_->heldCounts), std::end(fighter_->heldCounts), 0);
        fighter_->hand.assign(1, {c.card, 1, {}});
        fighter_->handCount = 1;
        fighter_->heldCounts[kButtonCard] = 1;
        Press(kButtonA);
        RunInputStep(*fighter_, *c.tables, airSkillSpent_);
        EXPECT_EQ(fighter_->action, c.want) << c.name;
    }
    ownStepStarts = false;
}

// The actions of every table, variants and air rows included, each once in order; the rows
// with no action add none.
TEST(InputTableActionsTest, ListsEveryActionOfTheTablesOnce) {
    static constexpr SkillCardRow kCards[] = {{100, 500, 502, false}, {101, 520, kNoAction, false}};
    static constexpr SpellCardRow kSpells[] = {{200, 600, 650}, {201, 500, kNoAction}};
    const InputTables tables = {.skillCards = kCards,
                                .spellCards = kSpells,
                                .specials = kStepSpecials,
                                .normals = kVariantNormals};
    EXPECT_EQ(InputTableActions(tables),
              (std::vector<std::int16_t>{300, 400, 420, 430, 500, 502, 520, 545, 600, 650}));
    EXPECT_TRUE(InputTableActions({}).empty());
}

}  // namespace
