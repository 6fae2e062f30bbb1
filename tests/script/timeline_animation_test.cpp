/*
 * Loads timeline scripts from text, steps them with a fake clock and checks the event times, the
 * layer values, the music calls and the quads drawn. Load turns beats into milliseconds and queues
 * events; the first update starts the animation at time 0, and later ones move a smoothed time and
 * apply the events it reaches. That smoothing means the clock cannot simply be set to a wanted
 * time, so UpdateAt works out the steps that land on it. Unless a script changes the tempo, a beat
 * lasts 500 ms.
 */
#include "script/timeline_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"
#include "script/music_services.h"
#include "script/timeline_ease.h"
#include "support/fake_clock.h"
#include "support/recording_draw_backend.h"

namespace {

// clock_ is declared before timeline_, which keeps a pointer to it, so the clock is built first
// and destroyed last.
class TimelineTest : public ::testing::Test {
  protected:
    // Registers the commands on each call because Unload drops them; registering them again before
    // a second load does no harm.
    void Load(const std::string& text) {
        timeline_.RegisterTimelineCommands();
        timeline_.LoadTimelineText(text);
    }
    // The first update: the animation starts at time 0.
    bool Start() {
        const bool running = timeline_.UpdateTimeline();
        EXPECT_EQ(timeline_.time, 0u);
        return running;
    }
    // Plays 16 ms frames, then one shorter or longer step that lands the smoothed time
    // exactly on ms. Returns the last update's answer.
    bool UpdateAt(uint32_t ms) {
        // Signed, because the distance worked out from it may fall below zero, which an unsigned
        // type would turn into a huge step.
        auto elapsed = [&] { return static_cast<int64_t>(clock_.NowMs() - timeline_.startTick); };
        // The clock step after which the next update gives exactly ms.
        auto needed = [&] { return 2 * int64_t{ms} - timeline_.time - 16 - elapsed(); };
        // An update sets time to (time + elapsed + 16) / 2, and needed() is that solved for the
        // clock step. From a fresh start, UpdateAt(500) first needs 984; each 16 ms frame takes 32
        // off, so 30 frames leave time 480 and a step of 24. The last update then gives (480 + 504
        // + 16) / 2 = 500. Stopping at 32 or less keeps a steady run from overshooting.
        while (needed() > 32) {
            clock_.Advance(16);
            if (!timeline_.UpdateTimeline()) return false;
        }
        // Fails when ms lies too close to the present time or behind it, since the clock cannot be
        // turned back.
        EXPECT_GE(needed(), 0) << "cannot land on " << ms << " ms";
        clock_.Advance(static_cast<uint32_t>(std::max<int64_t>(needed(), 0)));
        const bool running = timeline_.UpdateTimeline();
        // After the end the time is not checked, because the caller is then interested in the
        // false answer.
        if (running) {
            EXPECT_EQ(timeline_.time, ms);
        }
        return running;
    }
    // at() throws for an id without a layer, where operator[] would add an empty entry and change
    // the map under test.
    TimelineLayer& Layer(int32_t id) { return *timeline_.layerMap.at(id); }

