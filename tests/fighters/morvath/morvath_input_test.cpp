// Morvath's input mapping as tables: stick, button, spirit, where the fighter is and what it
// is doing give the normal attack the step starts; motion commands and held skill variants
// give the skill of each of the five slots; skill cards level the five-slot layout.
#include "battle/character/input_history.h"
#include "fighters/morvath/morvath_fixture.h"

namespace {
namespace morvath_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

class MorvathInput : public MorvathFixture {};

TEST_F(MorvathInput, NormalRowsStartTheirAttack) {
    const NormalInputCase cases[] = {
        // name, button, from, frame, air, stick x, stick y, distance, contact, spirit, want
        {"near A", kA, 0, 0, false, 0, 0, 100.0f, 0, -1, 300},
        {"exactly 120 is near", kA, 0, 0, false, 0, 0, 120.0f, 0, -1, 300},
        {"far A", kA, 0, 0, false, 0, 0, 121.0f, 0, -1, 301},
        {"down A", kA, 0, 0, false, 0, 1, 100.0f, 0, -1, 303},
        {"down-forward A", kA, 0, 0, false, 1, 1, 100.0f, 0, -1, 304},
        {"forward A", kA, 0, 0, false, 1, 0, 100.0f, 0, -1, 302},
        {"back A", kA, 0, 0, false, -1, 0, 100.0f, 0, -1, 330},
        {"back A with the stick up is the near A", kA, 0, 0, false, -1, -1, 100.0f, 0, -1, 300},
        {"dash A", kA, kDash, 0, false, 1, 0, 300.0f, 0, -1, 305},
        {"air A", kA, kFall, 0, true, 0, 0, 300.0f, 0, -1, 306},
        {"air forward A", kA, kFall, 0, true, 1, 0, 300.0f, 0, -1, 307},
        {"air down A", kA, kFall, 0, true, 0, 1, 300.0f, 0, -1, 308},
        {"air down-forward is the down A", kA, kFall, 0, true, 1, 1, 300.0f, 0, -1, 308},
        {"air up A", kA, kFall, 0, true, 0, -1, 300.0f, 0, -1, 309},
        {"air up-forward is the air A", kA, kFall, 0, true, 1, -1, 300.0f, 0, -1, 306},
        // The string needs contact and no level.
        {"string 300 to 320", kA, 300, 3, false, 0, 0, 100.0f, 1, -1, 320},
        {"string 320 to 321", kA, 320, 5, false, 0, 0, 100.0f, 1, -1, 321},
        {"no string after a miss", kA, 300, 3, false, 0, 0, 100.0f, 0, -1, kNone},
        {"no string after a clash", kA, 300, 3, false, 0, 0, 100.0f, 3, -1, kNone},
        // B and C fire with 200 spirit; the dash ones need neither level nor spirit.
        {"B", kB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"B without spirit", kB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"forward B", kB, 0, 0, false, 1, 0, 300.0f, 0, 200, 401},
        {"down B", kB, 0, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"back B", kB, 0, 0, false, -1, 0, 300.0f, 0, 200, 407},
        {"dash B without spirit", kB, kDash, 0, false, 1, 0, 300.0f, 0, 0, 408},
        {"air B", kB, kFall, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air down B", kB, kFall, 0, true, 0, 1, 300.0f, 0, 200, 406},
        {"air back B", kB, kFall, 0, true, -1, 0, 300.0f, 0, 200, 409},
        {"air forward B is the air B", kB, kFall, 0, true, 1, 0, 300.0f, 0, 200, 404},
        {"C", kC, 0, 0, false, 0, 0, 300.0f, 0, 200, 410},
        {"forward C", kC, 0, 0, false, 1, 0, 300.0f, 0, 200, 411},
        {"forward C without spirit", kC, 0, 0, false, 1, 0, 300.0f, 0, 150, kNone},
        {"down C", kC, 0, 0, false, 0, 1, 300.0f, 0, 200, 412},
        {"dash C without spirit", kC, kDash, 0, false, 1, 0, 300.0f, 0, 0, 418},
        {"air C", kC, kFall, 0, true, 0, 0, 300.0f, 0, 200, 414},
        {"air forward C", kC, kFall, 0, true, 1, 0, 300.0f, 0, 200, 415},
        {"air down-forward C is the down C", kC, kFall, 0, true, 1, 1, 300.0f, 0, 200, 416},
        // A B or C out of a connected A (their level reaches its cancel level).
        {"B out of a connected A", kB, 300, 3, false, 0, 0, 100.0f, 1, 200, 400},
        {"B out of a missed A", kB, 300, 3, false, 0, 0, 100.0f, 0, 200, kNone},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// A motion command with its button, the skill levels held (card index, level), where the
// fighter is, and the skill that starts.
struct SkillCase {
    const char* name;
    CommandFlags command;
    int heldIndex;  // -1: only the first variants
    int heldLevel;
    bool air;
    int want;
};

TEST_F(MorvathInput, SkillCommandsStartTheHighestVariantHeld) {
    const CommandFlags k236B = CommandFlag(Motion::k236, 2);
    const CommandFlags k236C = CommandFlag(Motion::k236, 3);
    const CommandFlags k421B = CommandFlag(Motion::k421, 2);
    const CommandFlags k421C = CommandFlag(Motion::k421, 3);
    const SkillCase cases[] = {
        {"236B", k236B, -1, 0, false, 500},
        {"236C", k236C, -1, 0, false, 501},
        {"air 236B", k236B, -1, 0, true, 502},
        {"air 236C", k236C, -1, 0, true, 503},
        // Variant 2 of slot 0 has no air form, and it takes the variant 0's air form away.
        {"air 236B with variant 2 held starts nothing", k236B, 10, 1, true, kFall},
        {"air 236C with variant 2 held starts nothing", k236C, 10, 1, true, kFall},
        // Slot 4's 421 with no card held: the row of columns.
        {"421B", k421B, -1, 0, false, 580},
        {"421C", k421C, -1, 0, false, 581},
    };
    for (const SkillCase& c : cases) {
        Reset();
        if (c.heldIndex >= 0) {
            fighter->skillLevels[c.heldIndex % 5] = kSkillNotHeld;
            fighter->skillLevels[c.heldIndex] = static_cast<std::uint8_t>(c.heldLevel);
            fighter->RefreshEffectiveSkillLevels();
        }
        if (c.air) {
            fighter->y = 200.0f;
            fighter->SetAction(kFall);
        }
        fighter->commandFlags = c.command;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.name;
    }
}

TEST_F(MorvathInput, SkillsNeedTwoHundredSpiritAndFollowSkillsOnlyByLevel) {
    fighter->spirit = 199;
    fighter->commandFlags = CommandFlag(Motion::k236, 2);
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 0);

    // A skill that made contact does not cancel into another (its level is the cancel's)
    // outside the chain weather.
    Reset();
    fighter->SetAction(500);
    fighter->SetFrame(8);
    fighter->hitResult = 1;
    for (std::uint8_t& used : fighter->skillSlotFlags) used = 1;  // as every frame sets them
    fighter->commandFlags = CommandFlag(Motion::k236, 3);
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 500);
}

TEST_F(MorvathInput, TheFifthSlotsFirstVariantIsHeldFromTheRoundStart) {
    EXPECT_EQ(fighter->skillLevels[4], 0);
    EXPECT_EQ(fighter->skillLevels[9], kSkillNotHeld);
    EXPECT_EQ(fighter->skillLevels[14], kSkillNotHeld);
    fighter->maxSkillLevels = 1;
    fighter->RefreshEffectiveSkillLevels();
    EXPECT_EQ(fighter->effectiveSkillLevels[4], 4);
    EXPECT_EQ(fighter->effectiveSkillLevels[9], 0);
}

TEST_F(MorvathInput, ASkillCardWithTheStickHeldOnlyRaisesItsSlotsLevel) {
    struct Case {
        std::uint16_t card;
        int stickX;
        int levelIndex;
        int wantAction;
    };
    // Card 105 is slot 0 variant 1 (index 5); card 109 slot 4 variant 1 (index 9).
    const Case cases[] = {
        {105, 1, 5, 690}, {109, 1, 9, 690}, {100, 0, 0, 500}, {110, 0, 10, 510}, {105, 0, 5, 505}};
    for (const Case& c : cases) {
        Reset();
        fighter->hand.clear();
        fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 1;
        fighter->stickX = c.stickX;
        fighter->heldCounts[kButtonCard] = 1;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.wantAction) << "card " << c.card;
        EXPECT_EQ(fighter->skillLevels[c.levelIndex], 1) << "card " << c.card;
        EXPECT_EQ(fighter->hand.size(), 0u) << "card " << c.card;
    }
}

}  // namespace morvath_input_test_local
}  // namespace
