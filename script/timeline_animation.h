#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/iclock.h"
#include "script/script.h"
#include "script/script_commands.h"
#include "script/timeline_layer.h"

// Command ids of timeline scripts.
enum TimelineCommand : int32_t {
    kTimelineBpm = 0,
    kTimelinePic = 1,
    kTimelineRect = 2,
    kTimelineBgm = 3,
    kTimelinePlay = 4,
    kTimelineX = 5,
    kTimelineY = 6,
    kTimelineU = 7,
    kTimelineV = 8,
    kTimelineRed = 9,
    kTimelineGreen = 10,
    kTimelineBlue = 11,
    kTimelineAlpha = 12,
    kTimelineScaleX = 13,
    kTimelineScaleY = 14,
    kTimelineAngle = 15,
    kTimelineInterval = 16,
    kTimelineNotify = 17,
    kTimelineEnd = 18,
};

// The command class of "pic": layer, image path, address mode, anchor, blend mode.
using TimelinePicCommand = TCommand5<int32_t, std::string, int32_t, int32_t, int32_t>;

// Plays a beat-timed picture animation written as a script: layers of pictures and plain
// rectangles whose position, texture offset, scale, turn and colour change along eased
// tweens, a music start, notify points and an end. Beats become milliseconds at load;
// playing follows the wall clock, so the animation keeps to the music whatever the frame
// rate.
class TimelineAnimation {
  public:
    // The clock stands in for the system's millisecond timer (tests hand in their own).
    explicit TimelineAnimation(IClock* clock = GetSystemClock());
    ~TimelineAnimation();
    TimelineAnimation(const TimelineAnimation&) = delete;
    TimelineAnimation& operator=(const TimelineAnimation&) = delete;

    // Registers the 19 timeline commands; needed before a load after construction or
    // after Unload.
    void RegisterTimelineCommands();
    // Loads a timeline script. False when it cannot be read. A second load without Unload
    // adds its layers and events to the first.
    bool LoadTimeline(std::string_view path);
    // The same from a script held in memory.
    void LoadTimelineText(std::string_view text);
    // Advances to the clock and applies the events that are due; false once the end time
    // is reached (nothing is applied then).
    bool UpdateTimeline();
    void Draw();
    // Removes every event and layer (releasing their textures) and the script's commands
    // and factories.
    void Unload();

    int32_t tempo = 120;      // beats per minute at the load cursor
    uint32_t startTick = 0;   // clock at the first update; 0 before it
    uint32_t time = 0;        // animation time, ms
    uint32_t endTime = 0;     // ms
    uint32_t cursorBeat = 0;  // beat of the last tempo change (load only)
    uint32_t cursorTime = 0;  // its time, ms (load only)
    CScript script;
    std::map<int32_t, TimelineLayer*> layerMap;
    std::list<TimelineLayer> layers;                // in creation order, which is the drawing order
    std::multimap<uint32_t, TimelineEvent> events;  // by start; equal starts keep script order
    std::string musicPath;
    uint32_t notify = 0;  // set by an update in which a notify point passed

  private:
    void BuildFromScript();
    void ApplyCommand(const CCommandBase& command, bool* sawEnd);
    void AddFrame(int32_t layerId, TextureHandle texture, int width, int height,
                  int32_t addressMode, int32_t anchor, int32_t blendMode);
    void AddTween(const CCommandBase& command);
    void AddInstant(int32_t commandId, int32_t beat);
    void ApplyEvent(const TimelineEvent& event);
    TimelineLayer* FindLayer(int32_t layerId);
    // Times of beats under the load cursor's tempo.
    uint32_t BeatTime(int32_t beat) const;
    uint32_t FractionalBeatTime(float beat) const;
    uint32_t FractionalBeatEnd(float beat, float length) const;

    IClock* clock_;
};
