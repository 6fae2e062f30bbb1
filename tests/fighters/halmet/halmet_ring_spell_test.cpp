// The ring spell 619 grows with the round's count of it: its two rings of pillars, their
// radii, how tall the pillars grow and how soon they strike again, up to the fourth.
#include <algorithm>

#include "fighters/halmet/halmet_fixture.h"

namespace {
namespace halmet_ring_spell_test_local {

constexpr std::int16_t kRingSpell = 619;
constexpr std::int16_t kInnerPillar = 2;
constexpr std::int16_t kOuterPillar = 4;

class HalmetRingSpell : public HalmetFixture {
  protected:
    std::vector<CharacterObject*> Pillars(std::int16_t part) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* o : Objects(*fighter, halmet::kObjectPillar)) {
            if (o->part == part) found.push_back(o);
        }
        return found;
    }
};

TEST_F(HalmetRingSpell, TheRingsGrowWithTheSpellsOfTheRound) {
    struct Case {
        std::int32_t before;
        std::int32_t after;
        std::size_t perRing;
        float radiusA;
        float radiusB;
        float tallest;
        int strikesAgain;
    };
    const Case cases[] = {
        {0, 1, 6, 100.0f, 150.0f, 2.25f, 26},  {1, 2, 8, 150.0f, 200.0f, 2.5f, 22},
        {2, 3, 10, 175.0f, 225.0f, 2.75f, 18}, {3, 4, 12, 200.0f, 250.0f, 3.0f, 14},
        {4, 4, 12, 200.0f, 250.0f, 3.0f, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Reset();
        opponent->x = 1200.0f;
        fighter->spell219UseCount = c.before;
        fighter->SetAction(kRingSpell);
        ASSERT_GT(RunUntil([&] { return fighter->part >= 1; }, 100), 0);
        EXPECT_EQ(fighter->spell219UseCount, c.after);
        const auto inner = Pillars(kInnerPillar);
        const auto outer = Pillars(kOuterPillar);
        ASSERT_EQ(inner.size(), c.perRing);
        ASSERT_EQ(outer.size(), c.perRing);
        for (CharacterObject* p : inner) EXPECT_FLOAT_EQ(p->params[1], c.radiusA);
        for (CharacterObject* p : outer) EXPECT_FLOAT_EQ(p->params[1], c.radiusB);

        // Settled, the pillars grow to their height and strike again the given frames after
        // each contact.
        CharacterObject* pillar = inner.front();
        RunUntil([&] { return pillar->hitsLeft > 0; }, 200);
        Run(70);
        EXPECT_NEAR(pillar->scaleY, c.tallest, 1e-4f);
        pillar->hitResult = 1;
        pillar->hitsLeft = 0;
        const int frames = RunUntil([&] { return pillar->hitResult == 0; }, 60);
        EXPECT_EQ(frames, c.strikesAgain);
        EXPECT_EQ(pillar->hitsLeft, 1);
    }
}

}  // namespace halmet_ring_spell_test_local
}  // namespace
