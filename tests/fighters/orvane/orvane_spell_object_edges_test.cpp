// The spell objects' edges: the orbs that pop in through the owner's freeze, the vortex
// drawing the opponent in, the cross shot splitting at each border and the gap's throw.
#include <cmath>

#include "effects/battle_camera.h"
#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_spell_object_edges_test_local {

class OrvaneSpellObjectEdges : public OrvaneFixture {
  protected:
    // A fresh bench with the view 0..1280 wide and 480 high.
    void ResetView() {
        Reset();
        BattleCamera& camera = GetBattleCamera();
        camera.viewLeft = 0.0f;
        camera.viewRight = 1280.0f;
        camera.viewTop = 480.0f;
    }
    CharacterObject* Make(std::int16_t id, float x, float y, std::vector<float> params) {
        return fighter->CreateObject(id, x, y, 1, 1, params.data(),
                                     static_cast<int>(params.size()));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) fighter->objects->UpdateAll();
    }
};

// 851 and 854 keep popping in while their owner holds the opponent frozen, and stand still
// with the owner's other objects once round.
TEST_F(OrvaneSpellObjectEdges, TheOrbsPopInThroughTheFreezeThenStandStill) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{851, 601}, {854, 604}};
    for (const auto& [id, spell] : cases) {
        SCOPED_TRACE(id);
        Reset();
        fighter->SetAction(spell);
        fighter->SetFrame(4);  // past the frame that starts a new spell
        fighter->freezeTimer = 100;
        CharacterObject* orb = Make(id, 555.0f, 135.0f, {0, 0, 0});
        Step(5);
        EXPECT_GT(orb->scaleX, 0.5f) << "growing while the opponent is frozen";
        Step(40);
        EXPECT_EQ(orb->freezeExempt, 0);
        EXPECT_NEAR(orb->scaleX, 1.0f, 0.01f);
        const std::int32_t ticks = orb->partTicks;
        Step(10);
        EXPECT_EQ(orb->partTicks, ticks) << "frozen once round";
    }
}

// Once full size the vortex draws the opponent towards itself, whichever side the opponent
// stands and faces, by 0.2 more a frame up to 8.
TEST_F(OrvaneSpellObjectEdges, TheVortexDrawsTheOpponentTowardsItself) {
    struct Case {
        float opponentX;
        std::int8_t opponentFacing;
    };
    const Case cases[] = {{900.0f, 1}, {900.0f, -1}, {300.0f, 1}, {300.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opponentX << " facing " << int{c.opponentFacing});
        Reset();
        opponent->x = c.opponentX;
        opponent->facing = c.opponentFacing;
        fighter->SetAction(603);
        CharacterObject* vortex = Make(853, 630.0f, 145.0f, {0, 0, 0});
        Step(60);
        ASSERT_EQ(vortex->part, 0);
        const float motion = fighter->pushVelocity * opponent->facing;
        const float towards = vortex->x > opponent->x ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(motion, 8.0f * towards);
    }
}

// The cross shot splits at the border it heads for into two runners along that border,
// named by it; short of the border it flies on.
TEST_F(OrvaneSpellObjectEdges, TheCrossShotSplitsAtEachBorder) {
    struct Case {
        float heading, x, y;
        bool runsOnX;  // the runners hold x on a side border, y on the floor or top
        float edgeAt, first, second, edge;
    };
    const Case cases[] = {
        {0.0f, 1290.0f, 200.0f, true, 1280.0f, 90.0f, -90.0f, 1.0f},
        {180.0f, -10.0f, 200.0f, true, 0.0f, 90.0f, -90.0f, -1.0f},
        {-90.0f, 600.0f, 490.0f, false, 480.0f, 0.0f, 180.0f, 2.0f},
        {90.0f, 600.0f, -10.0f, false, 0.0f, 0.0f, 180.0f, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ResetView();
        Make(855, c.x, c.y, {c.heading, 20.0f, 0.0f});
        Step();
        std::vector<CharacterObject*> runners;
        for (CharacterObject* o : Objects(*fighter, 855)) {
            EXPECT_NE(o->part, 0) << "the shot is gone";
            if (o->part == 3) runners.push_back(o);
        }
        ASSERT_EQ(runners.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const CharacterObject& r = *runners[i];
            EXPECT_EQ(r.params[0], i == 0 ? c.first : c.second);
            EXPECT_EQ(r.params[3], c.edge);
            EXPECT_EQ(r.facing, 1);
            EXPECT_FLOAT_EQ(c.runsOnX ? r.x : r.y, c.edgeAt);
        }
    }
    ResetView();
    CharacterObject* shot = Make(855, 600.0f, 200.0f, {0.0f, 20.0f, 0.0f});
    Step();
    EXPECT_TRUE(shot->alive);
    EXPECT_EQ(shot->part, 0);
}

// The gap throws its piece on the frame 2 x its index after the spell reaches part 2, never
// before, and never once the spell is over.
TEST_F(OrvaneSpellObjectEdges, TheGapThrowsAfterTwiceItsIndex) {
    const auto thrown = [this] {
        for (CharacterObject* o : Objects(*fighter, 856)) {
            if (o->part == 1) return true;
        }
        return false;
    };
    for (const int index : {1, 4, 15}) {
        SCOPED_TRACE(index);
        Reset();
        fighter->SetActionAtPart(606, 1);
        Make(856, 600.0f, 300.0f, {0, static_cast<float>(index), 0});
        Step(40);
        EXPECT_FALSE(thrown()) << "the spell still at part 1";
        fighter->SetActionAtPart(606, 2);
        int frame = 0;
        while (frame < 60 && !thrown()) {
            Step();
            ++frame;
        }
        EXPECT_EQ(frame, 2 * index);
    }
    Reset();
    fighter->SetActionAtPart(606, 1);
    Make(856, 600.0f, 300.0f, {0, 1, 0});
    Step();
    fighter->SetAction(0);
    Step();
    fighter->SetActionAtPart(606, 2);
    Step(10);
    EXPECT_FALSE(thrown()) << "closed when the spell ended";
}

// The trains cast their shadow on the floor; the gap that sends them does not.
TEST_F(OrvaneSpellObjectEdges, OnlyTheTrainsCastAShadow) {
    fighter->SetAction(615);
    fighter->SetFrame(6);
    CharacterObject* gap = Make(865, 330.0f, 0.0f, {0, 0, 0});
    Step(5);
    EXPECT_FALSE(gap->castsShadow);
    int trains = 0;
    for (CharacterObject* o : Objects(*fighter, 865)) {
        if (o->part != 1) continue;
        ++trains;
        EXPECT_TRUE(o->castsShadow);
    }
    EXPECT_EQ(trains, 1);
}

}  // namespace orvane_spell_object_edges_test_local
}  // namespace
