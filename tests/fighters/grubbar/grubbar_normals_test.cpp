// What Grubbar's B and C attacks fire, tapped and held: the volleys and their flashes, the
// bursts of 402, the streams of 410, 414 and 416; and that its bullets vanish the moment the
// boss is hit.
#include <algorithm>

#include "grubbar_fixture.h"

namespace {
namespace grubbar_normals_test_local {

constexpr std::int16_t kBullet = 800;
constexpr std::int16_t kOrbShot = 801;
constexpr float kFlashKind = 16.0f;

// The objects of `id` the run made, and how many of them were of `kind`.
int CountKind(const ActionRun& run, std::int16_t id, float kind) {
    const auto made = run.Only(id);
    return static_cast<int>(std::count_if(made.begin(), made.end(), [kind](const MadeObject& m) {
        return m.params.size() > 2 && m.params[2] == kind;
    }));
}

class GrubbarNormals : public GrubbarFixture {};

// Five bullets (each with its glow) and a flash a volley: three volleys tapped, four held;
// 200 spirit once and 10 gauge a volley.
TEST_F(GrubbarNormals, TheVolleysFireThreeTappedAndFourHeld) {
    struct Case {
        std::int16_t action;
        bool held;
        bool air;
        int volleys;
    };
    for (const Case& c : {Case{400, false, false, 3}, Case{400, true, false, 4},
                          Case{404, false, true, 3}, Case{406, true, true, 4}}) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " tapped"));
        Reset();
        const ActionRun run =
            RunAction(c.action, {.button = kButtonB, .held = c.held, .air = c.air});
        for (int volley = 0; volley < c.volleys; ++volley) {
            EXPECT_EQ(CountKind(run, kBullet, static_cast<float>(volley)), 5) << volley;
        }
        EXPECT_EQ(static_cast<int>(run.Only(kBullet).size()), 11 * c.volleys);
        EXPECT_EQ(CountKind(run, kBullet, kFlashKind), 1);
        EXPECT_EQ(CountKind(run, kBullet, kFlashKind + static_cast<float>(c.volleys - 1)), 1)
            << "the last volley's flash";
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 10 * c.volleys);
    }
}

// 402: four bursts of three wave bullets (each with its glow) and four debris.
TEST_F(GrubbarNormals, TheCrouchedBurstsAreFourOfSeven) {
    Reset();
    const ActionRun run = RunAction(402);
    EXPECT_EQ(run.Only(kBullet).size(), 40u);
    for (float n = 0.0f; n < 4.0f; n += 1.0f) {
        EXPECT_EQ(CountKind(run, kBullet, n + 12.0f), 3) << n;
        EXPECT_EQ(CountKind(run, kBullet, n + 4.0f), 4) << n;
    }
    EXPECT_EQ(run.spent, 200);
    EXPECT_EQ(run.gauge, 50);
}

// A homing bullet and its flash a shot: 6 tapped; held 9 standing and 11 in the air.
TEST_F(GrubbarNormals, TheStreamsFireSixTappedAndNineOrElevenHeld) {
    struct Case {
        std::int16_t action;
        bool held;
        bool air;
        int shots;
    };
    for (const Case& c : {Case{410, false, false, 6}, Case{410, true, false, 9},
                          Case{414, true, true, 11}, Case{416, true, true, 11}}) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " tapped"));
        Reset();
        const ActionRun run =
            RunAction(c.action, {.button = kButtonC, .held = c.held, .air = c.air});
        EXPECT_EQ(CountKind(run, kOrbShot, 1.0f), c.shots);
        EXPECT_EQ(CountKind(run, kOrbShot, 0.0f), c.shots);
        EXPECT_EQ(run.spent, 200);
    }
}

// Hit while its volley and stream fly, the boss loses every bullet at once.
TEST_F(GrubbarNormals, TheBulletsVanishWhenTheBossIsHit) {
    for (const std::int16_t action : {std::int16_t{400}, std::int16_t{410}}) {
        SCOPED_TRACE(action);
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(action);
        Run(40);
        const std::int16_t id = action == 400 ? kBullet : kOrbShot;
        const auto flying = [&] {
            const auto all = Objects(*fighter, id);
            return std::count_if(all.begin(), all.end(), [](CharacterObject* o) {
                return o->Param(2) >= 0.5f && o->Param(2) < 4.0f;  // the bullets themselves
            });
        };
        ASSERT_GT(flying(), 0);
        fighter->SetAction(50);
        Run(1);
        EXPECT_EQ(flying(), 0);
    }
}

}  // namespace grubbar_normals_test_local
}  // namespace
