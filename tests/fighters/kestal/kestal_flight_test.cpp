// Kestal's flight 214: where its puff stands. Kestal's puff circles its feet along the line
// of flight, not a point 100 above them as the other fighters' puffs do.
#include <memory>

#include "effects/battle_effects.h"
#include "fighters/kestal/kestal_fixture.h"

namespace {
namespace kestal_flight_test_local {

constexpr std::int16_t kFlight = 214;
constexpr std::int32_t kEffectPuff = 125;

class KestalFlight : public KestalFixture {};

TEST_F(KestalFlight, ThePuffStandsAheadOnTheLineOfFlight) {
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    fighter->y = 300.0f;
    fighter->SetAction(kFlight);
    const EffectObject* puff = nullptr;
    for (int frame = 0; frame < 10 && !puff; ++frame) {
        RunFrame();
        for (const auto& e : GetBattleEffects()->live) {
            if (e->action == kEffectPuff) puff = &*e;
        }
    }
    ASSERT_NE(puff, nullptr);
    ASSERT_EQ(fighter->action, kFlight);
    // Level flight to the right: 100 ahead, at the height of the feet.
    EXPECT_FLOAT_EQ(fighter->flightAngle(), 0.0f);
    EXPECT_FLOAT_EQ(puff->y, fighter->y);
    EXPECT_NEAR(puff->x - fighter->x, 100.0f, 20.0f) << "the fighter flew on after the puff";
}

}  // namespace kestal_flight_test_local
}  // namespace
