// The held forward and down-forward A: held past the decision frame they throw a ring of
// eight chips 817 far ahead; let go, they play the plain strike and stand. The chips fade
// out on their own.
#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

namespace {
namespace zandow_ring_test_local {

using namespace zandow;

class ZandowRing : public ZandowFixture {
  protected:
    // Plays the attack with A held or not; the chips seen at their largest count.
    std::size_t Play(std::int16_t action, bool held) {
        Reset();
        fighter->SetAction(action);
        std::size_t most = 0;
        for (int i = 0; i < 90 && fighter->action == action; ++i) {
            fighter->heldCounts[kZandowButtonA] = held ? 2 : 0;
            RunFrame();
            most = std::max(most, Objects(*fighter, kObjectDebris).size());
        }
        return most;
    }
};

TEST_F(ZandowRing, HeldStrikesThrowARingAndPlainOnesDoNot) {
    struct Case {
        std::int16_t action;
        bool held;
        std::size_t chips;
    };
    const Case cases[] = {{302, true, 8}, {302, false, 0}, {304, true, 8}, {304, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Play(c.action, c.held), c.chips) << c.action << " held " << c.held;
        EXPECT_NE(fighter->action, c.action) << "played out";
    }
}

TEST_F(ZandowRing, ChipsStartFarAheadAndFadeAway) {
    fighter->SetAction(302);
    std::vector<CharacterObject*> chips;
    for (int i = 0; i < 60 && chips.empty(); ++i) {
        fighter->heldCounts[kZandowButtonA] = 2;
        RunFrame();
        chips = Objects(*fighter, kObjectDebris);
    }
    ASSERT_EQ(chips.size(), 8u);
    for (const CharacterObject* chip : chips) {
        EXPECT_NEAR(chip->x, fighter->x + 228.0f, 40.0f);
        EXPECT_EQ(chip->part, 2);
    }
    int frames = 0;
    while (!Objects(*fighter, kObjectDebris).empty() && frames < 200) {
        RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 200) << "a chip never faded away";
}

}  // namespace zandow_ring_test_local
}  // namespace
