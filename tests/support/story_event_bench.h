#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "support/fighter_test_bench.h"

// A story fixture of the fighter test bench for the scenario events a story opponent
// answers: tables of placements and waits, each case on a fresh pair of fighters (no case
// leans on what the one before it left), and the answers every story opponent shares.
template <typename Fixture>
class StoryEventBench : public Fixture {
  protected:
    void CheckSceneEvents(std::span<const SceneEventCase> cases) {
        for (const SceneEventCase& c : cases) {
            this->Reset();
            this->CheckSceneEvent(c);
        }
    }
    void CheckWaitEvents(std::span<const WaitEventCase> cases) {
        for (const WaitEventCase& c : cases) {
            this->Reset();
            this->CheckWaitEvent(c);
        }
    }

    // A kind no table lists is done, so that a script never waits on it for ever.
    void CheckUnknownKindIsDone() {
        EXPECT_FALSE(this->fighter->OnScriptEvent(kUnknownKind)) << "an unknown kind is done";
    }

    // 103 shows the scene's weather with the aura about the fighter (one emission for 180
    // frames), 113 without the aura.
    void CheckWeatherEvents() {
        for (const auto& [kind, aura] : {std::pair{103u, true}, std::pair{113u, false}}) {
            this->Reset();
            EXPECT_FALSE(this->fighter->OnScriptEvent(kind)) << kind;
            EXPECT_EQ(this->fighter->driftEmission, aura ? 1 : 0) << kind;
            EXPECT_EQ(this->fighter->driftEmitDuration, aura ? 180 : 0) << kind;
        }
    }

  private:
    static constexpr std::uint32_t kUnknownKind = 4242;
};
