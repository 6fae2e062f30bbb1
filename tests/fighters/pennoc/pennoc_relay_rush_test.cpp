// Pennoc's relays under the rush spell (859): a relay spins and hits again every fifth frame
// of contact while the spell holds its part 1, and falls away the frame it lets go; its
// damaging link ends on that frame.
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_relay_rush_test_local {

using namespace pennoc;

class PennocRelayRush : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
};

TEST_F(PennocRelayRush, RelaysSpinWhileTheRushHoldsAndFallAwayAfter) {
    fighter->SetAction(609);
    fighter->GotoPart(1);
    PennocObject* relay = Make(kObjectRelayLink, 600.0f, 200.0f, 0.0f, 0.0f, 1.0f);
    PennocObject* band = static_cast<PennocObject*>(
        relay->CreateChildObject(kObjectRelayLink, fighter->x, fighter->y + 100.0f, 1, kLayerFront,
                                 std::vector<float>{0.0f, 0.0f, 4.0f}.data(), 3));
    for (int i = 0; i < 8 && relay->part != 2; ++i) StepObjects();
    ASSERT_EQ(relay->part, 2) << "spinning";
    EXPECT_EQ(Units(kObjectRelayLink, 5).size(), 1u) << "its glow";
    relay->hitsLeft = 0;
    relay->hitResult = 1;
    int frames = 0;
    while (relay->hitResult != 0 && frames < 10) {
        StepObjects();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(relay->hitsLeft, 1);
    EXPECT_GT(band->scaleX, 0.0f) << "the band reaches its relay";

    fighter->GotoPart(2);
    StepObjects();
    EXPECT_EQ(relay->part, 3) << "falling away";
    EXPECT_TRUE(Units(kObjectRelayLink, 4).empty()) << "the band is gone";
}

}  // namespace pennoc_relay_rush_test_local
}  // namespace
