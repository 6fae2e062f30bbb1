// Ostlin's A attacks: the far A's glow and its three hits, the held forward A's glint, the
// dive that re-arms while it connects and then falls faster, and a hit that makes the
// opponent reel.
#include "engine/io/packed_data.h"
#include "engine/sound/se_manager.h"
#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"
#include "platform/sound_buffer.h"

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
    // Whether the fighter's sound `index` was started since the last look (it is stopped
    // again, so the next start counts anew).
    bool SoundStarted(int index) const {
        CDSBuffer* sound = GetSEManager().GetSound(fighter->soundTable[index]);
        if (!sound || !sound->GetBuffer()) return false;
        if ((sound->GetBuffer()->GetStatus() & platform::kSoundStatusPlaying) == 0) return false;
        sound->GetBuffer()->Stop();
        return true;
    }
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

// The dive's part 1 runs its set-up once (the voice, the slowed fall) and hands over to part
// 2's faster fall: from high up the dive ends into the fall, from low down the landing ends
// it. (Part 1 once repeated, and the dive hovered with its voice until it landed.)
TEST_F(OstlinNormals, TheDiveSlowsOnceThenFallsFasterAndEnds) {
    struct Case {
        float height;
        std::int16_t ending;
    };
    const Case cases[] = {{900.0f, kFall}, {20.0f, kLanding}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->y = c.height;
        fighter->vy = -4.0f;
        SetPackedDataEnabled(true);  // the sounds are read from the archives, as in the game
        fighter->LoadSounds();
        SetPackedDataEnabled(false);
        ASSERT_NE(fighter->soundTable[50], 0u) << "the dive's voice is built";
        fighter->SetAction(308);
        int voices = 0;
        float heightAtPart2 = -1.0f;
        int frames = 0;
        for (; frames < 200 && fighter->action == 308; ++frames) {
            RunFrame();
            if (SoundStarted(50)) ++voices;
            if (fighter->action == 308 && fighter->part == 2 && heightAtPart2 < 0.0f) {
                heightAtPart2 = fighter->y;
                EXPECT_FLOAT_EQ(fighter->gravity, 0.5f) << "height " << c.height;
            }
        }
        EXPECT_EQ(fighter->action, c.ending) << "height " << c.height << " after " << frames;
        EXPECT_LT(frames, 40) << "height " << c.height;
        EXPECT_EQ(voices, 1) << "height " << c.height;
        if (c.ending == kFall) {
            EXPECT_GT(heightAtPart2, 800.0f) << "part 2 comes well before the floor";
        }
    }
}

// Part 1 holds all four hits when each re-arm connects at once (a hit every third frame).
TEST_F(OstlinNormals, TheDivesPartOneHoldsItsFourHits) {
    opponent->x = 1200.0f;
    fighter->y = 300.0f;
    fighter->SetAction(308);
    for (int i = 0; i < 20 && fighter->part != 1; ++i) fighter->UpdateAction();
    ASSERT_EQ(fighter->part, 1);
    int hits = 0;
    for (int i = 0; i < 40 && fighter->action == 308 && fighter->part == 1; ++i) {
        if (fighter->hitResult == 0 && fighter->hitsLeft > 0) {
            fighter->hitResult = 1;
            --fighter->hitsLeft;
            ++hits;
        }
        fighter->UpdateAction();
    }
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(fighter->part, 2) << "the dive goes on into part 2";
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
