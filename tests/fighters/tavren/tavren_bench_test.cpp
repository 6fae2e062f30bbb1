// Tavren on the shared fighter test bench with scripted input words and the frame trace:
// what a player's presses start, traced frame by frame, and the same run twice alike.
#include <gtest/gtest.h>

#include "engine/input/key_config.h"
#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

constexpr InputWord kButtonBWord = kInputButton1 << 1;

class TavrenBenchTest : public TavrenFixture {
  protected:
    // Walks right for 20 frames, then presses B and lets go.
    void ScriptWalkThenVolley() {
        Script(0, 0, kInputRight);
        Script(0, 20, 0);
        Script(0, 25, kButtonBWord);
        Script(0, 27, 0);
    }
};

TEST_F(TavrenBenchTest, ScriptedWordsWalkAndFireAsAPlayersWould) {
    Seed(11);
    ScriptWalkThenVolley();
    StartTrace();
    Run(80);
    const std::vector<TracedFrame>& trace = Trace(0);
    ASSERT_EQ(trace.size(), 80u);
    EXPECT_EQ(trace[10].action, 4);  // walking forward
    EXPECT_GT(trace[19].x, trace[10].x);
    int shots = 0;
    for (const TracedFrame& frame : trace) {
        for (const TracedObject& object : frame.created) {
            if (object.action != tavren::kObjectShot) continue;
            ++shots;
            EXPECT_EQ(object.params.size(), 3u);
            EXPECT_EQ(object.facing, 1);
        }
    }
    EXPECT_GT(shots, 0);
    EXPECT_TRUE(Trace(1).front().created.empty());
}

TEST_F(TavrenBenchTest, TheSameSeedAndScriptTraceTheSameFrames) {
    std::vector<TracedFrame> runs[2];
    for (std::vector<TracedFrame>& run : runs) {
        Reset();
        Seed(3);
        ScriptWalkThenVolley();
        StartTrace();
        Run(120);
        run = Trace(0);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].action, runs[1][i].action) << i;
        EXPECT_EQ(runs[0][i].part, runs[1][i].part) << i;
        EXPECT_EQ(runs[0][i].x, runs[1][i].x) << i;
        EXPECT_EQ(runs[0][i].created.size(), runs[1][i].created.size()) << i;
    }
}

// The pool hands a released object's slot (and storage) to the next object made, so an
// object made in the frame its predecessor died shares its address; the trace still lists it.
class TavrenBenchSlotReuse : public TavrenFixture {
  protected:
    void AfterActions() override {
        if (frame_ == 1) fighter->objects->ReleaseAll();
        if (frame_ < 2) {
            const float params[] = {static_cast<float>(frame_), 0.0f, 0.0f};
            fighter->objects->CreateObject(nullptr, fighter.get(), tavren::kObjectShot, 500.0f,
                                           100.0f, 1, 0, params, 3);
        }
        ++frame_;
    }

  private:
    int frame_ = 0;
};

TEST_F(TavrenBenchSlotReuse, AnObjectMadeInTheSlotOfOneThatDiedThatFrameIsTraced) {
    StartTrace();
    Run(2);
    const std::vector<TracedFrame>& trace = Trace(0);
    ASSERT_EQ(trace.size(), 2u);
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_EQ(trace[frame].created.size(), 1u) << frame;
        const TracedObject& made = trace[frame].created.front();
        EXPECT_EQ(made.action, tavren::kObjectShot) << frame;
        EXPECT_FALSE(made.byAction) << frame;
        EXPECT_EQ(made.params.front(), static_cast<float>(frame));
    }
}

}  // namespace
