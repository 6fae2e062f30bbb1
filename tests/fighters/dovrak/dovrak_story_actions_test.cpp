// Dovrak's story actions by difficulty: the chain volleys of 710 (how many, at which headings),
// the shots of the drop's landing and of the dash's wall, and the drop that bounces off a wall
// behind it into the dash only at the highest difficulty.
#include <vector>

#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_story_actions_test_local {

constexpr std::int16_t kChainVolleys = 710;
constexpr std::int16_t kDrop = 720;
constexpr std::int16_t kBackflip = 721;
constexpr std::int16_t kStoryStand = 700;
constexpr std::int16_t kStoryChain = 900;
constexpr std::int16_t kChasePiece = 901;
constexpr std::int16_t kShotPart = 7;

class DovrakStoryActions : public DovrakFixture {
  protected:
    // The opponent held in the air, 320 up and 320 ahead: the aim is 45 degrees up (-45).
    void AfterActions() override {
        if (opponentHeld) opponent->y = 320.0f;
    }
    bool opponentHeld = false;

    // Plays `action` (from `part`) at difficulty `d` until it ends (at most `limit` frames) and
    // returns the objects `id` of part `part` its frames made, in order.
    std::vector<TracedObject> Play(std::int16_t action, std::int16_t from, std::uint32_t d,
                                   std::int16_t id, std::int16_t objectPart, int limit) {
        frontEnd.difficulty = d;
        StartTrace();
        fighter->SetActionAtPart(action, from);
        std::vector<TracedObject> made;
        for (int frame = 0; frame < limit && fighter->action == action; ++frame) {
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == id && o.part == objectPart && o.byAction) made.push_back(o);
            }
        }
        return made;
    }
    static std::vector<float> Headings(const std::vector<TracedObject>& objects) {
        std::vector<float> headings;
        for (const TracedObject& o : objects) headings.push_back(o.params[0]);
        return headings;
    }
};

// One link a volley and the base with the first; the base at the aim but at difficulty 2.
TEST_F(DovrakStoryActions, TheChainVolleysGrowWithTheDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::vector<float> links;
        float base;
    };
    const Case cases[] = {
        {0, {-45.0f}, -45.0f},
        {1, {-90.0f, 0.0f}, -45.0f},
        {2, {-45.0f, 75.0f, 195.0f}, 0.0f},
        {3, {-45.0f, 45.0f, 135.0f, 225.0f}, -45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Reset();
        opponentHeld = true;
        const std::vector<TracedObject> links =
            Play(kChainVolleys, 0, c.difficulty, kStoryChain, 1, 400);
        ASSERT_EQ(Headings(links).size(), c.links.size());
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_NEAR(links[i].params[0], c.links[i], 0.5f) << "link " << i;
        }
        Reset();
        opponentHeld = true;
        const std::vector<TracedObject> bases =
            Play(kChainVolleys, 0, c.difficulty, kStoryChain, 0, 400);
        ASSERT_EQ(bases.size(), 1u);
        EXPECT_NEAR(bases[0].params[0], c.base, 0.5f);
        EXPECT_EQ(fighter->action, kStoryStand);
    }
}

// The landing's shots fan down from the difficulty's first heading; none at difficulty 0.
TEST_F(DovrakStoryActions, TheLandingsShotsFanByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::vector<float> drop;  // the drop's landing
        std::vector<float> dash;  // the dash's wall
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {-45.0f, -90.0f, -135.0f}, {-135.0f, -180.0f, -225.0f}},
        {2,
         {-30.0f, -60.0f, -90.0f, -120.0f, -150.0f},
         {-120.0f, -150.0f, -180.0f, -210.0f, -240.0f}},
        {3,
         {-30.0f, -50.0f, -70.0f, -90.0f, -110.0f, -130.0f, -150.0f},
         {-120.0f, -140.0f, -160.0f, -180.0f, -200.0f, -220.0f, -240.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Reset();
        EXPECT_EQ(Headings(Play(kDrop, 0, c.difficulty, kChasePiece, kShotPart, 400)), c.drop);
        Reset();
        // Dashing into the right wall.
        fighter->x = 1270.0f;
        EXPECT_EQ(Headings(Play(kBackflip, 4, c.difficulty, kChasePiece, kShotPart, 2)), c.dash);
    }
}

// Landing on an opponent at the left wall, its back to the wall: the bounce turns into the
// dash at difficulty 3 only; below it falls and stands.
TEST_F(DovrakStoryActions, TheDropBouncesOffAWallIntoTheDashOnlyAtTheTop) {
    for (const std::uint32_t d : {2u, 3u}) {
        Reset();
        opponent->x = 20.0f;
        Play(kDrop, 0, d, kChasePiece, kShotPart, 400);
        if (d == 3) {
            EXPECT_EQ(fighter->action, kBackflip);
            EXPECT_EQ(fighter->part, 3);
            EXPECT_EQ(fighter->hitsLeft, 1);
        } else {
            EXPECT_EQ(fighter->action, kStoryStand);
        }
    }
}

}  // namespace dovrak_story_actions_test_local
}  // namespace
