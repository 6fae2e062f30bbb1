// Wirrac's story defeat: knocked out in a pattern it takes the story weather off and lets its
// floor segments fall; beaten on the final battle's last card it throws up the defeat marker
// 997 once, which bounces inside the view and lands to let the floor break begin.
#include "effects/battle_camera.h"
#include "fighters/wirrac/wirrac_fixture.h"
#include "fighters/wirrac/wirrac_story.h"
#include "support/recorded_script_events.h"

namespace {
namespace wirrac_story_defeat_test_local {

using namespace wirrac;

class WirracStoryDefeat : public WirracFixture {
  protected:
    // Knocked out (action 99) with the hand of story cards `hand`.
    void KnockOut(std::initializer_list<std::uint16_t> hand) {
        MakeStory(hand, 1);
        fighter->hp = 0;
        fighter->SetAction(99);
    }
    std::size_t Markers() { return Objects(*fighter, kObjectDefeatMarker).size(); }
    RecordedScriptEvents events;
};

TEST_F(WirracStoryDefeat, OnlyTheFinalBattlesLastCardThrowsTheMarker) {
    struct Case {
        std::initializer_list<std::uint16_t> hand;
        bool marker;
        bool weatherOff;
    };
    const Case cases[] = {
        {{17}, true, false},     {{13}, false, true},      {{250}, false, true},
        {{13, 17}, false, true}, {{17, 13}, false, false},
    };
    for (const Case& c : cases) {
        Reset();
        events.weathers.clear();
        KnockOut(c.hand);
        fighter->floorSegmentsUp = 1;
        RunFrame();
        SCOPED_TRACE(*c.hand.begin());
        EXPECT_EQ(Markers(), c.marker ? 1u : 0u);
        EXPECT_EQ(fighter->storyDefeatStage, c.marker ? kDefeatMarkerFlying : 0);
        EXPECT_EQ(fighter->floorSegmentsUp, 0) << "the segments fall";
        EXPECT_EQ(!events.weathers.empty() && events.weathers.back() == 21, c.weatherOff);
        RunFrame();
        EXPECT_EQ(Markers(), c.marker ? 1u : 0u) << "once";
    }
    // Standing, it is not beaten.
    Reset();
    MakeStory({17}, 1);
    RunFrame();
    EXPECT_EQ(Markers(), 0u);
}

// The marker rises at 20 and falls by 0.25 a tick, turning back at the view's edges, and on
// landing at y 0 it rests on the floor and tells the fighter.
TEST_F(WirracStoryDefeat, TheMarkerBouncesInsideTheViewAndLands) {
    KnockOut({17});
    fighter->x = 1200.0f;
    GetBattleCamera().viewLeft = 0.0f;
    GetBattleCamera().viewRight = 1230.0f;
    RunFrame();
    ASSERT_EQ(Markers(), 1u);
    CharacterObject* marker = Objects(*fighter, kObjectDefeatMarker).front();
    float farthest = 0.0f;
    int ticks = 0;
    while (fighter->storyDefeatStage != kDefeatMarkerLanded && ticks < 400) {
        fighter->objects->UpdateAll();
        farthest = std::max(farthest, marker->x);
        ++ticks;
    }
    EXPECT_EQ(fighter->storyDefeatStage, kDefeatMarkerLanded);
    EXPECT_LE(farthest, 1230.0f + 5.0f) << "turned back at the view's right edge";
    EXPECT_LT(marker->x, 1230.0f);
    EXPECT_FLOAT_EQ(marker->y, 0.0f);
    EXPECT_GE(ticks, 150);  // 20 up and back at 0.25 a tick: about 160 ticks
}

}  // namespace wirrac_story_defeat_test_local
}  // namespace
