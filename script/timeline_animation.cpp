/*
 * Plays the loaded events against the clock. Each update works out the animation time, applies the
 * events that are due to the layers' properties and picks each layer's frame, which Draw then
 * shows. Commands must be registered and a script loaded first.
 */
#include "script/timeline_animation.h"

#include "engine/render/renderer.h"
#include "script/music_services.h"
#include "script/timeline_ease.h"
#include "script/timeline_properties.h"

namespace {

// The clock runs one 16 ms frame ahead and moves halfway towards it each update, which
// smooths the uneven gaps between frames.
constexpr uint32_t kFrameMs = 16;

}  // namespace

TimelineAnimation::TimelineAnimation(IClock* clock) : clock_(clock) {}

TimelineAnimation::~TimelineAnimation() = default;

bool TimelineAnimation::UpdateTimeline() {
    notify = 0;
    // A start tick of 0 marks the first update. The clock is read after the music has loaded, so
    // loading takes nothing from the animation.
    if (startTick == 0) {
        time = 0;
        if (IMusicServices* music = GetMusicServices()) music->LoadMusic(musicPath);
        startTick = clock_->NowMs();
    } else {
        // With even 16 ms frames this settles on the elapsed time: from 100 with 116 elapsed, (100
        // + 116 + 16) / 2 = 116.
        time = (time + (clock_->NowMs() - startTick) + kFrameMs) / 2;
        if (time >= endTime) return false;
    }
    // Events are sorted by start, so the first one not yet due ends the loop. A running tween is
    // applied again in each update and erased only after the pass that sets its final value.
    for (auto it = events.begin(); it != events.end() && it->first <= time;) {
        const TimelineEvent& event = it->second;
        ApplyEvent(event);
        if (time >= event.end) {
            it = events.erase(it);
        } else {
            ++it;
        }
    }
    for (TimelineLayer& layer : layers) {
        // An interval of 0 keeps the layer on its first frame.
        layer.frameIndex = layer.frameInterval == 0 ? 0 : time / layer.frameInterval;
    }
    return true;
}

void TimelineAnimation::ApplyEvent(const TimelineEvent& event) {
    switch (event.commandId) {
        case kTimelinePlay:
            if (IMusicServices* music = GetMusicServices()) music->StartMusicAsync(nullptr);
            return;
        case kTimelineNotify:
            notify = 1;
            return;
        default:
            break;
    }
    const TimelineProperty* property = FindTimelineProperty(event.commandId);
    TimelineLayer* layer = FindLayer(event.layerId);
    if (!property || !layer) return;
    if (property->value) {
        TweenFloat(&(layer->*property->value), &(layer->*property->start), event, time);
    } else {
        TweenByte(&(layer->*property->byteValue), &(layer->*property->byteStart), event, time);
    }
}

void TimelineAnimation::Draw() {
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(platform::filter::kLinear);
    renderer->SetBlendMode(kBlendAlpha);
    for (TimelineLayer& layer : layers) layer.Draw();
    renderer->SetFilter(platform::filter::kPoint);
    renderer->SetSamplerState(0, platform::SamplerState::kAddressU, platform::address::kWrap);
    renderer->SetSamplerState(0, platform::SamplerState::kAddressV, platform::address::kWrap);
    renderer->SetBlendMode(kBlendAlpha);
}

void TimelineAnimation::Unload() {
    events.clear();
    for (TimelineLayer& layer : layers) layer.frames.Clear();
    layers.clear();
    // The map points into the layer list, so the two must be emptied together.
    layerMap.clear();
    script.Clear();
}
