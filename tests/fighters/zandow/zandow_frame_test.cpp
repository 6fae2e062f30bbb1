// Zandow's frame duties: the body pivot and the follow-up window, which run on even while
// hit-stop or the opponent's freeze holds the action, and the round reset.
#include "fighters/zandow/zandow_fixture.h"

namespace {
namespace zandow_frame_test_local {

class ZandowFrame : public ZandowFixture {};

TEST_F(ZandowFrame, FollowUpWindowClosesTenFramesLaterEvenWhileTheActionIsHeld) {
    struct Case {
        const char* name;
        std::int32_t hitStop;
        std::int32_t opponentFreeze;
    };
    const Case cases[] = {{"running", 0, 0}, {"hit-stop", 30, 0}, {"opponent freeze", 0, 30}};
    for (const Case& c : cases) {
        Reset();
        fighter->followUpWindow = 10;
        fighter->hitStop = c.hitStop;
        opponent->freezeTimer = c.opponentFreeze;
        fighter->bodyPivotY = 0;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->followUpWindow, 9) << c.name;
        EXPECT_EQ(fighter->bodyPivotY, 106) << c.name;
        for (int i = 0; i < 9; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->followUpWindow, 0) << c.name;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->followUpWindow, 0) << c.name << ": never below 0";
    }
}

TEST_F(ZandowFrame, RoundResetClosesTheWindowAndSetsTheShadow) {
    fighter->followUpWindow = 10;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->followUpWindow, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
}

}  // namespace zandow_frame_test_local
}  // namespace
