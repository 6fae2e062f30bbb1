// The orb of 619 (object 869): the core with its thin beam and two rings, the full beam as
// the spell fires, and the fade of every part once the spell is over or cut short.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace qolbey_orb_test_local {

using namespace qolbey;

constexpr int kFullBeam = 5;
constexpr int kFlash = 6;
constexpr int kLaunchedOrb = 7;
constexpr int kRing = 9;
constexpr int kBeam = 10;
constexpr int kCore = 11;

class QolbeyOrb : public QolbeyFixture {
  protected:
    std::size_t Count(int part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectOrb)) n += o->part == part;
        return n;
    }
    CharacterObject* First(int part) {
        for (CharacterObject* o : Objects(*fighter, kObjectOrb)) {
            if (o->part == part) return o;
        }
        return nullptr;
    }
    // The opponent just beyond the thin beam's reach.
    void Start() {
        opponent->x = 1270.0f;
        fighter->hand.assign(2, {219, 1, {}});
        fighter->handCount = 2;
        fighter->StartSpellCardAction(kSpellOrb, 0);
    }
    int RunUntilPart(int part) {
        return RunUntil([&] { return fighter->action != kSpellOrb || fighter->part == part; }, 400);
    }
};

TEST_F(QolbeyOrb, TheOrbGrowsItsBeamFiresTheFullBeamAndEverythingFadesAfterTheSpell) {
    StartTrace();
    Start();
    RunUntilPart(1);
    ASSERT_EQ(fighter->action, kSpellOrb);
    EXPECT_EQ(Count(kCore), 1u);
    EXPECT_EQ(Count(kBeam), 1u);
    EXPECT_EQ(Count(kRing), 2u);
    EXPECT_FLOAT_EQ(First(kCore)->params[0], 0.0f);
    EXPECT_FLOAT_EQ(First(kCore)->params[1], 0.0f);
    EXPECT_FLOAT_EQ(First(kCore)->x, fighter->x + 100.0f);

    RunUntilPart(4);
    ASSERT_EQ(fighter->part, 4);
    RunFrame();
    EXPECT_EQ(Count(kCore), 0u) << "the core is launched";
    EXPECT_EQ(Count(kLaunchedOrb), 1u);
    ASSERT_EQ(Count(kFullBeam), 1u);
    EXPECT_EQ(First(kFullBeam)->hitsLeft, 1);
    EXPECT_FLOAT_EQ(First(kFullBeam)->scaleX, 4.0f);
    EXPECT_EQ(Count(kFlash), 1u);
    EXPECT_EQ(Objects(*fighter, kObjectSpellGlow).size(), 1u);

    RunUntilPart(5);
    RunFrame();
    EXPECT_EQ(First(kFullBeam)->hitsLeft, 0) << "past its firing part the beam stops hitting";
    RunWhileAction(kSpellOrb, 400);
    EXPECT_EQ(fighter->action, kStand);
    Run(120);
    EXPECT_TRUE(Objects(*fighter, kObjectOrb).empty()) << "no part of the orb stays";
    EXPECT_TRUE(Objects(*fighter, kObjectSpellGlow).empty());
}

TEST_F(QolbeyOrb, ASpellCutShortLetsTheGrowingBeamTheCoreAndTheRingsFade) {
    Start();
    // The objects stand still through the declaration's freeze, then the beam grows 20 frames.
    RunUntilPart(3);
    ASSERT_NE(First(kBeam), nullptr);
    ASSERT_EQ(First(kBeam)->hitsLeft, 1) << "armed once grown";
    fighter->SetAction(kStand);
    RunFrame();
    EXPECT_EQ(First(kBeam)->hitsLeft, 0);
    Run(60);
    EXPECT_TRUE(Objects(*fighter, kObjectOrb).empty());
}

}  // namespace qolbey_orb_test_local
}  // namespace
