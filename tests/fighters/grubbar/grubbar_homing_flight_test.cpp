// Grubbar's homing flight 217 on the kit's eight-part flight: every frame its target is the
// heading to a point 100 above the opponent, and the heading turns toward it, the short way
// round, by 4 degrees a frame under the clear weather and 2 under any other (which also holds
// the spirit's recovery off for 60 frames); letting go of D ends it only after 20 frames of
// flight, running out of spirit at once.
#include <cmath>
#include <cstdint>

#include "effects/weather_globals.h"
#include "engine/core/cos_table.h"
#include "grubbar_fixture.h"

namespace {
namespace grubbar_homing_flight_test_local {

constexpr std::int16_t kHomingFlight = 217;
constexpr std::int32_t kClearWeather = 0;
constexpr std::int32_t kCloudyWeather = 5;

// Into -180..180 as the flight measures a turn (exactly 180 either way stays as it is).
float Wrapped(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

class GrubbarHomingFlight : public GrubbarFixture {
  protected:
    // The boss at (480, 300) facing right with `heading`, the opponent at (ox, oy), D held;
    // runs until the flight has left its starting part.
    void StartFlight(float ox, float oy, std::int32_t weather, float heading) {
        Reset();
        fighter->y = 300.0f;
        fighter->spirit = 1000;
        opponent->x = ox;
        opponent->y = oy;
        GetWeatherGlobals().ActiveWeather = weather;  // the status step reads it every frame
        fighter->weather = weather;
        fighter->SetAction(kHomingFlight);
        fighter->flightAngle() = heading;
        ASSERT_GT(RunUntil(
                      [&] {
                          fighter->heldCounts[kButtonD] = 1;
                          return fighter->part >= 1;
                      },
                      30),
                  0);
    }
    void FlyFrame() {
        fighter->heldCounts[kButtonD] = 1;
        RunFrame();
    }
    // The heading to 100 above the opponent along the facing, in whole degrees.
    float AimAtOpponent() const {
        return static_cast<float>(static_cast<std::int16_t>(Atan2Deg(
            opponent->y + 100.0f - fighter->y, fighter->facing * (opponent->x - fighter->x))));
    }
};

// Each frame the heading turns by the weather's step toward where the opponent is now, the
// short way round, until it holds its aim: with the opponent ahead and above, exactly
// behind (the aim 180 degrees away: it still turns), across the wrap at 180 degrees, and
// with a stick held elsewhere (the flight's stick aim comes before the homing, which wins).
TEST_F(GrubbarHomingFlight, EveryFrameItTurnsTowardTheOpponentByItsWeathersStep) {
    struct Case {
        const char* name;
        std::int32_t weather;
        float heading;
        float ox;
        float oy;
        float step;
        int frames;      // enough the short way round, too few the long way
        int stickX = 0;  // a stick held all along, which the homing overrides
        int stickY = 0;
    };
    const Case cases[] = {
        {"ahead and above", kClearWeather, 0.0f, 1200.0f, 700.0f, 4.0f, 20},
        {"ahead and above, cloudy", kCloudyWeather, 0.0f, 1200.0f, 700.0f, 2.0f, 40},
        {"exactly behind", kClearWeather, 0.0f, 80.0f, 200.0f, 4.0f, 60},
        {"across the wrap", kClearWeather, 170.0f, 80.0f, 130.0f, 4.0f, 10},
        {"stick held back and down", kClearWeather, 0.0f, 1200.0f, 700.0f, 4.0f, 20, -1, 1},
        {"stick held up", kClearWeather, 0.0f, 1200.0f, 300.0f, 4.0f, 20, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFlight(c.ox, c.oy, c.weather, c.heading);
        bool held = false;
        for (int i = 0; i < c.frames && !held; ++i) {
            const float aim = AimAtOpponent();
            const float before = fighter->flightAngle();
            const float toTurn = Wrapped(aim - std::trunc(before));
            fighter->stickX = c.stickX;
            fighter->stickY = c.stickY;
            FlyFrame();
            ASSERT_EQ(fighter->action, kHomingFlight);
            ASSERT_LE(fighter->part, 8) << "still flying";
            EXPECT_EQ(fighter->actionCounters[1], static_cast<std::int16_t>(aim)) << "target";
            const float turned = Wrapped(fighter->flightAngle() - before);
            EXPECT_FLOAT_EQ(turned, toTurn > 0.0f ? c.step : (toTurn < 0.0f ? -c.step : 0.0f))
                << "frame " << i << " aim " << aim << " from " << before;
            held = std::fabs(Wrapped(aim - fighter->flightAngle())) <= c.step;
        }
        EXPECT_TRUE(held) << "it reached its aim";
        // Set this frame and counted down once since.
        if (c.weather == kClearWeather) {
            EXPECT_LE(fighter->spiritDelay, 1);
        } else {
            EXPECT_EQ(fighter->spiritDelay, 59);
        }
    }
}

// Letting go of D ends the flight only once it has flown 20 frames; at 0 spirit it ends at
// once.
TEST_F(GrubbarHomingFlight, LettingGoOfDEndsItAfterTwentyFramesAndNoSpiritAtOnce) {
    StartFlight(1200.0f, 300.0f, kClearWeather, 0.0f);
    int flown = 0;
    while (fighter->part >= 1 && fighter->part <= 8 && flown < 60) {
        fighter->heldCounts[kButtonD] = 0;
        RunFrame();
        ++flown;
    }
    EXPECT_EQ(flown, 20);
    EXPECT_EQ(fighter->action, kHomingFlight);
    EXPECT_GE(fighter->part, 9) << "in a closing part";

    StartFlight(1200.0f, 300.0f, kClearWeather, 0.0f);
    fighter->spirit = 1;
    FlyFrame();
    EXPECT_GE(fighter->part, 9);
}

}  // namespace grubbar_homing_flight_test_local
}  // namespace
