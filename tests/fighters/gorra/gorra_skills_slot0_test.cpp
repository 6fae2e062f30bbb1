// Gorra's slot 0 skills by level: the thrown shot's form, the fan's count and angles, the
// chain's links and rings, each paid once; and the thrown shot's landing by level.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_skills_slot0_test_local {

using namespace gorra;

class GorraSkillsSlot0 : public GorraFixture {
  protected:
    // The objects the skill made at `level` of `index`, and the spirit it spent.
    std::vector<Made> Play(std::int16_t action, int index, int level, bool air = false) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(index, level);
        if (air) fighter->y = 400.0f;
        fighter->SetAction(action);
        const std::int32_t spirit = fighter->spirit;
        auto made = RunWhileIn(action, -1, 120);
        spent = spirit - fighter->spirit;
        return made;
    }
    std::int32_t spent = 0;
};

TEST_F(GorraSkillsSlot0, TheThrownShotFliesInThePartOfItsLevel) {
    const float wantPart[] = {0.0f, 0.0f, 4.0f, 5.0f, 5.0f};
    for (int level = 0; level <= 4; ++level) {
        const auto made = Play(500, 0, level);
        ASSERT_EQ(Count(made, kObjectThrownShot), 1) << level;
        EXPECT_FLOAT_EQ(made.front().object.params[2], wantPart[level]) << level;
        EXPECT_EQ(spent, kShotSpirit) << level;
    }
}

// Two shots at levels 0-1, three at 2-3, four at 4, 20 degrees apart from the text's first.
TEST_F(GorraSkillsSlot0, TheFanGrowsWithItsLevel) {
    struct Case {
        std::int16_t action;
        bool air;
        float first;
        float step;
    };
    const Case cases[] = {
        {505, false, 20.0f, -20.0f},
        {506, false, -30.0f, -20.0f},
        {507, true, 20.0f, -20.0f},
        {508, true, 30.0f, 20.0f},
    };
    const int wantShots[] = {2, 2, 3, 3, 4};
    for (const Case& c : cases) {
        for (const int level : {0, 2, 4}) {
            const auto made = Play(c.action, 4, level, c.air);
            ASSERT_EQ(Count(made, kObjectCurvingShot), wantShots[level])
                << c.action << " " << level;
            for (std::size_t i = 0; i < made.size(); ++i) {
                EXPECT_FLOAT_EQ(made[i].object.params[0], c.first + c.step * static_cast<float>(i));
                EXPECT_FLOAT_EQ(made[i].object.params[1], 25.0f);
            }
            EXPECT_EQ(spent, kShotSpirit) << c.action;
        }
    }
}

// The chain rises with level + 3 (510) or + 5 (511) links to make; 510 bursts one ring of
// ten sparks, 511 two.
TEST_F(GorraSkillsSlot0, TheChainCountsItsLinksByLevelAndBurstsItsRings) {
    struct Case {
        std::int16_t action;
        int level;
        float wantLinks;
        int wantSparks;
    };
    const Case cases[] = {{510, 0, 3.0f, 10}, {510, 4, 7.0f, 10}, {511, 2, 7.0f, 20}};
    for (const Case& c : cases) {
        const auto made = Play(c.action, 8, c.level);
        ASSERT_EQ(Count(made, kObjectRisingChain), 1 + c.wantSparks) << c.action;
        EXPECT_FLOAT_EQ(made.front().object.params[3], c.wantLinks) << c.action;
        EXPECT_FLOAT_EQ(made.front().object.x, 480.0f + (c.action == 510 ? 275.0f : 650.0f));
        for (std::size_t i = 1; i < made.size(); ++i) {
            EXPECT_FLOAT_EQ(made[i].object.params[2], 2.0f) << c.action;
        }
    }
}

// Landing, the air throw's shot bursts at level 0; from level 1 it runs on as a wave and
// leaves its burst, and at level 4 a second wave runs back.
TEST_F(GorraSkillsSlot0, TheFallingShotLandsByItsLevel) {
    struct Case {
        int level;
        int wantMade;
        std::int16_t wantPart;
    };
    const Case cases[] = {{0, 0, 3}, {1, 1, 2}, {4, 2, 2}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(0, c.level);
        const float params[] = {90.0f, 20.0f, 1.0f};
        CharacterObject* shot =
            fighter->CreateObject(kObjectThrownShot, 700.0f, 30.0f, 1, kLayerFront, params, 3);
        StartTrace();
        for (int frame = 0; frame < 10 && shot->part == 1; ++frame) RunFrame();
        int made = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created)
                made += o.action == kObjectThrownShot ? 1 : 0;
        }
        EXPECT_EQ(made, c.wantMade) << c.level;
        EXPECT_EQ(shot->part, c.wantPart) << c.level;
    }
}

// A link of the chain strikes the opponent it rises through; a spark of the ring does not.
TEST_F(GorraSkillsSlot0, AChainLinkStrikesButARingSparkDoesNot) {
    for (const auto& [part, strikes] : {std::pair<float, bool>{0.0f, true}, {2.0f, false}}) {
        Reset();
        opponentGuardsNothing = true;
        const float params[] = {90.0f, 0.0f, part, 0.0f};
        CharacterObject* link = fighter->CreateObject(kObjectRisingChain, opponent->x, 40.0f, 1,
                                                      kLayerFront, params, 4);
        const auto hp = opponent->hp;
        bool reeled = false;
        for (int frame = 0; frame < 6; ++frame) {
            RunFrameAndCollide();
            reeled = reeled || link->hitResult != 0 || opponent->hp < hp;
        }
        EXPECT_EQ(reeled, strikes) << part;
    }
}

}  // namespace gorra_skills_slot0_test_local
}  // namespace
