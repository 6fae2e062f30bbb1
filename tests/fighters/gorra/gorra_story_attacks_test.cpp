// Gorra's story attacks 710 and 740 and their objects 900 and 903: the carried dash's passes,
// fans and return by difficulty, the barrage's closing volleys, turn and drift by difficulty,
// and the ends of the objects tied to their owner.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_story_attacks_test_local {

using namespace gorra;

class GorraStoryAttacks : public GorraFixture {
  protected:
    // Plays `action` at difficulty `difficulty` until the fighter leaves it (at most `limit`
    // frames); every object made meanwhile, by the fighter or its objects.
    std::vector<TracedObject> Play(std::int16_t action, std::uint32_t difficulty, int limit) {
        Reset();
        MakeStory({}, difficulty);
        fighter->SetAction(action);
        StartTrace();
        for (int frame = 0; frame < limit && fighter->action == action; ++frame) RunFrame();
        std::vector<TracedObject> made;
        for (const TracedFrame& f : Trace(0)) {
            made.insert(made.end(), f.created.begin(), f.created.end());
        }
        return made;
    }
    static std::vector<TracedObject> InPart(const std::vector<TracedObject>& made, std::int16_t id,
                                            float part) {
        std::vector<TracedObject> found;
        for (const TracedObject& o : made) {
            if (o.action == id && o.params.size() >= 3 && o.params[2] == part) found.push_back(o);
        }
        return found;
    }
    bool Visited(std::int16_t action, std::int16_t part) const {
        return std::ranges::any_of(
            Trace(0), [&](const TracedFrame& f) { return f.action == action && f.part == part; });
    }
    CharacterObject* Make(std::int16_t id, float part) {
        const float params[] = {0.0f, 10.0f, part};
        return fighter->CreateObject(id, 600.0f, 300.0f, 1, kLayerFront, params, 3);
    }
};

// The carrier takes Gorra across once at difficulties 0 and 1, and back again from the other
// side at 2 and 3; each pass looses a fan of 2, 4, 5 or 6 shots 20 degrees apart; then Gorra
// runs back to the wall, the last carrier lifts it in, and it lands into the story stand.
TEST_F(GorraStoryAttacks, TheCarriedDashPassesOnceOrTwiceByDifficulty) {
    struct Case {
        int passes;
        std::vector<float> fan;
    };
    const Case cases[] = {
        {1, {170, 190}},
        {1, {150, 170, 190, 210}},
        {2, {140, 160, 180, 200, 220}},
        {2, {120, 140, 160, 180, 200, 220}},
    };
    for (std::uint32_t d = 0; d < 4; ++d) {
        const Case& c = cases[d];
        const auto made = Play(kStoryCarriedDash, d, 2000);
        EXPECT_EQ(fighter->action, common_action::kStoryStand) << d;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f) << d;
        const auto carriers = InPart(made, kObjectCarrier, 0.0f);
        ASSERT_EQ(carriers.size(), static_cast<std::size_t>(c.passes)) << d;
        EXPECT_FLOAT_EQ(carriers[0].x, 480.0f) << d;
        if (c.passes == 2) {
            // From the far side, facing back, at the opponent's height.
            EXPECT_EQ(carriers[1].facing, -carriers[0].facing) << d;
            EXPECT_FLOAT_EQ(carriers[1].x, 640.0f + 960.0f) << d;
            EXPECT_FLOAT_EQ(carriers[1].y, opponent->y) << d;
        }
        const auto fans = InPart(made, kObjectCarrier, 3.0f);
        ASSERT_EQ(fans.size(), c.fan.size() * static_cast<std::size_t>(c.passes)) << d;
        for (std::size_t i = 0; i < c.fan.size(); ++i) {
            EXPECT_FLOAT_EQ(fans[i].params[0], c.fan[i]) << d << " shot " << i;
        }
        EXPECT_EQ(InPart(made, kObjectCarrier, 5.0f).size(), 1u) << d;
        for (std::int16_t part = 0; part <= 6; ++part) {
            EXPECT_TRUE(Visited(kStoryCarriedDash, part)) << d << " part " << part;
        }
    }
}

