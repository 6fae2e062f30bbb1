// Loading a timeline script: commands become layers, frames and events with times in ms.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/texture_manager.h"
#include "script/script_commands.h"
#include "script/timeline_animation.h"
#include "script/timeline_properties.h"

namespace {

constexpr float kMsPerMinute = 60000.0f;

using BpmCommand = TCommand2<int32_t, int32_t>;
using PicCommand = TimelinePicCommand;
using RectCommand = TCommand6<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
using BgmCommand = TCommand1<std::string>;
using BeatCommand = TCommand1<int32_t>;
using FloatTweenCommand = TCommand5<int32_t, float, float, float, int32_t>;
using ColorTweenCommand = TCommand5<int32_t, float, float, int32_t, int32_t>;
using IntervalCommand = TCommand2<int32_t, int32_t>;

// Truncates toward zero and wraps into 32 bits like the integer beat times; a time that is
// not a number, or lies beyond any integer, reads 0.
uint32_t WrapToUint32(float value) {
    // The limit lies just under 2^63, about 9.22e18, so the cast to a signed 64-bit integer stays
    // in range. Passing through that type lets -1.5 become -1 and then 4294967295, while casting a
    // negative float straight to unsigned is undefined.
    constexpr float kLimit = 9.2e18f;
    if (!std::isfinite(value) || value >= kLimit || value <= -kLimit) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

// The address mode argument: 0 both wrap, 1 u clamp, 2 v clamp, 3 both clamp.
void ApplyAddressMode(TimelineLayer* layer, int32_t mode) {
    // Any other mode leaves the layer with the address modes it had. Bit 0 clamps u and bit 1
    // clamps v, so 2 wraps u and clamps v.
    if (mode < 0 || mode > 3) return;
    layer->addressU = (mode & 1) ? platform::address::kClamp : platform::address::kWrap;
    layer->addressV = (mode & 2) ? platform::address::kClamp : platform::address::kWrap;
}

// The anchor argument: the point of the frame that lands on the layer's position.
void SetUpFrameSprite(CSpriteEx* sprite, TextureHandle texture, int width, int height,
                      int32_t anchor) {
    // 0 is the top left corner, 1 the centre, 2 the bottom left, 3 the top right and 4 the bottom
    // right. A 64 by 32 frame with anchor 1 is held at (32, 16).
    switch (anchor) {
        case 0:
            sprite->SetupTopLeft(texture, 0, 0, width, height);
            break;
        case 1:
            sprite->Setup(texture, 0, 0, width, height, width / 2, height / 2);
            break;
        case 2:
            sprite->Setup(texture, 0, 0, width, height, 0, height);
            break;
        case 3:
            sprite->Setup(texture, 0, 0, width, height, width, 0);
            break;
        case 4:
            sprite->Setup(texture, 0, 0, width, height, width, height);
            break;
        default:
            break;  // left without set-up
    }
}

// Null when the command is of another class. Several ids share one class, such as play, notify and
// end, so callers go by the id first.
template <typename T>
const T* As(const CCommandBase& command) {
    return dynamic_cast<const T*>(&command);
}

}  // namespace

// The class registered for an id must be the one that ApplyCommand or AddTween casts to; with
// another class the cast gives null and the command has no effect.
void TimelineAnimation::RegisterTimelineCommands() {
    script.RegisterCommand<BpmCommand>(kTimelineBpm, "bpm");
    script.RegisterCommand<PicCommand>(kTimelinePic, "pic");
    script.RegisterCommand<RectCommand>(kTimelineRect, "rect");
    script.RegisterCommand<BgmCommand>(kTimelineBgm, "bgm");
    script.RegisterCommand<BeatCommand>(kTimelinePlay, "play");
    script.RegisterCommand<FloatTweenCommand>(kTimelineX, "x");
    script.RegisterCommand<FloatTweenCommand>(kTimelineY, "y");
    script.RegisterCommand<FloatTweenCommand>(kTimelineU, "u");
    script.RegisterCommand<FloatTweenCommand>(kTimelineV, "v");
    script.RegisterCommand<ColorTweenCommand>(kTimelineRed, "r");
    script.RegisterCommand<ColorTweenCommand>(kTimelineGreen, "g");
    script.RegisterCommand<ColorTweenCommand>(kTimelineBlue, "b");
    script.RegisterCommand<ColorTweenCommand>(kTimelineAlpha, "alpha");
    script.RegisterCommand<FloatTweenCommand>(kTimelineScaleX, "sx");
    script.RegisterCommand<FloatTweenCommand>(kTimelineScaleY, "sy");
    script.RegisterCommand<FloatTweenCommand>(kTimelineAngle, "angle");
    script.RegisterCommand<IntervalCommand>(kTimelineInterval, "interval");
    script.RegisterCommand<BeatCommand>(kTimelineNotify, "notify");
    script.RegisterCommand<BeatCommand>(kTimelineEnd, "end");
}

bool TimelineAnimation::LoadTimeline(std::string_view path) {
    // On failure nothing is built, so layers, events and the end time stay as they were.
    if (!script.Load(path)) return false;
    BuildFromScript();
    return true;
}

void TimelineAnimation::LoadTimelineText(std::string_view text) {
    script.ParseText(text);
    BuildFromScript();
}

// Runs the commands once in script order. The order matters: a beat is converted with the tempo in
// force at that point, and tweens and intervals need their layer to exist already. Only the cursor
// starts afresh; layers and events from an earlier load stay.
void TimelineAnimation::BuildFromScript() {
    tempo = 120;
    cursorBeat = 0;
    cursorTime = 0;
    bool saw_end = false;
    while (const CCommandBase* command = script.NextCommand()) {
        ApplyCommand(*command, &saw_end);
    }
    // Without an end command the animation ends with its last change.
    if (!saw_end) {
        endTime = 0;
        // Events are sorted by start, not by end, so all must be looked at: one from 0 to 5000
        // outlasts one from 1000 to 2000. With no events the end time is 0, and the second update
        // returns false.
        for (const auto& entry : events) endTime = std::max(endTime, entry.second.end);
    }
    // Makes the next UpdateTimeline count as the first, which loads the music and takes a new
    // start tick.
    startTick = 0;
    notify = 0;
}

void TimelineAnimation::ApplyCommand(const CCommandBase& command, bool* sawEnd) {
    switch (command.id) {
        case kTimelineBpm:
            if (const auto* bpm = As<BpmCommand>(command)) {
                // A tempo of 0 or below has no beat length: the change is dropped.
                if (bpm->arg1 <= 0) {
                    std::fprintf(stderr, "velmora: timeline tempo %d at beat %d ignored\n",
                                 bpm->arg1, bpm->arg0);
                    break;
                }
                // The time must be worked out before the cursor beat and tempo change, as it
                // depends on the old ones. From 120 at beat 0, a change to 150 at beat 8 puts the
                // cursor at 8 * 60000 / 120 = 4000 ms, and beat 10 then falls at 4000 + 2 * 60000
                // / 150 = 4800 ms.
                cursorTime = BeatTime(bpm->arg0);
                cursorBeat = static_cast<uint32_t>(bpm->arg0);
                tempo = bpm->arg1;
            }
            break;
        case kTimelinePic:
            // An empty path adds no frame and so creates no layer either.
            if (const auto* pic = As<PicCommand>(command); pic && !pic->arg1.empty()) {
                TextureHandle texture = 0;
                int width = 0;
                int height = 0;
                GetTextureManager()->LoadTexture(&texture, pic->arg1.c_str(), &width, &height);
                if (texture == 0) {
                    // The frame stays, empty, so the layer's frame count keeps its timing.
                    std::fprintf(stderr, "velmora: timeline picture \"%s\" cannot be loaded\n",
                                 pic->arg1.c_str());
                    width = 0;
                    height = 0;
                }
                AddFrame(pic->arg0, texture, width, height, pic->arg2, pic->arg3, pic->arg4);
            }
            break;
        case kTimelineRect:
            if (const auto* rect = As<RectCommand>(command)) {
                AddFrame(rect->arg0, 0, rect->arg1, rect->arg2, rect->arg3, rect->arg4, rect->arg5);
            }
            break;
        case kTimelineBgm:
            // The last bgm command wins; the path is used only at the first update.
            if (const auto* bgm = As<BgmCommand>(command)) musicPath = bgm->arg0;
            break;
        case kTimelinePlay:
        case kTimelineNotify:
            if (const auto* beat = As<BeatCommand>(command)) AddInstant(command.id, beat->arg0);
            break;
        case kTimelineInterval:
            if (const auto* interval = As<IntervalCommand>(command)) {
                if (TimelineLayer* layer = FindLayer(interval->arg0)) {
                    // A negative interval becomes a huge unsigned one, which in practice holds the
                    // layer on its first frame.
                    layer->frameInterval = static_cast<uint32_t>(interval->arg1);
                }
            }
            break;
        case kTimelineEnd:
            if (const auto* end = As<BeatCommand>(command)) {
                // Fixed with the tempo in force here; a later tempo change does not move it,
                // though a later end command replaces it.
                endTime = BeatTime(end->arg0);
                *sawEnd = true;
            }
            break;
        default:
            if (FindTimelineProperty(command.id)) AddTween(command);
            break;
    }
}

void TimelineAnimation::AddFrame(int32_t layerId, TextureHandle texture, int width, int height,
                                 int32_t addressMode, int32_t anchor, int32_t blendMode) {
    TimelineLayer* layer = FindLayer(layerId);
    if (!layer) {
        // A list never moves its elements, so the pointers kept in the map stay valid as more
        // layers are added.
        layer = &layers.emplace_back();
        layerMap[layerId] = layer;
    }
    ApplyAddressMode(layer, addressMode);
    CSpriteEx sprite;
    SetUpFrameSprite(&sprite, texture, width, height, anchor);
    layer->frames.Add(texture, sprite);
    // Blend and address modes belong to the layer, not the frame, so the last frame added decides
    // them for all.
    layer->blendMode = static_cast<uint32_t>(blendMode);
}

void TimelineAnimation::AddTween(const CCommandBase& command) {
    TimelineEvent event;
    event.commandId = command.id;
    float beat = 0.0f;
    float length = 0.0f;
    if (const auto* tween = As<FloatTweenCommand>(command)) {
        event.layerId = tween->arg0;
        beat = tween->arg1;
        length = tween->arg2;
        event.target = tween->arg3;
        event.easeType = tween->arg4;
    } else if (const auto* color = As<ColorTweenCommand>(command)) {
        event.layerId = color->arg0;
        beat = color->arg1;
        length = color->arg2;
        event.colorTarget = color->arg3;
        event.easeType = color->arg4;
    } else {
        return;
    }
    if (!FindLayer(event.layerId)) return;  // changes of layers not made yet are ignored
    // Both times use the tempo in force here, even if a later tempo change falls inside the tween.
    // At 120, beat 2.5 with length 1 runs from 1250 to 1750 ms.
    event.start = FractionalBeatTime(beat);
    event.end = FractionalBeatEnd(beat, length);
    events.emplace(event.start, event);
}

void TimelineAnimation::AddInstant(int32_t commandId, int32_t beat) {
    TimelineEvent event;
    event.commandId = commandId;
    event.start = BeatTime(beat);
    // With no length, the event is erased in the same update that applies it, so it fires once.
    event.end = event.start;
    events.emplace(event.start, event);
}

TimelineLayer* TimelineAnimation::FindLayer(int32_t layerId) {
    auto found = layerMap.find(layerId);
    return found == layerMap.end() ? nullptr : found->second;
}

uint32_t TimelineAnimation::BeatTime(int32_t beat) const {
    // Expects a beat at or after the cursor, as the subtraction is unsigned, and at most 71582
    // beats past it, so that the product fits 32 bits. The tempo is above 0 because other values
    // are dropped on reading. The division truncates: beat 1 at 130 is 461 ms.
    return cursorTime +
           (static_cast<uint32_t>(beat) - cursorBeat) * 60000u / static_cast<uint32_t>(tempo);
}

uint32_t TimelineAnimation::FractionalBeatTime(float beat) const {
    const float beat0 = static_cast<float>(cursorBeat);
    const float bpm = static_cast<float>(tempo);
    const float time0 = static_cast<float>(cursorTime);
    // The difference is signed here, so a beat before the cursor gets an earlier time: with the
    // cursor at beat 8, 4000 ms and tempo 150, beat 6 is 3200 ms.
    return WrapToUint32((beat - beat0) * kMsPerMinute / bpm + time0);
}

uint32_t TimelineAnimation::FractionalBeatEnd(float beat, float length) const {
    const float beat0 = static_cast<float>(cursorBeat);
    const float bpm = static_cast<float>(tempo);
    const float time0 = static_cast<float>(cursorTime);
    // Adds the beats before converting, so only one truncation occurs: at 130, beat 1 with length
    // 1 ends at 923 ms, where adding two truncated beats would give 922.
    return WrapToUint32(time0 + (length + beat - beat0) * kMsPerMinute / bpm);
}
