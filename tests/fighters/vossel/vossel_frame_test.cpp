// Vossel's frame: every attack, skill and spell of its pattern has a program (an action the
// input step may start without one would never end), the companion orb of each round and the
// guard spark.
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_frame_test_local {

constexpr std::int16_t kCompanion = 990;
constexpr std::int16_t kSatellitePart = 1;
constexpr std::int16_t kStandingGuard = 150;

class VosselFrame : public VosselFixture {};

TEST_F(VosselFrame, EveryAttackSkillAndSpellOfThePatternHasAProgram) {
    int checked = 0;
    for (const auto& [id, sequence] : *fighter->sequenceMap) {
        if (id < 300 || id > 689) continue;
        ++checked;
        EXPECT_NE(Vossel::Actions().Find(static_cast<std::int16_t>(id)), nullptr) << id;
    }
    EXPECT_GT(checked, 0);
}

// A round starts with one companion orb at the fighter's frame point 1 and its satellite,
// hidden until the first frame whose first value shows it.
TEST_F(VosselFrame, EachRoundStartsWithOneCompanionOrbAtFramePointOne) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fighter->objects->ReleaseAll();
        fighter->ResetForRound();
        const auto orbs = Objects(*fighter, kCompanion);
        ASSERT_EQ(orbs.size(), 2u) << "the orb and its satellite";
        const FramePoint point = fighter->characterFrame->framePoints[0];
        EXPECT_FLOAT_EQ(orbs[0]->x, fighter->x + fighter->facing * static_cast<float>(point.x));
        EXPECT_FLOAT_EQ(orbs[0]->y, fighter->y - static_cast<float>(point.y));
        EXPECT_EQ(orbs[1]->part, kSatellitePart);
        EXPECT_EQ(orbs[1]->color >> 24, 0u) << "the satellite starts hidden";
    }
}

TEST_F(VosselFrame, TheCompanionOrbEasesTowardFramePointOneAndTheSatelliteShows) {
    fighter->objects->ReleaseAll();
    fighter->ResetForRound();
    CharacterObject* orb = Objects(*fighter, kCompanion)[0];
    const float startX = orb->x;
    fighter->x += 100.0f;
    RunFrame();
    // A tenth of the way each frame.
    EXPECT_NEAR(orb->x - startX, 10.0f, 0.01f);
    CharacterObject* satellite = Objects(*fighter, kCompanion)[1];
    EXPECT_EQ(satellite->color >> 24, 255u) << "shown on a frame whose first value is 0";
}

// The scroll of the back layer stops while the opponent freezes the fighter and wraps at 255.
TEST_F(VosselFrame, TheBackLayerDriftsAQuarterAFrameUnlessFrozenAndWraps) {
    fighter->backScroll = 255.0f;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->backScroll, 0.25f);
    opponent->freezeTimer = 5;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->backScroll, 0.25f);
    opponent->freezeTimer = 0;
}

TEST_F(VosselFrame, AGuardMakesOneSparkUntilItEnds) {
    fighter->SetAction(kStandingGuard);
    fighter->UpdateAction();
    fighter->UpdateAction();
    EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 1u);
    EXPECT_EQ(fighter->guardSparkFlag(), 1);
}

}  // namespace vossel_frame_test_local
}  // namespace
