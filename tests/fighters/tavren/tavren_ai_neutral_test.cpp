// The CPU's neutral rule lists: which press a seeded situation gives, and which draws it makes
// (conditions stop at the first that fails, so a draw happens only when those before it hold).
#include "fighters/tavren/tavren_ai_fixture.h"

namespace {
namespace tavren_ai_neutral_test_local {

using namespace cpu_input;
using tavren::ai::CpuFrame;
using tavren::ai::RunNeutral;
using tavren::ai::RunReactions;

constexpr int kA = 0, kB = 1, kC = 2;

// The first draws of the generator, each of random(1000), below (or at least) a bound.
struct Bound {
    std::uint32_t value;
    bool below;
};
Bound Below(std::uint32_t v) {
    return {v, true};
}
Bound AtLeast(std::uint32_t v) {
    return {v, false};
}

class TavrenAiNeutral : public TavrenAiFixture {
  protected:
    TavrenAiNeutral() {
        Timer() = 0;
        Plan() = 0;
    }
    // Seeds the generator so that its first draws of random(1000) meet the bounds.
    void SeedDraws(std::initializer_list<Bound> bounds) {
        const std::vector<Bound> wanted(bounds);
        SeedWhere([&wanted](PredictedDraws& d) {
            for (const Bound& b : wanted) {
                const std::uint32_t v = d.Int(1000);
                if (b.below != (v < b.value)) return false;
            }
            return true;
        });
    }
    CpuInput Run() {
        ClearInput();
        CpuFrame frame(*fighter);
        RunNeutral(frame);
        return Input();
    }
};

TEST_F(TavrenAiNeutral, BothGroundedNearAStrikesOrDashesIn) {
    Place(500.0f, 0.0f, 560.0f, 0.0f);
    SeedDraws({Below(75)});
    EXPECT_EQ(Run(), Button(kA));

    // Near, A missed, then 421B (spirit at most 800, no card 107).
    fighter->spirit = 800;
    SeedDraws({AtLeast(75), Below(10)});
    EXPECT_EQ(Run(), Command(Motion::k421, kB));

    // In dash-in range: plan 100 and a timer of random(20) + 10 from the next draw.
    Place(500.0f, 0.0f, 700.0f, 0.0f);
    SeedDraws({Below(75)});
    PredictedDraws draws;
    draws.Int(1000);
    const auto timer = static_cast<std::int16_t>(draws.Int(20) + 10);
    EXPECT_EQ(Run(), None()) << "the plan step writes the dash";
    EXPECT_EQ(Plan(), tavren::ai::kPlanDashIn);
    EXPECT_EQ(Timer(), timer);
}

TEST_F(TavrenAiNeutral, OneRuleFiresAndTheFollowingOnesAreNotTried) {
    // Grounded under an airborne opponent 200 away and 60 up: the dash-in draw fails, 421B
    // fails, then 6A. Nothing after it draws.
    Place(500.0f, 0.0f, 700.0f, 60.0f);
    SeedDraws({AtLeast(75), AtLeast(10), Below(20)});
    PredictedDraws before;
    EXPECT_EQ(Run(), Button(kA, 1));
    EXPECT_EQ(DrawsSince(before), 3);
}

TEST_F(TavrenAiNeutral, TheLastGroundRulesAreTriedInTurn) {
    // Far on the ground: the always-drawn dash-in roll, two dive rolls, then with spirit at
    // least this frame's spirit draw: 2B, B and C, each tried when the one before fails.
    Place(400.0f, 0.0f, 800.0f, 0.0f);
    SpiritDraw() = 0;
    SeedDraws({AtLeast(0), AtLeast(11), AtLeast(11), AtLeast(6), AtLeast(11), Below(6)});
    PredictedDraws before;
    EXPECT_EQ(Run(), Button(kC));
    EXPECT_EQ(DrawsSince(before), 6);

    // With less spirit than the draw the list ends after the dives.
    SpiritDraw() = 1001;
    SeedDraws({AtLeast(0), AtLeast(11), AtLeast(11)});
    PredictedDraws spent;
    EXPECT_EQ(Run(), None());
    EXPECT_EQ(DrawsSince(spent), 3);
}

TEST_F(TavrenAiNeutral, AnAirborneFighterDivesAtAGroundedOpponent) {
    Place(500.0f, 200.0f, 800.0f, 0.0f);
    SeedDraws({Below(6)});
    EXPECT_EQ(Run(), Command(Motion::k214, kB));
    SeedDraws({AtLeast(6), Below(6)});
    EXPECT_EQ(Run(), Command(Motion::k214, kC));
}

struct DrawCase {
    const char* name;
    float fighterY;
    float opponentX;
    float opponentY;
    std::uint16_t card;  // 0: none in hand
    std::int16_t spirit;
    int draws;
};

TEST_F(TavrenAiNeutral, DrawsHappenOnlyWhereTheConditionsBeforeThemHold) {
    // Every draw is at least 125, so every rule with a draw fails after drawing: only the
    // count of draws is checked.
    const DrawCase cases[] = {
        // Both airborne, 300 apart: no card, so rules 1-3 draw nothing; 421B and 421C draw;
        // the reach rules fail on distance; of the ranged rules only the C draws.
        {"both airborne, no card", 200.0f, 800.0f, 200.0f, 0, 500, 3},
        // A card in hand: rules 1 and 2 draw too (rule 3 needs more than 320).
        {"both airborne, a card", 200.0f, 800.0f, 200.0f, 205, 500, 5},
        // Both grounded 100 apart: the dash-in roll is always drawn, the card rules draw
        // nothing without a card, the five mid-range rules draw, and the spirit draw above
        // the spirit ends the list.
        {"both grounded, mid range", 0.0f, 600.0f, 0.0f, 0, 1000, 6},
    };
    for (const DrawCase& c : cases) {
        Place(500.0f, c.fighterY, c.opponentX, c.opponentY);
        fighter->spirit = c.spirit;
        fighter->hand.clear();
        if (c.card != 0) GiveCard(c.card);
        SpiritDraw() = 1001;
        SeedDraws({AtLeast(125), AtLeast(125), AtLeast(125), AtLeast(125), AtLeast(125),
                   AtLeast(125), AtLeast(125)});
        PredictedDraws before;
        Run();
        EXPECT_EQ(DrawsSince(before), c.draws) << c.name;
    }
}

TEST_F(TavrenAiNeutral, NoDecisionAgainstADownedOrBehindOpponentOrDuringAPlan) {
    Place(500.0f, 0.0f, 560.0f, 0.0f);
    SeedDraws({Below(75)});
    opponent->action = 100;  // knocked down
    SpareRoll() = 0;
    PredictedDraws downed;
    const auto idle = static_cast<std::int16_t>(downed.Int(100));
    EXPECT_EQ(Run(), None());
    EXPECT_EQ(SpareRoll(), idle) << "the idle roll is still drawn";
    EXPECT_EQ(DrawsSince(downed), 0);

    opponent->action = 0;
    fighter->facing = -1;
    SpareRoll() = 1;
    PredictedDraws behind;
    EXPECT_EQ(Run(), None());
    EXPECT_EQ(DrawsSince(behind), 0);

    fighter->facing = 1;
    Plan() = 1;
    SpareRoll() = 0;
    PredictedDraws planned;
    EXPECT_EQ(Run(), None());
    EXPECT_EQ(SpareRoll(), 0);
    EXPECT_EQ(DrawsSince(planned), 0);
}

TEST_F(TavrenAiNeutral, ANeutralPressOverwritesTheFollowUpOfTheSameFrame) {
    // 321 with r 60 presses 6A; the near A of neutral then writes the stick at rest.
    Place(500.0f, 0.0f, 560.0f, 0.0f);
    fighter->SetAction(321);
    fighter->hitResult = 2;
    Roll() = 60;
    SeedDraws({Below(75)});
    ClearInput();
    CpuFrame frame(*fighter);
    RunReactions(frame);
    EXPECT_EQ(Input(), Button(kA, 1));
    RunNeutral(frame);
    EXPECT_EQ(Input(), Button(kA));
}

}  // namespace tavren_ai_neutral_test_local
}  // namespace
