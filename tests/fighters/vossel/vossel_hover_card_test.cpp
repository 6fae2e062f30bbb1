// Vossel's hovering sun 613 (the sun 863 drifting out 105 units before the fighter, seven
// hits, ending at 180 frames or with another spell) and its frames of the system cards'
// actions: the push 696 out of a guard with its flame.
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_hover_card_test_local {

// Tests that start the spell or push through RunAction and check what it recorded, then follow the
// live sun through HoveringSun. That lookup searches afresh on each call and takes only an object
// in part 0, so null can also mean that the sun has moved on to another part.
class VosselHoverCard : public VosselFixture {
  protected:
    VosselObject* HoveringSun() {
        for (CharacterObject* o : Objects(*fighter, vossel::kObjectHoveringSun)) {
            if (o->part == 0) return static_cast<VosselObject*>(o);
        }
        return nullptr;
    }
};

TEST_F(VosselHoverCard, TheHoveringSunDriftsOutBeforeTheFighterAndStays) {
    fighter->hand = {{213, 1, {}}, {213, 1, {}}};
    fighter->handCount = 2;
    const ActionRun run = RunAction(613);
    const auto made = run.Only(vossel::kObjectHoveringSun);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made[0].params, (std::vector<float>{0.0f, 10.0f, 0.0f}));
    EXPECT_EQ(made[0].fighterPart, 2);
    // The fixture's fighter faces right, so plus 20 is forward here without multiplying by the
    // facing.
    EXPECT_FLOAT_EQ(made[0].x, made[0].fighterX + 20.0f);
    EXPECT_FLOAT_EQ(made[0].y, 136.0f);
    VosselObject* sun = HoveringSun();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->hitsLeft, 7);
    // Twenty steps from 10 down to 0.5 average 5.25 and sum to 105; forty frames outlast them at
    // one step a frame.
    for (int frame = 0; frame < 40; ++frame) RunFrame();
    ASSERT_TRUE(StillLive(sun, vossel::kObjectHoveringSun));
    // 10 + 9.5 + ... + 0.5: it stops 105 before the fighter, at chest height.
    EXPECT_FLOAT_EQ(sun->x, fighter->x + 105.0f);
    EXPECT_FLOAT_EQ(sun->y, fighter->y + 135.0f);
}

TEST_F(VosselHoverCard, TheHoveringSunEndsWithItsTimeOrAnotherSpell) {
    for (const bool anotherSpell : {false, true}) {
        SCOPED_TRACE(anotherSpell);
        Reset();
        const float params[] = {0.0f, 10.0f, 0.0f};
        // Made directly with the parameters 613 passes, so action 604 is the only difference
        // between the two cases.
        fighter->CreateObject(vossel::kObjectHoveringSun, 500.0f, 136.0f, 1, 1, params, 3);
        ASSERT_NE(HoveringSun(), nullptr);
        if (anotherSpell) fighter->SetAction(604);
        int armed = 0;
        // The limit turns a sun that never ends into a failed expectation below instead of an
        // endless loop.
        for (int frame = 0; frame < 400 && HoveringSun(); ++frame) {
            RunFrame();
            // Looked up again after the frame, which may have ended the sun; a sun without hits
            // left is not counted.
            if (VosselObject* sun = HoveringSun(); sun && sun->hitsLeft > 0) ++armed;
        }
        EXPECT_EQ(HoveringSun(), nullptr) << "it faded away";
        EXPECT_EQ(armed, anotherSpell ? 0 : 180);
    }
}

TEST_F(VosselHoverCard, ThePushLungesAtFrameFourWithAFlame) {
    // Started directly, so neither a guard nor card 13 is needed here.
    const ActionRun run = RunAction(696);
    const auto flames = run.Only(vossel::kObjectFlame);
    ASSERT_FALSE(flames.empty());
    EXPECT_EQ(flames[0].params, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(flames[0].fighterFrame, 4);
    EXPECT_EQ(run.ending, vossel::kStand);
    EXPECT_EQ(run.spent, 0);
}

}  // namespace vossel_hover_card_test_local
}  // namespace
