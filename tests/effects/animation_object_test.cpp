/*
 * Steps effects through sequences held in memory and checks which part and frame each call lands
 * on, when a sequence reports its end, and how textures, velocity and random numbers come out.
 * SetUp writes five sequences of different shapes; Run selects one, calls StepAnimation repeatedly
 * and records the state after each call, and ExpectSteps compares that record with a table. The
 * first row of a table is thus the state after one call, not the starting frame.
 */
#include "effects/animation_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/effect_test_support.h"
#include "engine/core/random.h"

namespace {

struct Step {
    bool ended;
    std::int16_t part;
    std::int16_t frame;
};

class AnimationObjectTest : public testing::Test {
  protected:
    void SetUp() override {
        PatternWriter writer;
        writer.AddTexture("a.bmp");
        writer.BeginSequence(1);  // durations 3, 0, -2
        for (std::int16_t duration : {3, 0, -2}) {
            PatternWriter::Frame frame;
            frame.duration = duration;
            writer.AddFrame(frame);
        }
        writer.BeginSequence(2);  // four one-tick frames
        writer.AddFrames(4);
        writer.BeginSequence(3, true);  // a looping part
        writer.AddFrames(2);
        writer.BeginSequence(4);  // three parts
        writer.AddFrames(2);
        writer.AddPart();
        writer.AddFrames(1);
        writer.AddPart();
        writer.AddFrames(3);
        writer.BeginSequence(5);  // a second texture, and one past the list
        PatternWriter::Frame textured;
        // The list holds one texture, so index 0 is valid and index 1 lies just past its end.
        textured.textureIndex = 0;
        writer.AddFrame(textured);
        textured.textureIndex = 1;
        writer.AddFrame(textured);
        LoadInto(store_, writer);
        object_.sequenceMap = &store_.sequences;
        object_.textureList = &store_.textures;
    }

    std::vector<Step> Run(std::int16_t action, int calls) {
        object_.SetAction(action);
        std::vector<Step> steps;
        for (int i = 0; i < calls; ++i) {
            bool ended = object_.StepAnimation();
            steps.push_back({ended, object_.part, object_.frame});
        }
        return steps;
    }

    PatternStore store_;
    SteppingEffect object_;
};

void ExpectSteps(const std::vector<Step>& actual, const std::vector<Step>& expected) {
    // A failed ASSERT leaves only this helper, which is enough to keep the loop from indexing past
    // a shorter record.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i + 1);
        EXPECT_EQ(actual[i].ended, expected[i].ended);
        EXPECT_EQ(actual[i].part, expected[i].part);
        EXPECT_EQ(actual[i].frame, expected[i].frame);
    }
}

TEST_F(AnimationObjectTest, FrameShowsForItsDurationAndShortDurationsCountAsOne) {
    // Duration 3 keeps frame 0 through calls 1 and 2 and moves on at call 3. Frames 1 and 2 take
    // one call each, so call 5 reports the end and is already back on frame 0.
    ExpectSteps(
        Run(1, 6),
        {{false, 0, 0}, {false, 0, 0}, {false, 0, 1}, {false, 0, 2}, {true, 0, 0}, {false, 0, 0}});
}

TEST_F(AnimationObjectTest, OnePartSequenceEndsOnTheCallThatLeavesItsLastFrame) {
    ExpectSteps(Run(2, 8), {{false, 0, 1},
                            {false, 0, 2},
                            {false, 0, 3},
                            {true, 0, 0},
                            {false, 0, 1},
                            {false, 0, 2},
                            {false, 0, 3},
                            {true, 0, 0}});
    EXPECT_EQ(object_.currentFrame, &store_.sequences.at(2)->frames[0]);
}

TEST_F(AnimationObjectTest, LoopingPartNeverEnds) {
    for (const Step& step : Run(3, 50)) EXPECT_FALSE(step.ended);
}