    FakeClock clock_;
    TimelineAnimation timeline_{&clock_};
};

using EventTimes = std::vector<std::tuple<int32_t, uint32_t, uint32_t>>;  // id, start, end

// Lists the queued events in the order the timeline holds them and checks that each one is filed
// under its own start time.
EventTimes Times(const TimelineAnimation& timeline) {
    EventTimes times;
    for (const auto& [start, event] : timeline.events) {
        EXPECT_EQ(start, event.start);
        times.emplace_back(event.commandId, event.start, event.end);
    }
    return times;
}

// A tempo holds from its own beat on, so times add up piece by piece: beat 8 is 8 * 500 = 4000,
// and at 60 bpm beat 10 is 4000 + 2 * 1000 = 6000. Lengths are in beats as well, so 0.25 beats
// there last 250 ms. Notify 8 stands after notify 10 in the script but has to come out before it.
TEST_F(TimelineTest, BeatsBecomeMillisecondsUnderEachTempo) {
    Load(
        "rect:1,10,10,0,0,1\n"
        "notify:2\n"          // 120 bpm: 1000 ms
        "x:1,1.5,1,100,0\n"   // 750 to 1250
        "bpm:8,60\n"          // beat 8 at 4000 ms
        "notify:10\n"         // 6000
        "notify:8\n"          // 4000
        "x:1,9.5,0.25,5,0\n"  // 5500 to 5750
        "bpm:12,90\n"         // beat 12 at 8000 ms
        "notify:13\n"         // 8000 + 60000 / 90, truncated: 8666
        "y:1,13.5,1,0,0\n"    // 9000 to 9666.67, truncated: 9666
        "alpha:1,13.5,0,9,0\n"
        "end:16\n");  // 8000 + 240000 / 90: 10666
    // In start order; equal starts keep script order.
    EXPECT_EQ(Times(timeline_), (EventTimes{{5, 750, 1250},
                                            {17, 1000, 1000},
                                            {17, 4000, 4000},
                                            {5, 5500, 5750},
                                            {17, 6000, 6000},
                                            {17, 8666, 8666},
                                            {6, 9000, 9666},
                                            {12, 9000, 9000}}));
    EXPECT_EQ(timeline_.endTime, 10666u);
}

TEST_F(TimelineTest, TempoOfZeroOrBelowIsIgnored) {
    ::testing::internal::CaptureStderr();
    // A tempo of 0 would mean dividing by zero and a negative one would run time backwards. Both
    // lines are skipped and 120 bpm stays, so beats 4, 6 and 8 fall on 2000, 3000 and 4000 ms.
    Load("bpm:4,0\nnotify:4\nbpm:4,-5\nnotify:6\nend:8\n");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("tempo"), std::string::npos);
    EXPECT_EQ(Times(timeline_), (EventTimes{{17, 2000, 2000}, {17, 3000, 3000}}));
    EXPECT_EQ(timeline_.endTime, 4000u);
}

TEST_F(TimelineTest, MissingEndMeansTheLastEventsEnd) {
    Load("rect:1,10,10,0,0,1\nx:1,0,3,1,0\nnotify:1\n");
    // The latest end counts, not the last line: x ends at beat 3, 1500 ms, while the notify
    // written after it is at 500 ms.
    EXPECT_EQ(timeline_.endTime, 1500u);
    Load("rect:2,10,10,0,0,1\n");  // a second load adds to the first
    EXPECT_EQ(timeline_.layers.size(), 2u);
    EXPECT_EQ(timeline_.endTime, 1500u);
}

TEST_F(TimelineTest, ClockMovesHalfwayTowardsTheElapsedTimePlusOneFrame) {
    Load("end:100\n");
    ASSERT_TRUE(Start());
    clock_.Advance(100);
    ASSERT_TRUE(timeline_.UpdateTimeline());
    EXPECT_EQ(timeline_.time, 58u);  // (0 + 100 + 16) / 2
    clock_.Advance(100);
    ASSERT_TRUE(timeline_.UpdateTimeline());
    EXPECT_EQ(timeline_.time, 137u);  // (58 + 200 + 16) / 2
    // Steady 16 ms frames settle on the elapsed time.
    for (int i = 0; i < 40; ++i) {
        clock_.Advance(16);
        ASSERT_TRUE(timeline_.UpdateTimeline());
    }
    // Halving in whole milliseconds may leave a small gap: 63 ms behind at the start of the loop
    // shrinks to 32, 16, 8, 4, 2 and 1 and then stays at 1 if halves are rounded down. The
    // tolerance of 2 allows for that.
    EXPECT_NEAR(static_cast<double>(timeline_.time), 200.0 + 40 * 16, 2.0);
}

