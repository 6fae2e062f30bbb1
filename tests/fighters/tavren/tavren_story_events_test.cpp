// Tavren::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: the kinds
// answered at once (done) or held (busy) and what each leaves behind.
#include "effects/battle_camera.h"
#include "fighters/tavren/tavren_story_fixture.h"

namespace {
namespace tavren_story_events_test_local {

using namespace tavren;

class TavrenStoryEvents : public TavrenStoryFixture {
  protected:
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
};

TEST_F(TavrenStoryEvents, PlacementsAndEntrancesAreDoneAtOnce) {
    opponent->x = 700.0f;
    opponent->facing = -1;
    // Each from facing right and at rest, where the case before left the fighter.
    const SceneEventCase cases[] = {
        {9, 795, 0, 100.0f, 2.0f, 1, 6.0f, 15.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
        {105, 795, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {400, 780, 0, 800.0f, 960.0f, -1, 0.0f, -15.0f, 0.5f},
        {402, 780, 8, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {404, 788, 0, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {405, 788, 2, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {407, 788, 4, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {408, 780, 6, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {409, 788, 6, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {410, 788, 7, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {411, 788, 9, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
    // The jump in keeps its launch; the drop from the sky falls at 15 with gravity 0.5.
    Send(9);
    EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 15.0f);
    Send(400);
    EXPECT_FLOAT_EQ(fighter->vy, -15.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

TEST_F(TavrenStoryEvents, WaitsHoldUntilTheFighterIsWhereTheScriptWaitsForIt) {
    const WaitEventCase cases[] = {
        {7, 700, 0, true},    {102, 0, 0, true},    {102, 700, 0, false}, {106, 700, 0, false},
        {111, 780, 0, true},  {121, 700, 0, false}, {401, 780, 6, true},  {401, 780, 7, false},
        {401, 788, 7, true},  {403, 780, 3, true},  {403, 700, 0, false}, {406, 788, 2, true},
        {406, 788, 3, false}, {406, 780, 3, true},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

// The framework's rule: a kind nobody knows answers done, so no script waits forever on it.
TEST_F(TavrenStoryEvents, AKindTheFighterDoesNotKnowIsDone) {
    for (std::uint32_t kind : {0u, 10u, 104u, 399u, 412u, 999u, 0xFFFFFFFFu}) {
        fighter->SetAction(0);
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(fighter->action, 0) << kind;
    }
}

TEST_F(TavrenStoryEvents, ThePanRunsDownFrom640AndHoldsSixtyFrames) {
    BattleCamera& camera = GetBattleCamera();
    EXPECT_FALSE(Send(1));
    EXPECT_EQ(camera.lockX, 1);
    EXPECT_FLOAT_EQ(camera.lockYValue, 640.0f);
    EXPECT_EQ(camera.lockZoom, 1);
    int busy = 0;
    std::vector<float> lockedAt;
    while (Send(2)) {
        lockedAt.push_back(camera.lockYValue);
        ++busy;
        ASSERT_LT(busy, 1000);
    }
    // 128 frames of pan (640 down to 5; the 128th reaches 0 and is the first hold frame),
    // then 59 more hold frames busy and the 60th done.
    EXPECT_EQ(busy, 127 + 59);
    EXPECT_FLOAT_EQ(lockedAt.front(), 640.0f);
    EXPECT_FLOAT_EQ(lockedAt[127], 5.0f);
    EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f);
    EXPECT_FALSE(Send(3));
    EXPECT_EQ(camera.lockX, 0);
    EXPECT_EQ(camera.lockY, 0);
    EXPECT_EQ(camera.lockZoom, 0);
    EXPECT_FALSE(Send(11));
    EXPECT_EQ(camera.lockY, 1);
    EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f);
}

TEST_F(TavrenStoryEvents, ASecondDropReplaysItButMakesNoSecondKnockDownEffect) {
    EXPECT_FALSE(Send(400));
    EXPECT_EQ(Objects(*fighter, kObjectKnockDownEffect).size(), 1u);
    EXPECT_EQ(fighter->reactionObjectActive, 1);
    EXPECT_FALSE(Send(400));
    EXPECT_EQ(Objects(*fighter, kObjectKnockDownEffect).size(), 1u);
    // Once the effect has gone by its own rules, the next drop makes a new one.
    fighter->reactionObjectActive = 0;
    fighter->objects->ReleaseAll();
    EXPECT_FALSE(Send(400));
    EXPECT_EQ(Objects(*fighter, kObjectKnockDownEffect).size(), 1u);
}

TEST_F(TavrenStoryEvents, TheAuraAndTheCarrier) {
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, kCarried);
    const auto carriers = Objects(*fighter, kObjectCarrier);
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_FLOAT_EQ(carriers.front()->x, fighter->x);
    EXPECT_EQ(carriers.front()->facing, 1);
}

}  // namespace tavren_story_events_test_local
}  // namespace
