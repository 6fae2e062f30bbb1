// Vossel's skills by level: the orbiting suns' radius, parts and lifetime and the big sun
// from level 3; the cost of each skill; the sky beam's end and its ground flames' sparks.
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_test_local {

using vossel::kBeamIndex;
using vossel::kSunsIndex;
constexpr float kFloorMarkPart = 3.0f;
constexpr float kBigSunPart = 6.0f;

// The objects of `id` a run made in any part but `except` (the objects' own children are made
// in the same frame).
std::vector<MadeObject> MadeIn(const ActionRun& run, std::int16_t id, float except) {
    std::vector<MadeObject> found;
    for (const MadeObject& m : run.Only(id)) {
        if (m.params.size() >= 3 && m.params[2] != except) found.push_back(m);
    }
    return found;
}

constexpr float kGlowPart = 1.0f;
constexpr float kBeamEndParts[] = {4.0f, 6.0f};

class VosselSkills : public VosselFixture {};

TEST_F(VosselSkills, TheOrbitingSunsByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float radius;
        float part;
        float lifetime;
        bool bigSun;
    };
    const Case cases[] = {
        {500, 0, 120.0f, 4.0f, 40.0f, false},  {500, 2, 150.0f, 4.0f, 40.0f, false},
        {500, 3, 150.0f, 0.0f, 40.0f, true},   {500, 4, 180.0f, 0.0f, 40.0f, true},
        {501, 0, 180.0f, 0.0f, 240.0f, false}, {501, 3, 230.0f, 5.0f, 240.0f, true},
        {501, 4, 280.0f, 5.0f, 240.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        Reset();
        SetLevel(kSunsIndex, c.level);
        const ActionRun run = RunAction(c.action);
        const auto suns = MadeIn(run, vossel::kObjectSun, kGlowPart);
        ASSERT_EQ(suns.size(), c.bigSun ? 4u : 3u);
        // Two suns on either side at the orbit radius, 100 up; the floor mark under the fighter.
        const float x = suns[0].fighterX;
        EXPECT_FLOAT_EQ(suns[0].x, x + c.radius);
        EXPECT_FLOAT_EQ(suns[1].x, x - c.radius);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(suns[k].params,
                      (std::vector<float>{k == 0 ? 0.0f : 180.0f, c.radius, c.part, c.lifetime}));
        }
        EXPECT_EQ(suns[2].params[2], kFloorMarkPart);
        if (c.bigSun) {
            EXPECT_EQ(suns[3].params[2], kBigSunPart);
        }
        EXPECT_EQ(run.ending, vossel::kStand);
        EXPECT_GT(run.spent, 0);
        EXPECT_EQ(run.gauge, 50);
    }
}

