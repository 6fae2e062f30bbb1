/*
 * Computes the value of a running tween from its start value, its target and the eased share of
 * its time. The start value changes only when a tween ends, so the next tween of that property
 * sets out from where the last one arrived.
 */
#include "script/timeline_ease.h"

#include <cmath>

#include "engine/core/cos_table.h"

namespace {

// The share of the event's time that has passed; only called with start < time < end.
float Progress(const TimelineEvent& event, uint32_t time) {
    return static_cast<float>(time - event.start) / static_cast<float>(event.end - event.start);
}

bool IsRunning(const TimelineEvent& event, uint32_t time) {
    // The second test keeps Progress from dividing by zero.
    return time < event.end && event.end != event.start;
}

// A target outside the byte range keeps its low 8 bits, as the colour arguments do.
uint8_t LowByte(float value) {
    // Converting a non-finite float to an integer is undefined, so it is caught first. -1.5
    // truncates to -1 and gives 255.
    if (!std::isfinite(value)) return 0;
    return static_cast<uint8_t>(static_cast<uint64_t>(static_cast<int64_t>(value)) & 0xFF);
}

}  // namespace

float EaseValue(int32_t type, float x) {
    if (x <= 0.0f) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    switch (type) {
        case kEaseLinear:
            return x;
        case kEaseIn:
            // Halfway, easing in has covered about 0.29 of the distance and easing out about 0.71.
            return 1.0f - CosDeg(90.0f * x);
        case kEaseOut:
            return SinDeg(90.0f * x);
        default:
            return 1.0f;
    }
}

void TweenFloat(float* current, float* startValue, const TimelineEvent& event, uint32_t time) {
    if (IsRunning(event, time)) {
        if (time > event.start) {
            *current = *startValue + EaseValue(event.easeType, Progress(event, time)) *
                                         (event.target - *startValue);
        } else {
            *current = *startValue;
        }
        return;
    }
    *current = event.target;
    *startValue = event.target;
}

void TweenByte(uint8_t* current, uint8_t* startValue, const TimelineEvent& event, uint32_t time) {
    const uint8_t target = static_cast<uint8_t>(static_cast<uint32_t>(event.colorTarget) & 0xFF);
    if (IsRunning(event, time)) {
        if (time > event.start) {
            const float from = static_cast<float>(*startValue);
            // The tween heads for the full target, not its low byte: towards 300 the value passes
            // 255, wraps to 0 and ends at 44.
            const float to = static_cast<float>(event.colorTarget);
            *current =
                LowByte(from + EaseValue(event.easeType, Progress(event, time)) * (to - from));
        } else {
            *current = *startValue;
        }
        return;
    }
    *current = target;
    *startValue = target;
}
