#pragma once

#include <cstdint>

#include "script/timeline_layer.h"

// Ease kinds of the timeline tweens.
enum TimelineEase : int32_t {
    kEaseLinear = 0,
    kEaseIn = 1,   // slow start
    kEaseOut = 2,  // slow end
};

// The eased share of the way at x (0 to 1): 0 at or below 0, 1 at or above 1; an unknown
// type jumps to 1 at once.
float EaseValue(int32_t type, float x);

// Moves a property along the event at the given time. Before the event's end the value
// runs from the start value towards the target; at or past the end (or for a zero-length
// event) both the value and the start value become the target.
void TweenFloat(float* current, float* startValue, const TimelineEvent& event, uint32_t time);
// The same for colour bytes; values are truncated toward zero and keep their low 8 bits.
void TweenByte(uint8_t* current, uint8_t* startValue, const TimelineEvent& event, uint32_t time);