// The beam leaves the hand 137 ahead (136 up, 146 in the air) at 80 degrees; the ground skill
// ends as part 4 begins, the air one falls.
TEST_F(VosselSkills, TheSkyBeamLeavesTheHandAndTheSkillEndsAtPartFour) {
    struct Case {
        std::int16_t action;
        bool air;
        float up;
        std::int16_t ending;
    };
    const Case cases[] = {{520, false, 136.0f, vossel::kStand},
                          {521, false, 136.0f, vossel::kStand},
                          {522, true, 146.0f, vossel::kFall},
                          {523, true, 146.0f, vossel::kFall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        SetLevel(kBeamIndex, 0);
        const ActionRun run = RunAction(c.action, {.air = c.air});
        const auto made = run.Only(vossel::kObjectSkyBeam);
        ASSERT_EQ(made.size(), 3u) << "the beam and its two ends";
        std::vector<MadeObject> beams;
        for (const MadeObject& m : made) {
            if (m.params[2] != kBeamEndParts[0] && m.params[2] != kBeamEndParts[1]) {
                beams.push_back(m);
            }
        }
        ASSERT_EQ(beams.size(), 1u);
        EXPECT_FLOAT_EQ(beams[0].x, beams[0].fighterX + 137.0f);
        EXPECT_EQ(beams[0].params, (std::vector<float>{80.0f, 0.0f, 5.0f}));
        EXPECT_EQ(run.ending, c.ending);
        EXPECT_EQ(run.gauge, 50);
        EXPECT_GT(run.spent, 0);
    }
}

// Where the beam meets the ground its flames (parts 7 and 9) throw, on their frame 1, the
// ground glow of 821 and eight ground sparks 45 degrees apart (plus up to 19) at 25-29, those
// thrown upward behind the fighters.
TEST_F(VosselSkills, TheBeamsGroundFlamesThrowTheGlowAndEightSparks) {
    constexpr float kGroundGlowPart = 8.0f;
    constexpr float kGroundSparkPart = 9.0f;
    for (const float flamePart : {7.0f, 9.0f}) {
        SCOPED_TRACE(flamePart);
        Reset();
        StartTrace();
        const float params[] = {0.0f, 0.2f, flamePart};
        fighter->CreateObject(vossel::kObjectSkyBeam, 700.0f, 0.0f, 1, 1, params, 3);
        std::vector<TracedObject> glows;
        std::vector<TracedObject> sparks;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrame();
            for (const TracedObject& made : Trace(0).back().created) {
                if (made.action != vossel::kObjectSecondOrb) continue;
                (made.params[2] == kGroundGlowPart ? glows : sparks).push_back(made);
            }
        }
        ASSERT_EQ(glows.size(), 1u);
        EXPECT_EQ(glows[0].params, (std::vector<float>{0.0f, 0.0f, kGroundGlowPart}));
        EXPECT_EQ(glows[0].layer, vossel::kLayerBack);
        EXPECT_FLOAT_EQ(glows[0].x, 700.0f);
        EXPECT_FLOAT_EQ(glows[0].y, 0.0f);
        ASSERT_EQ(sparks.size(), 8u);
        for (int k = 0; k < 8; ++k) {
            const TracedObject& spark = sparks[static_cast<std::size_t>(k)];
            EXPECT_EQ(spark.params[2], kGroundSparkPart);
            EXPECT_GE(spark.params[0], 45.0f * static_cast<float>(k));
            EXPECT_LT(spark.params[0], 45.0f * static_cast<float>(k) + 20.0f);
            // Read after the sparks' first frame, which slows them by 0.5.
            EXPECT_GE(spark.params[1], 24.5f);
            EXPECT_LT(spark.params[1], 29.5f);
            const bool upward = spark.params[0] > 0.0f && spark.params[0] < 180.0f;
            EXPECT_EQ(spark.layer, upward ? vossel::kLayerBack : vossel::kLayerFront);
        }
    }
}

// Each skill object carries its skill's index, so that the level its card reached raises its
// damage (by a tenth a level).
TEST_F(VosselSkills, TheSkillObjectsCarryTheirSkillsIndex) {
    struct Case {
        std::int16_t object;
        float part;
        std::int8_t index;
    };
    const Case cases[] = {
        {vossel::kObjectSun, 0.0f, vossel::kSunsIndex},
        {vossel::kObjectRushFlame, 0.0f, vossel::kRushIndex},
        {vossel::kObjectGrabFlame, 0.0f, vossel::kGrabIndex},
        {vossel::kObjectSkyBeam, 7.0f, vossel::kBeamIndex},
        {vossel::kObjectPillar, 0.0f, vossel::kPillarIndex},
        {vossel::kObjectDashFlame, 4.0f, vossel::kDashIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Reset();
        const float params[] = {0.0f, 0.0f, c.part};
        CharacterObject* made = fighter->CreateObject(c.object, 600.0f, 0.0f, 1, 1, params, 3);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(static_cast<VosselObject*>(made)->skillSlot, c.index);
    }
}

}  // namespace vossel_skills_test_local
}  // namespace
