// Ostlin's A attacks: the far A's glow and its three hits, the held forward A's glint, the
// dive that re-arms while it connects, and a hit that makes the opponent reel.
#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_normals_test_local {

using namespace ostlin;

class OstlinNormals : public OstlinFixture {
  protected:
    void AfterActions() override {
        if (noGuard) opponent->armourTimer = 2;
    }
    bool noGuard = false;
    bool Reeling() const { return opponent->action >= 50 && opponent->action <= 69; }
};

TEST_F(OstlinNormals, TheNearAHitsAndTheOpponentReels) {
    opponent->x = fighter->x + 70.0f;
    fighter->SetAction(300);
    noGuard = true;
    bool reeled = false;
    for (int i = 0; i < 30 && !reeled; ++i) {
        RunFrameAndCollide();
        reeled = Reeling();
    }
    EXPECT_TRUE(reeled) << "opponent action " << opponent->action;
    EXPECT_LT(opponent->hp, opponent->maxHp);
}

TEST_F(OstlinNormals, TheFarAHitsUpToThreeTimesWithAGlowAtTheHand) {
    opponent->x = fighter->x + 90.0f;
    fighter->SetAction(301);
    noGuard = true;
    std::size_t glows = 0;
    const std::int32_t hp = opponent->hp;
    for (int i = 0; i < 120 && fighter->action == 301; ++i) {
        RunFrameAndCollide();
        for (CharacterObject* o : Objects(*fighter, kObjectMist)) {
            if (o->part == 4) ++glows;
        }
    }
    ASSERT_NE(fighter->action, 301);
    EXPECT_GT(glows, 0u);
    EXPECT_EQ(fighter->hitsLeft, 0) << "three hits spent";
    EXPECT_LT(opponent->hp, hp);
    // The glow goes with the attack.
    Run(5);
    for (CharacterObject* o : Objects(*fighter, kObjectMist)) EXPECT_NE(o->part, 4);
}

TEST_F(OstlinNormals, HeldForwardALungesLaterAndFasterWithItsGlint) {
    struct Case {
        bool held;
        int wantPart;
        float wantVx;
    };
    const Case cases[] = {{false, 0, 12.5f}, {true, 1, 15.0f}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(302);
        float lunge = 0.0f;
        int lungePart = -1;
        for (int i = 0; i < 80 && fighter->action == 302 && lungePart < 0; ++i) {
            fighter->heldCounts[kButtonA] = c.held ? i + 1 : 0;
            fighter->UpdateAction();
            if (!Objects(*fighter, kObjectGlint).empty()) {
                lunge = fighter->vx;
                lungePart = fighter->part;
            }
        }
        EXPECT_EQ(lungePart, c.wantPart) << "held " << c.held;
        EXPECT_FLOAT_EQ(lunge, c.wantVx) << "held " << c.held;
    }
}

TEST_F(OstlinNormals, TheDiveReArmsEveryThirdFrameWhileItConnects) {
    opponent->x = 1200.0f;
    fighter->y = 300.0f;
    fighter->SetAction(308);
    EXPECT_EQ(fighter->hitsLeft, 4);
    for (int i = 0; i < 20 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    fighter->hitResult = 1;
    fighter->hitsLeft = 2;
    std::vector<int> rearmed;
    for (int i = 0; i < 4; ++i) {
        fighter->UpdateAction();
        if (fighter->hitResult == 0) {
            rearmed.push_back(i);
            fighter->hitResult = 1;
        }
    }
    EXPECT_EQ(rearmed, std::vector<int>({2})) << "the third frame of contact";
    // Out of hits, it stays spent.
    fighter->hitsLeft = 0;
    for (int i = 0; i < 4; ++i) fighter->UpdateAction();
    EXPECT_EQ(fighter->hitResult, 1);
    EXPECT_FALSE(Objects(*fighter, kObjectMist).empty()) << "the dive trails mist";
}

TEST_F(OstlinNormals, TheDashCKeepsTheDashsSpeedAndGlowsAtTheHand) {
    opponent->x = 1200.0f;
    fighter->SetAction(kDash);
    Run(8);
    ASSERT_EQ(fighter->action, kDash);
    fighter->stickX = 1;
    fighter->heldCounts[kButtonC] = 2;
    fighter->spirit = 0;  // the dash C costs nothing
    fighter->HandleInput();
    ASSERT_EQ(fighter->action, 418);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    fighter->heldCounts[kButtonC] = 0;
    fighter->stickX = 0;
    bool glowed = false;
    for (int i = 0; i < 10; ++i) {
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectMist)) glowed = glowed || o->part == 7;
    }
    EXPECT_TRUE(glowed);
    EXPECT_LT(fighter->vx, 15.0f) << "it slows after frame 1";
    EXPECT_GT(RunUntilAction(kStand, 60), 0);
    EXPECT_EQ(fighter->momentumFlag, 0);
}

}  // namespace ostlin_normals_test_local
}  // namespace