// Ease in follows 1 - cos and ease out follows sin over a quarter turn, so half way they stand at
// 0.2929 and 0.7071. An unknown type such as 7 is at 1 as soon as the input is above 0. Inputs
// outside 0 to 1 are held at the ends.
TEST(TimelineEase, EachKindAtItsMidpointAndEnds) {
    struct Case {
        int32_t type;
        float half;
    };
    const Case cases[] = {{kEaseLinear, 0.5f},
                          {kEaseIn, 1.0f - std::cos(3.14159265f / 4)},
                          {kEaseOut, std::sin(3.14159265f / 4)},
                          {7, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.type, 0.5f), c.half, 1e-4f) << c.type;
        EXPECT_EQ(EaseValue(c.type, 0.0f), 0.0f) << c.type;
        EXPECT_EQ(EaseValue(c.type, -3.0f), 0.0f) << c.type;
        EXPECT_EQ(EaseValue(c.type, 1.0f), 1.0f) << c.type;
        EXPECT_EQ(EaseValue(c.type, 8.0f), 1.0f) << c.type;
    }
}

TEST_F(TimelineTest, TweensFollowTheirEaseAtHalfTime) {
    // Each layer moves x from 0 to 100 and red from 255 to 0 over 2 beats (1000 ms).
    Load(
        "rect:0,1,1,0,0,1\nrect:1,1,1,0,0,1\nrect:2,1,1,0,0,1\nrect:3,1,1,0,0,1\n"
        "x:0,0,2,100,0\nx:1,0,2,100,1\nx:2,0,2,100,2\nx:3,0,2,100,3\n"
        "r:0,0,2,0,0\nr:1,0,2,0,1\nr:2,0,2,0,2\nr:3,0,2,0,3\n"
        "end:8\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Layer(3).x, 0.0f);  // at its start time a change still shows its start value
    ASSERT_TRUE(UpdateAt(500));
    EXPECT_FLOAT_EQ(Layer(0).x, 50.0f);
    EXPECT_NEAR(Layer(1).x, 29.29f, 0.05f);
    EXPECT_NEAR(Layer(2).x, 70.71f, 0.05f);
    EXPECT_EQ(Layer(3).x, 100.0f);
    // Colour channels are whole numbers and drop the fraction, while positions keep theirs.
    EXPECT_EQ(Layer(0).red, 127);  // 127.5 truncated
    EXPECT_EQ(Layer(1).red, 180);  // 255 - 0.2929 * 255 = 180.3
    EXPECT_EQ(Layer(2).red, 74);   // 255 - 0.7071 * 255 = 74.7
    EXPECT_EQ(Layer(3).red, 0);
}

TEST_F(TimelineTest, ChangesStartWhereTheLastFinishedChangeLeftOff) {
    Load(
        "rect:1,1,1,0,0,1\n"
        "x:1,0,1,100,0\n"  // 0 to 500 ms: to 100
        "x:1,2,2,0,0\n"    // 1000 to 2000 ms: back to 0
        "g:1,1,1,300,0\n"  // 500 to 1000 ms: to 300, which keeps its low byte 44
        "end:8\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UpdateAt(250));
    EXPECT_FLOAT_EQ(Layer(1).x, 50.0f);
    ASSERT_TRUE(UpdateAt(750));
    EXPECT_FLOAT_EQ(Layer(1).x, 100.0f);
    // A finished change stores its target as the start value for the next one. The second x change
    // therefore runs from 100 to 0 and shows 50 at 1500 ms; had the start stayed at 0, it would
    // show 0 there.
    EXPECT_FLOAT_EQ(Layer(1).startX, 100.0f);
    EXPECT_EQ(Layer(1).green, 21);  // halfway to 300: 277, low byte 21
    ASSERT_TRUE(UpdateAt(1500));
    EXPECT_FLOAT_EQ(Layer(1).x, 50.0f);
    EXPECT_EQ(Layer(1).green, 44);
    EXPECT_EQ(Layer(1).startGreen, 44);
    ASSERT_TRUE(UpdateAt(2100));
    EXPECT_FLOAT_EQ(Layer(1).x, 0.0f);
    // Finished changes leave the queue, so it is empty here although the timeline itself runs on
    // to 4000 ms.
    EXPECT_TRUE(timeline_.events.empty());
}

TEST_F(TimelineTest, ZeroLengthChangesAndBeatZeroEventsApplyWhenReached) {
    Load(
        "rect:1,1,1,0,0,1\n"
        "alpha:1,0,0,255,0\n"  // beat 0: applied by the first update
        "alpha:2,0,0,255,0\n"  // layer 2 does not exist (yet): ignored
        "x:1,1,0,42,0\n"       // a jump at 500 ms
        "rect:2,1,1,0,0,1\n"
        "end:4\n");
    // Only the changes to layer 1 are queued. A layer is looked up when its line is read, so the
    // alpha line for layer 2, placed before its rect, is lost for good and that layer keeps alpha
    // 0.
    EXPECT_EQ(timeline_.events.size(), 2u);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Layer(1).alpha, 255);
    EXPECT_EQ(Layer(2).alpha, 0);
    EXPECT_EQ(Layer(1).x, 0.0f);
    ASSERT_TRUE(UpdateAt(480));
    EXPECT_EQ(Layer(1).x, 0.0f);
    ASSERT_TRUE(UpdateAt(520));
    EXPECT_EQ(Layer(1).x, 42.0f);
}

TEST_F(TimelineTest, NothingAppliesAtOrAfterTheEnd) {
    Load("rect:1,1,1,0,0,1\nalpha:1,0,4,200,0\nnotify:2\nend:2\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UpdateAt(900));
    // The fade runs over 2000 ms, past the end at 1000 ms, so at 900 ms it has reached 200 * 0.45
    // = 90.
    EXPECT_EQ(Layer(1).alpha, 90);
    // One late frame jumps past the end: nothing of it is applied.
    clock_.Advance(1000);
    // The smoothed time jumps from 900 to (900 + 1904 + 16) / 2 = 1410. The end is tested before
    // events are applied; otherwise alpha would become 141 and the notify at 1000 ms would fire.
    EXPECT_FALSE(timeline_.UpdateTimeline());
    EXPECT_GE(timeline_.time, 1000u);
    EXPECT_EQ(Layer(1).alpha, 90);
    EXPECT_EQ(timeline_.notify, 0u);  // the notify point at the end never fires
    clock_.Advance(500);
    EXPECT_FALSE(timeline_.UpdateTimeline());
    EXPECT_EQ(Layer(1).alpha, 90);
}

TEST_F(TimelineTest, NotifyIsSetOnlyInTheUpdateThatPassesIt) {
    Load("notify:1\nnotify:3\nend:8\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(timeline_.notify, 0u);
    ASSERT_TRUE(UpdateAt(400));
    EXPECT_EQ(timeline_.notify, 0u);
    // The frames leading here reach 496 ms, so it is the last update, from 496 to 520, that passes
    // the notify at 500 ms. Had an earlier frame passed it, the flag would already be cleared
    // again.
    ASSERT_TRUE(UpdateAt(520));
    EXPECT_EQ(timeline_.notify, 1u);
    ASSERT_TRUE(UpdateAt(600));
    EXPECT_EQ(timeline_.notify, 0u);
    ASSERT_TRUE(UpdateAt(1490));
    EXPECT_EQ(timeline_.notify, 0u);
    ASSERT_TRUE(UpdateAt(1510));
    EXPECT_EQ(timeline_.notify, 1u);
}

TEST_F(TimelineTest, FrameIndexFollowsTheInterval) {
    // A second rect with the same id adds a frame to that layer, so layer 1 has two frames, 10 and
    // 20 wide, whose widths tell which one was drawn.
    Load(
        "rect:1,10,10,0,0,1\nrect:1,20,20,0,0,1\ninterval:1,500\n"
        "rect:2,10,10,0,0,1\ninterval:2,0\n"  // an interval of 0 stays on the first frame
        "rect:3,10,10,0,0,1\n"                // the default interval is 1000 ms
        "interval:9,100\n"                    // no layer 9: ignored
        "alpha:1,0,0,255,0\nend:8\n");
    EXPECT_EQ(Layer(1).frameInterval, 500u);
    RecordingDrawBackend backend;
    std::vector<float> widths;
    // Expects one quad, since layers 2 and 3 keep alpha 0 and are not drawn. A failed ASSERT
    // leaves just this lambda, not the test, and then no width is added.
    auto draw = [&] {
        backend.quads.clear();
        timeline_.Draw();
        ASSERT_EQ(backend.quads.size(), 1u);
        widths.push_back(backend.quads[0].vertices[1].x - backend.quads[0].vertices[0].x);
    };
    ASSERT_TRUE(Start());
    draw();
    ASSERT_TRUE(UpdateAt(499));
    EXPECT_EQ(Layer(1).frameIndex, 0u);
    ASSERT_TRUE(UpdateAt(520));
    EXPECT_EQ(Layer(1).frameIndex, 1u);
    draw();
    ASSERT_TRUE(UpdateAt(1020));
    // The index is the time divided by the interval, 1020 / 500 = 2, and is not wrapped to the
    // number of frames. Drawing does the wrapping: index 2 of two frames shows the first again,
    // hence the last width of 10.
    EXPECT_EQ(Layer(1).frameIndex, 2u);
    EXPECT_EQ(Layer(2).frameIndex, 0u);
    EXPECT_EQ(Layer(3).frameIndex, 1u);
    draw();
    EXPECT_EQ(widths, (std::vector<float>{10.0f, 20.0f, 10.0f}));
}

// Stands in for the music player while it lives and logs the calls in order, so one comparison
// covers both what was asked for and when.
class RecordingMusic : public IMusicServices {
  public:
    RecordingMusic() { SetMusicServices(this); }
    ~RecordingMusic() override { SetMusicServices(nullptr); }
    void LoadMusic(const std::string& path) override { calls.push_back("load " + path); }
    // A null path means the music prepared earlier. It gets its own text because a std::string
    // must not be built from a null pointer.
    void StartMusicAsync(const char* path) override {
        calls.push_back(path ? std::string("start ") + path : "start prepared");
    }
    std::vector<std::string> calls;
};

TEST_F(TimelineTest, MusicIsPreparedAtTheStartAndPlayedAtItsBeat) {
    RecordingMusic music;
    Load("bgm:data/bgm/op.ogg\nplay:2\nend:4\n");
    // Loading the script must not touch the music; the first update prepares it, and the play
    // command at beat 2, 1000 ms, starts it.
    EXPECT_TRUE(music.calls.empty());
    ASSERT_TRUE(Start());
    EXPECT_EQ(music.calls, std::vector<std::string>{"load data/bgm/op.ogg"});
    ASSERT_TRUE(UpdateAt(900));
    EXPECT_EQ(music.calls.size(), 1u);
    ASSERT_TRUE(UpdateAt(1020));
    // One more update after the start, to show that play does not fire a second time.
    ASSERT_TRUE(UpdateAt(1100));
    EXPECT_EQ(music.calls, (std::vector<std::string>{"load data/bgm/op.ogg", "start prepared"}));
}

TEST_F(TimelineTest, UnloadEmptiesEverythingAndNeedsTheCommandsAgain) {
    Load("rect:1,10,10,0,0,1\nx:1,0,2,5,0\nend:4\n");
    timeline_.Unload();
    EXPECT_TRUE(timeline_.layers.empty());
    EXPECT_TRUE(timeline_.layerMap.empty());
    EXPECT_TRUE(timeline_.events.empty());
    // Calls the loader directly, without Load, because Load would register the commands again and
    // hide that Unload removed them.
    timeline_.LoadTimelineText("rect:1,10,10,0,0,1\n");
    EXPECT_TRUE(timeline_.layers.empty());  // no commands registered
    Load("rect:1,10,10,0,0,1\n");
    EXPECT_EQ(timeline_.layers.size(), 1u);
}

// Drawing goes through the draw backend: the quads show anchor, scale, turn, position and
// colour, layers in creation order.
class TimelineDrawTest : public TimelineTest {
  protected:
    struct Point {
        float x, y;
    };
    // Corners come in the order top left, top right, bottom left, bottom right of the unturned
    // sprite, so 0 and 3 lie on a diagonal.
    std::vector<Point> Corners(size_t quad) {
        std::vector<Point> corners;
        for (const SpriteVertex& v : backend_.quads.at(quad).vertices)
            corners.push_back({v.x, v.y});
        return corners;
    }
    RecordingDrawBackend backend_;
};

TEST_F(TimelineDrawTest, AnchorPlacesTheFrameOnTheLayerPosition) {
    struct Case {
        int anchor;
        Point top_left;
    };
    // The frame is 100 x 50 and the layer stands at 320, 240. Anchor 1 is the centre, giving 320 -
    // 50 and 240 - 25; 2 is the bottom left, 3 the top right and 4 the bottom right corner.
    const Case cases[] = {{0, {320, 240}}, {1, {270, 215}}, {2, {320, 190}},
                          {3, {220, 240}}, {4, {220, 190}}, {7, {320, 240}}};
    for (const Case& c : cases) {
        timeline_.Unload();
        Load("rect:1,100,50,0," + std::to_string(c.anchor) +
             ",1\nalpha:1,0,0,255,0\nx:1,0,0,320,0\ny:1,0,0,240,0\nend:4\n");
        ASSERT_TRUE(Start());
        backend_.quads.clear();
        timeline_.Draw();
        ASSERT_EQ(backend_.quads.size(), 1u);
        const std::vector<Point> corners = Corners(0);
        // The quad is moved by half a pixel up and to the left, which the expected corners have to
        // include.
        EXPECT_FLOAT_EQ(corners[0].x, c.top_left.x - 0.5f) << c.anchor;
        EXPECT_FLOAT_EQ(corners[0].y, c.top_left.y - 0.5f) << c.anchor;
        // An unknown anchor leaves the sprite without a shape.
        const float width = c.anchor == 7 ? 0.0f : 100.0f;
        EXPECT_FLOAT_EQ(corners[3].x - corners[0].x, width) << c.anchor;
        // Start expects time 0 from the first update of each case, so this case's start tick is
        // cleared before the next one.
        timeline_.startTick = 0;
    }
}

TEST_F(TimelineDrawTest, ScaleTurnPositionAndColourReachTheQuad) {
    Load(
        "rect:5,100,50,0,0,2\n"  // drawn first although its id is larger
        "rect:2,10,10,0,0,1\n"
        "rect:3,10,10,0,0,1\n"  // stays invisible: alpha 0
        "sx:5,0,0,2,0\nangle:5,0,0,90,0\nx:5,0,0,320,0\ny:5,0,0,240,0\n"
        "alpha:5,0,0,200,0\nr:5,0,0,16,0\ng:5,0,0,32,0\nb:5,0,0,48,0\n"
        "alpha:2,0,0,255,0\nend:4\n");
    ASSERT_TRUE(Start());
    timeline_.Draw();
    // Two quads for three layers: layer 3 still has alpha 0 and is skipped.
    ASSERT_EQ(backend_.quads.size(), 2u);
    // Scaled to 200 x 50, turned 90 degrees about the top-left corner, then moved.
    const std::vector<Point> corners = Corners(0);
    // The turn takes the 200 wide top edge straight down, so the top right corner lands at 240 +
    // 200 = 440, and the 50 high left edge points left to 320 - 50 = 270.
    const Point expected[] = {{320, 240}, {320, 440}, {270, 240}, {270, 440}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x - 0.5f, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y - 0.5f, 1e-3f) << i;
        // The colour is packed as alpha, red, green, blue: 200, 16, 32 and 48 are C8, 10, 20 and
        // 30 in hex.
        EXPECT_EQ(backend_.quads[0].vertices[i].color, 0xC8102030u);
    }
    // Layer 2 comes second and keeps its plain width of 10, so the scale and turn of the layer
    // drawn before it do not carry over.
    EXPECT_FLOAT_EQ(Corners(1)[3].x - Corners(1)[0].x, 10.0f);
    // The draw leaves the renderer on point filtering and alpha blending.
    EXPECT_EQ(GetRenderer()->GetFilter(), 1u);
    EXPECT_EQ(GetRenderer()->GetBlendMode(), 1u);
}

}  // namespace