TEST_F(AnimationObjectTest, PartsCountUpAndWrapWithOneEndPerPass) {
    // Parts of 2, 1 and 3 frames make six calls a pass. Leaving a part that is not the last moves
    // to the next one without reporting an end.
    std::vector<Step> pass = {{false, 0, 1}, {false, 1, 0}, {false, 2, 0},
                              {false, 2, 1}, {false, 2, 2}, {true, 0, 0}};
    std::vector<Step> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    ExpectSteps(Run(4, 12), twice);

    object_.SetAction(4);
    object_.StepAnimation();
    object_.StepAnimation();
    EXPECT_EQ(object_.part, 1);
    EXPECT_EQ(object_.partTicks, 0);  // restarts with every part
    object_.StepAnimation();
    // Calls 2 and 3 each enter a new part, so the count stays 0 until call 4 remains inside part
    // 2.
    EXPECT_EQ(object_.partTicks, 0);
    object_.StepAnimation();
    EXPECT_EQ(object_.partTicks, 1);
}

TEST_F(AnimationObjectTest, PartNavigation) {
    object_.SetAction(4);
    // Already at the first part, so this must stay there rather than wrap to the last.
    object_.PrevPart();
    EXPECT_EQ(object_.part, 0);
    EXPECT_EQ(object_.frameCount, 2);

    object_.SetActionAtPart(4, 2);
    EXPECT_EQ(object_.part, 2);
    EXPECT_EQ(object_.frameCount, 3);
    object_.PrevPart();
    EXPECT_EQ(object_.part, 1);
    EXPECT_EQ(object_.frameCount, 1);

    object_.SetActionAtPart(4, 4);  // past the last part: wraps through the ring
    // The part number is kept as 4, but four steps round a ring of three parts end on the second
    // one, which has a single frame.
    EXPECT_EQ(object_.part, 4);
    EXPECT_EQ(object_.frameCount, 1);

    object_.SetFrame(2);
    object_.PrevFrame();
    EXPECT_EQ(object_.frame, 0);
}

TEST_F(AnimationObjectTest, MissingIdPlaysTheSharedEmptySequence) {
    ExpectSteps(Run(77, 3), {{true, 0, 0}, {true, 0, 0}, {true, 0, 0}});
    EXPECT_EQ(object_.frameCount, 1);
    EXPECT_EQ(object_.frameDuration, 1);
    EXPECT_EQ(object_.CurrentTexture(), 0u);

    // Without a map every id counts as missing, so even id 2 falls back to the empty sequence.
    object_.sequenceMap = nullptr;
    ExpectSteps(Run(2, 1), {{true, 0, 0}});
}

TEST_F(AnimationObjectTest, TextureIndexOutsideTheListGivesNoTexture) {
    object_.SetAction(5);
    EXPECT_EQ(object_.CurrentTexture(), 1u);
    object_.StepAnimation();
    EXPECT_EQ(object_.currentFrame->textureIndex, 1);
    EXPECT_EQ(object_.CurrentTexture(), 0u);
}

TEST(AnimationObjectBase, SetVelocityPolarTurnsClockwiseOnScreen) {
    SteppingEffect object;
    // World y grows upward, so the negative vy points down the screen. EXPECT_FLOAT_EQ leaves
    // almost no room around zero, so vx must not carry the small remainder that a rounded pi/2
    // would leave.
    object.SetVelocityPolar(90.0f, 2.0f);
    EXPECT_FLOAT_EQ(object.vx, 0.0f);
    EXPECT_FLOAT_EQ(object.vy, -2.0f);
    object.SetVelocityPolar(0.0f, 2.0f);
    EXPECT_FLOAT_EQ(object.vx, 2.0f);
    EXPECT_FLOAT_EQ(object.vy, 0.0f);
}

TEST(AnimationObjectBase, RandomBetweenDrawsOneWordWhateverTheBounds) {
    struct Case {
        std::int32_t min, max;
    };
    for (Case c : {Case{5, 6}, Case{5, 5}, Case{9, 3}, Case{-10, 10}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            SeedRandom(seed);
            std::int32_t value = AnimationObjectBase::RandomBetween(c.min, c.max);
            std::uint32_t after = RandomU32();
            // Replays the seed, discards one word and compares the next: had RandomBetween drawn
            // none or two, the streams would be out of step. Equal or reversed bounds return min
            // but still cost a word. Max itself is excluded, so 5..6 can only give 5.
            SeedRandom(seed);
            RandomU32();
            EXPECT_EQ(after, RandomU32());  // exactly one word was drawn
            if (c.max > c.min) {
                EXPECT_GE(value, c.min);
                EXPECT_LT(value, c.max);
            } else {
                EXPECT_EQ(value, c.min);
            }
        }
    }
}

}  // namespace
