// The scenario events every module answers alike (through the framework's
// OnScriptEvent): the placements 5 and 6, the waits 7 and 51 for the stand, boarding the
// carrier 8, and a kind the fighter does not know, which is done so that no script waits
// forever.
#include "battle/character/actions/common_action_ids.h"
#include "battle/object/common_object_ids.h"
#include "conformance_bench.h"

namespace {
namespace conformance_script_events_test_local {

constexpr std::uint32_t kUnknownKinds[] = {0u, 0xFFFFFFFFu};
constexpr std::int16_t kCarried = 139;

class ScriptEvents : public FighterConformance {};

TEST_P(ScriptEvents, PlacementsAreDoneAtOnce) {
    const SceneEventCase cases[] = {
        {5, 0, 0, 0.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},         // standing at the origin
        {6, 790, 2, 480.0f, 800.0f, 1, 0.0f, 0.0f, 0.25f},  // falling in from above
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
}

TEST_P(ScriptEvents, TheWaitsForTheStandHoldUntilTheFighterStands) {
    const WaitEventCase cases[] = {{7, common_action::kFall, 0, true},
                                   {7, common_action::kStand, 0, false},
                                   {51, common_action::kFall, 0, true},
                                   {51, common_action::kStand, 0, false}};
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

TEST_P(ScriptEvents, BoardingTheCarrierMakesItAtTheFighter) {
    fighter->x = 300.0f;
    EXPECT_FALSE(fighter->OnScriptEvent(8));
    EXPECT_EQ(fighter->action, kCarried);
    const auto carriers = Objects(*fighter, kObjectScriptCarrier);
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_FLOAT_EQ(carriers.front()->x, 300.0f);
}

TEST_P(ScriptEvents, AKindTheFighterDoesNotKnowIsDone) {
    for (const std::uint32_t kind : kUnknownKinds) {
        fighter->SetAction(common_action::kStand);
        EXPECT_FALSE(fighter->OnScriptEvent(kind)) << kind;
        EXPECT_EQ(fighter->action, common_action::kStand) << kind;
    }
}

VELMORA_CONFORMANCE_SUITE(ScriptEvents);

}  // namespace conformance_script_events_test_local
}  // namespace
