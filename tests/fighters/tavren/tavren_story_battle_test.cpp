// A story stage with Tavren as the scripted opponent holding pattern cards, fought by a
// player whose input is scripted frame by frame (walk at the opponent, strike when near):
// the opponent declares its pattern, takes weighted damage until its phase breaks, stays
// broken and unarmoured for the break, and comes back armoured to its pattern without a
// new declaration, the fight going on throughout.
#include <cmath>
#include <cstring>

#include "battle/story/story_battle_fixture.h"
#include "engine/input/input_manager_ex.h"
#include "engine/input/key_config.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_story.h"

namespace {
namespace tavren_story_battle_test_local {

using namespace tavren;

class TavrenStoryBattle : public StoryBattleTest {
  protected:
    static constexpr std::uint16_t kPattern = 1;  // hop and fan

    TavrenStoryBattle() {
        frontEnd_.folders[0] = "tavren";
        frontEnd_.difficulty = 1;
        // A light pattern: its armour breaks after a few strikes.
        frontEnd_.cards[kPattern] = CardData(255, 800, 3600, 0);
        RegisterCharacterFactory(Tavren::kCharacterId, &Tavren::Create);
        input_.SetExternalFeed(true);
        binding_.manager = &input_;
    }
    ~TavrenStoryBattle() override { RegisterCharacterFactory(Tavren::kCharacterId, nullptr); }

    void StartStage(std::uint16_t pattern = kPattern) {
        // No key held over from an earlier stage: the player's first press is a fresh one.
        input_.SetExternalWord(0);
        host_.gameMode = 7;
        CreateStoryStageBattleObjects();
        manager_ = static_cast<CBattleManagerStory*>(GetBattleManager());
        hud_ = dynamic_cast<CInfoManagerStory*>(GetInfoManager());
        settings_.seed = 36;
        settings_.players[0].character = Tavren::kCharacterId;
        settings_.players[0].binding = &binding_;
        settings_.players[1].character = Tavren::kCharacterId;
        settings_.players[1].control = kControllerStory;
        settings_.players[1].deck = {pattern};
        manager_->Start(&settings_);
        ASSERT_NE(manager_->fighter1, nullptr);
        ASSERT_NE(manager_->fighter2, nullptr);
    }

    // The player's word: toward the opponent, and button A every other 8 frames when near,
    // holding back while the opponent's phase is broken so that the break runs out.
    void ScriptPlayer(int tick) {
        const Character* p = Player();
        const Character* o = Opponent();
        InputWord word = o->x > p->x ? kInputRight : kInputLeft;
        const bool broken = static_cast<const Tavren*>(o)->downCounters[0] == 2;
        if (!broken && std::abs(o->x - p->x) < 130.0f && o->y < 60.0f && tick % 16 < 8) {
            word = kInputButton1;
        }
        input_.SetExternalWord(word);
    }
    // One tick with the scripted player; the opponent as Tavren.
    Tavren& Tick(int tick) {
        ScriptPlayer(tick);
        manager_->Update();
        return static_cast<Tavren&>(*Opponent());
    }

    CInputManagerEx input_;
    InputBinding binding_;
};

TEST_F(TavrenStoryBattle, APhaseBreakLastsItsCountdownAndThePatternResumesArmoured) {
    StartStage();
    ASSERT_GE(RunUntilPhase(kPhaseFight), 0);
    int tick = 0;
    bool declared = false;
    // The declaration (during the round call or at once), then strikes until the weighted
    // damage breaks the phase.
    for (; tick < 3000; ++tick) {
        Tavren& boss = Tick(tick);
        if (boss.cardDeclared && boss.storyFlag) declared = true;
        if (boss.downCounters[0] == 2) break;
    }
    ASSERT_TRUE(declared);
    ASSERT_LT(tick, 3000) << "the phase never broke";
    Tavren& boss = static_cast<Tavren&>(*Opponent());
    EXPECT_EQ(boss.action, 149);
    EXPECT_GT(boss.hp, 0);
    EXPECT_EQ(boss.downCounters[1], 299);  // counting from the frame it broke
    EXPECT_EQ(boss.storyFlag, 1);
    // During the break: unarmoured, no guard, no air recovery, the fight goes on.
    int broken = 0;
    for (; boss.downCounters[0] == 2 && broken < 400; ++broken) {
        Tick(++tick);
        if (boss.downCounters[0] != 2) break;
        EXPECT_FLOAT_EQ(boss.defenseFactor, 1.0f);
        EXPECT_GT(boss.armourTimer, 0);
        EXPECT_EQ(boss.moduleCounter, 2);
        ASSERT_EQ(manager_->phase, kPhaseFight);
    }
    EXPECT_EQ(broken, 298);  // with the frame it broke and the frame it ended: 300 frames
    EXPECT_EQ(boss.downCounters[0], 1);
    EXPECT_EQ(boss.downCounters[1], 0);
    EXPECT_EQ(boss.hitStun, 0);
    // Armoured again on the next frame, and back to the hops and fans without declaring.
    Tick(++tick);
    EXPECT_FLOAT_EQ(boss.defenseFactor, 0.25f);
    bool resumed = false;
    for (int i = 0; i < 1200 && !resumed; ++i) {
        Tick(++tick);
        ASSERT_NE(boss.action, kStoryDeclaration);
        resumed = (boss.action >= kStoryHopUp && boss.action <= kStoryHopBack) ||
                  boss.action == kStoryFanShot || boss.action == kStoryLeap;
    }
    EXPECT_TRUE(resumed);
    EXPECT_EQ(manager_->phase, kPhaseFight);
}

// A digest of both fighters and the opponent's objects (positions, actions, health), the
// state the story programs drive.
class Digest {
  public:
    template <typename T>
    void Add(T value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t DigestOf(const Character& player, const Character& boss) {
    Digest digest;
    for (const Character* f : {&player, &boss}) {
        digest.Add(f->x);
        digest.Add(f->y);
        digest.Add(f->vx);
        digest.Add(f->vy);
        digest.Add(f->action);
        digest.Add(f->part);
        digest.Add(f->frame);
        digest.Add(f->hp);
        digest.Add(f->damageTaken);
    }
    for (const CharacterObject* o : boss.objects->GetObjectList()) {
        digest.Add(o->action);
        digest.Add(o->part);
        digest.Add(o->x);
        digest.Add(o->y);
        digest.Add(o->hitsLeft);
        digest.Add(o->alive);
    }
    return digest.Value();
}

// Every pattern group at the highest difficulty, its objects included, runs the same from
// the same seed: the per-frame digests of two runs agree.
TEST_F(TavrenStoryBattle, TwoRunsOfEveryPatternAgreeFrameByFrame) {
    for (std::uint16_t pattern : {3, 7, 11, 15}) {
        frontEnd_.difficulty = 3;
        frontEnd_.cards[pattern] = CardData(255, 5000, 3600, 0);
        std::vector<std::uint64_t> runs[2];
        for (auto& hashes : runs) {
            settings_.players[1].deck = {pattern};
            StartStage(pattern);
            ASSERT_GE(RunUntilPhase(kPhaseFight), 0);
            for (int tick = 0; tick < 900; ++tick) {
                Tick(tick);
                hashes.push_back(DigestOf(*Player(), *Opponent()));
            }
            DeleteBattleObjects();
        }
        EXPECT_EQ(runs[0], runs[1]) << "pattern " << pattern;
    }
}

}  // namespace tavren_story_battle_test_local
}  // namespace
