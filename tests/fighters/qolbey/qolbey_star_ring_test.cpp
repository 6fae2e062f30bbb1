// The ring of stars 604 and its objects 854: the shared ring angle spun up and let settle,
// the five stars with their beams, and what ends each piece (the owner letting go, the star
// fading, the beam narrowing, the flare and sparkle going with their beam); a beam that hit
// is armed again 19 frames later and stops hitting once its star lets go.
#include <algorithm>

#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace qolbey_star_ring_test_local {

using namespace qolbey;

constexpr std::int16_t kBeam = 7;
constexpr std::int16_t kFlare = 6;
constexpr std::int16_t kSparkle = 8;
constexpr std::int16_t kCore = 9;

class QolbeyStarRing : public QolbeyFixture {
  protected:
    std::vector<QolbeyObject*> Pieces(std::int16_t part) {
        std::vector<QolbeyObject*> found;
        for (CharacterObject* o : Objects(*fighter, kObjectStarRing)) {
            if (o->part == part) found.push_back(static_cast<QolbeyObject*>(o));
        }
        return found;
    }
    int Stars() {
        int n = 0;
        for (std::int16_t part = 0; part <= 4; ++part) n += static_cast<int>(Pieces(part).size());
        return n;
    }
    // The stars spread, and the declaration's freeze (which holds them still) over.
    void RunToStars() {
        fighter->SetAction(kSpellStarRing);
        for (int i = 0; i < 100 && Stars() == 0; ++i) RunFrame();
        while (fighter->freezeTimer + fighter->freezePending > 0) RunFrame();
        RunFrame();
    }
};

TEST_F(QolbeyStarRing, FiveStarsSpreadEachWithABeamAndACoreOnTheirSideOfTheFighter) {
    RunToStars();
    ASSERT_EQ(Stars(), 5);
    for (std::int16_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const auto star = Pieces(k);
        ASSERT_EQ(star.size(), 1u);
        EXPECT_FLOAT_EQ(star[0]->params[2], k);
        EXPECT_GT(star[0]->params[0], 72.0f * k) << "turning";
    }
    EXPECT_EQ(Pieces(kBeam).size(), 5u);
    EXPECT_EQ(Pieces(kCore).size(), 5u);
    EXPECT_EQ(Pieces(kFlare).size(), 5u);
    EXPECT_EQ(Pieces(kSparkle).size(), 5u);
    for (QolbeyObject* beam : Pieces(kBeam)) {
        EXPECT_EQ(beam->hitsLeft, 1);
        EXPECT_EQ(beam->layer, static_cast<const QolbeyObject*>(beam->parentObject)->layer);
    }
}

TEST_F(QolbeyStarRing, TheRingAngleSpinsUpPast35ThenItsSpeedRunsDownToRest) {
    fighter->SetAction(kSpellStarRing);
    float fastest = 0.0f;
    float lastAngle = 0.0f;
    while (fighter->action == kSpellStarRing) {
        RunFrame();
        const float angle = fighter->actionValues[0];
        const float speed = fighter->actionValues[1];
        EXPECT_GE(speed, 0.0f);
        EXPECT_GE(angle, lastAngle) << "the angle never turns back";
        fastest = std::max(fastest, speed);
        lastAngle = angle;
        if (fighter->part == 4) break;
    }
    EXPECT_GT(lastAngle, 35.0f);
    EXPECT_GT(fastest, 0.5f);
    EXPECT_FLOAT_EQ(fighter->actionValues[1], 0.0f) << "at rest by the time the ring lets go";
}

TEST_F(QolbeyStarRing, ABeamThatHitIsArmedAgain19FramesLaterUntilItsStarLetsGo) {
    RunToStars();
    QolbeyObject* beam = Pieces(kBeam).at(0);
    beam->hitsLeft = 0;
    beam->hitResult = kHitStaggered;
    int frames = 0;
    while (beam->hitsLeft == 0 && frames < 40) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(beam->hitResult, kHitNone);
    fighter->GotoPart(4);
    RunFrame();
    EXPECT_EQ(beam->hitsLeft, 0) << "the star let go: no more hits at once";
}

TEST_F(QolbeyStarRing, EveryPieceEndsOnceTheFighterLeavesTheSpell) {
    RunToStars();
    for (int i = 0; i < 40; ++i) RunFrame();
    fighter->SetAction(0);
    int frames = 0;
    while (!Objects(*fighter, kObjectStarRing).empty() && frames < 300) {
        RunFrame();
        ++frames;
    }
    EXPECT_TRUE(Objects(*fighter, kObjectStarRing).empty()) << "nothing of the ring lingers";
    EXPECT_GT(frames, 20) << "the stars fall and fade rather than vanish";
}

}  // namespace qolbey_star_ring_test_local
}  // namespace
