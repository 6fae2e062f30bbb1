// Cradda's final pattern around its fight: the music faded once when its last card is beaten,
// the camera held between the fighters while a final card is in front, and the descent scene
// 771 from its wait to the placement that readies the round.
#include <string>
#include <vector>

#include "battle/manager/null_battle_host.h"
#include "cradda_fixture.h"
#include "effects/battle_camera.h"
#include "fighters/cradda/cradda_story.h"
#include "support/recorded_script_events.h"

namespace {
namespace cradda_story_final_test_local {

using namespace cradda;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::int16_t kCrouching = 2;

// The music fades asked for.
class FadeRecordingHost : public NullBattleHost {
  public:
    void FadeMusicVolume(std::uint32_t durationMs, int percent) override {
        fades.push_back(std::to_string(durationMs) + " ms to " + std::to_string(percent));
    }
    std::vector<std::string> fades;
};

class CraddaStoryFinal : public CraddaFixture {
  protected:
    CraddaStoryFinal() { SetBattleHost(&host); }
    ~CraddaStoryFinal() override { SetBattleHost(nullptr); }
    FadeRecordingHost host;
    RecordedScriptEvents events;
};

// Only the last card, a final one, beaten fades the music, and once however long she lies
// there (a fade asked for anew every frame would never reach silence).
TEST_F(CraddaStoryFinal, TheMusicFadesOnceWhenTheLastFinalCardIsBeaten) {
    const struct {
        const char* name;
        std::initializer_list<std::uint16_t> cards;
        std::int16_t hp;
        std::size_t fades;
    } cases[] = {
        {"the last card, a final one, beaten", {17}, 0, 1},
        {"a final card with another behind it", {17, 18}, 0, 0},
        {"the last card, not a final one", {12}, 0, 0},
        {"the last final card still standing", {17}, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        host.fades.clear();
        MakeStory(c.cards, 1);
        Run(2);  // standing first: the armour shows her up
        fighter->hp = c.hp;
        Run(120);
        EXPECT_EQ(host.fades.size(), c.fades);
        if (c.fades > 0) {
            EXPECT_EQ(host.fades.front(), "2000 ms to 0");
        }
    }
}

// While a final card is in front the camera's height is held halfway between the fighters.
TEST_F(CraddaStoryFinal, AFinalCardHoldsTheCameraBetweenTheFighters) {
    const struct {
        std::uint16_t card;
        bool held;
    } cases[] = {{16, true}, {19, true}, {15, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Reset();
        GetBattleCamera().SetLockY(0, 0.0f);
        MakeStory({c.card}, 1);
        fighter->SetAction(kStoryGlide);
        fighter->y = 300.0f;
        fighter->noFloor = 1;
        RunFrame();
        EXPECT_EQ(GetBattleCamera().lockY, c.held ? 1 : 0);
        if (c.held) {
            EXPECT_NEAR(GetBattleCamera().lockYValue, (fighter->y + opponent->y) * 0.5f, 1.0f);
        }
    }
}

// 771 waits for the opponent to stand, raises the water, flashes white, places both fighters
// (the opponent at 480, she at 800 facing it) with the waterfall behind, readies the round and
// stands.
TEST_F(CraddaStoryFinal, TheDescentPlacesBothFightersAndReadiesTheRound) {
    MakeStory({12}, 1);
    fighter->knockOutState = kKnockedOutInStory;
    fighter->roundReady = 0;
    opponent->x = 300.0f;
    fighter->SetAction(kStoryDescent);
    const int frames = RunWhileAction(kStoryDescent, 1000);
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_EQ(fighter->facing, -1);
    // The flood carried her up with the floor; she comes down onto it and stands.
    EXPECT_GT(RunUntil([&] { return fighter->action == kStand && fighter->y == 0.0f; }, 200), 0);
    EXPECT_FLOAT_EQ(opponent->x, 480.0f);
    EXPECT_EQ(fighter->knockOutState, kNotKnockedOut);
    EXPECT_EQ(fighter->roundReady, 1);
    ASSERT_EQ(events.fades.size(), 1u);
    EXPECT_EQ(events.fades.front().argb, kWhite);
    EXPECT_EQ(events.fades.front().frames, 15);
    bool waterfall = false;
    for (CharacterObject* o : Objects(*fighter, kObjectStageWater)) {
        waterfall = waterfall || o->part == static_cast<std::int16_t>(kWaterfall);
    }
    EXPECT_TRUE(waterfall);
}

// Until the opponent stands, the descent waits in its first part.
TEST_F(CraddaStoryFinal, TheDescentWaitsForTheOpponentToStand) {
    MakeStory({12}, 1);
    opponent->SetAction(kCrouching);
    opponent->stickY = 1;
    fighter->SetAction(kStoryDescent);
    Run(200);
    EXPECT_EQ(fighter->action, kStoryDescent);
    EXPECT_EQ(fighter->part, 0);
}

}  // namespace cradda_story_final_test_local
}  // namespace