// The barrage turns Gorra to face -1 as it closes on (640, 250) under ten volleys (a ring
// shot each, and one more every third), then drifts toward the opponent at 0.75, 0.75, 1 or
// 1.5 a tick; the scattering bursts come only at difficulties 2 and 3, twice as often at 3.
TEST_F(GorraStoryAttacks, TheBarrageClosesInThenDriftsByDifficulty) {
    const float drift[] = {0.75f, 0.75f, 1.0f, 1.5f};
    const std::size_t fewestBursts[] = {0, 0, 3, 6};
    const std::size_t mostBursts[] = {0, 0, 4, 7};
    for (std::uint32_t d = 0; d < 4; ++d) {
        Reset();
        MakeStory({}, d);
        fighter->SetAction(kStoryBarrage);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0) << d;
        EXPECT_EQ(fighter->facing, -1) << d;
        StartTrace();
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 1000), 0) << d;
        EXPECT_NEAR(fighter->x, 640.0f, 1.0f) << d;
        EXPECT_NEAR(fighter->y, 250.0f, 1.0f) << d;
        std::vector<TracedObject> closing;
        for (const TracedFrame& f : Trace(0)) {
            closing.insert(closing.end(), f.created.begin(), f.created.end());
        }
        EXPECT_EQ(InPart(closing, kObjectBarrageShot, 1.0f).size(), 10u) << d;
        EXPECT_EQ(InPart(closing, kObjectBarrageShot, 2.0f).size(), 3u) << d;
        RunFrame();
        EXPECT_NEAR(std::hypot(fighter->vx, fighter->vy), drift[d], 1e-4f) << d;
        const auto made = Play(kStoryBarrage, d, 2000);
        const std::size_t bursts = InPart(made, kObjectBarrageShot, 9.0f).size();
        EXPECT_GE(bursts, fewestBursts[d]) << d;
        EXPECT_LE(bursts, mostBursts[d]) << d;
    }
}

// The objects tied to their owner end with it; a spark's pop ends at its first update.
TEST_F(GorraStoryAttacks, ObjectsTiedToTheOwnerEndWithIt) {
    struct Case {
        const char* name;
        std::int16_t id;
        float part;
        bool ownerKnockedOut;
    };
    const Case cases[] = {
        {"carrier without its dash", kObjectCarrier, 0.0f, false},
        {"glow without its carrier", kObjectCarrier, 1.0f, false},
        {"glow without its barrage", kObjectBarrageShot, 4.0f, false},
        {"ring shot of a knocked-out owner", kObjectBarrageShot, 1.0f, true},
        {"stretching shot of a knocked-out owner", kObjectBarrageShot, 3.0f, true},
        {"spark's pop", kObjectBarrageShot, 8.0f, false},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.ownerKnockedOut) fighter->hp = 0;
        CharacterObject* o = Make(c.id, c.part);
        ASSERT_NE(o, nullptr) << c.name;
        RunFrame();
        EXPECT_EQ(o->alive, 0) << c.name;
    }
}

// A fan shot bursts at a contact (or once its owner is knocked out); a ring shot lives 180
// ticks.
TEST_F(GorraStoryAttacks, ShotsEndAtAContactOrWithTheirTime) {
    CharacterObject* fan = Make(kObjectCarrier, 3.0f);
    RunFrame();
    ASSERT_EQ(fan->part, 3);
    fan->hitResult = 1;
    RunFrame();
    EXPECT_EQ(fan->part, 4);

    CharacterObject* ring = Make(kObjectBarrageShot, 6.0f);
    int frames = 0;
    while (ring->alive != 0 && frames < 400) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 181);
}

}  // namespace gorra_story_attacks_test_local
}  // namespace
