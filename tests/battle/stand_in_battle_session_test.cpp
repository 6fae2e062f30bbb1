#include "battle/session/stand_in_battle_session.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/input/input_manager.h"

namespace {

struct MatchEnd {
    int frames = 0;
    int winner = -2;
    int32_t result = kBattleContinue;
};

// Runs a match between two computer fighters until the session asks to leave.
MatchEnd RunComputerMatch(uint32_t seed) {
    StandInBattleSession session;
    MatchSettings settings;
    settings.seed = seed;
    session.StartMatch(&settings);
    MatchEnd end;
    // The phase lengths added up, plus 10 spare frames, bound the loop: a match that never ends
    // leaves the result at kBattleContinue and fails the caller's check instead of hanging.
    const int limit = StandInBattleSession::kIntroFrames + StandInBattleSession::kFightFrameLimit +
                      StandInBattleSession::kMatchOverFrames +
                      StandInBattleSession::kWinQuoteFrames + 10;
    // Counting from 1 makes frames the number of updates run when the loop breaks, the ending one
    // included.
    for (end.frames = 1; end.frames <= limit; ++end.frames) {
        end.result = session.UpdateMatch();
        if (end.result != kBattleContinue) break;
    }
    end.winner = session.GetWinner();
    return end;
}

TEST(StandInBattle, AComputerMatchEndsAndReplaysFromItsSeed) {
    for (uint32_t seed : {1u, 77u, 123456u}) {
        const MatchEnd first = RunComputerMatch(seed);
        EXPECT_EQ(first.result, kBattleToSelection) << seed;
        // Another draw in between changes nothing: the match reseeds the generator.
        RandomU32();
        const MatchEnd again = RunComputerMatch(seed);
        EXPECT_EQ(again.frames, first.frames) << seed;
        EXPECT_EQ(again.winner, first.winner) << seed;
    }
}

TEST(StandInBattle, TheExitRequestLeavesOnTheNextUpdate) {
    StandInBattleSession session;
    MatchSettings settings;
    session.StartMatch(&settings);
    EXPECT_EQ(session.UpdateMatch(), kBattleContinue);
    session.SetExitRequest(kBattleToTitle);
    EXPECT_EQ(session.UpdateMatch(), kBattleToTitle);
    // The request is used up by the update that returns it, so the next one carries on as before.
    EXPECT_EQ(session.UpdateMatch(), kBattleContinue);
}

TEST(StandInBattle, JobsMarkTheirWork) {
    StandInBattleSession session;
    session.InitBattleSystem();
    EXPECT_TRUE(session.IsInitialised());
    session.CreateBattleObjects(BattleObjectSet::kVersus);
    EXPECT_TRUE(session.HasBattleObjects());
    MatchSettings settings;
    session.StartMatch(&settings);
    EXPECT_TRUE(session.IsLoaded());
    EXPECT_EQ(session.GetPhase(), StandInBattleSession::kPhaseIntro);
    session.ReleaseMatch();
    EXPECT_FALSE(session.IsLoaded());
    session.DeleteBattleObjects();
    session.ShutdownBattleSystem();
    EXPECT_FALSE(session.IsInitialised());
}

}  // namespace
