#pragma once

#include <cstdint>

#include "script/timeline_layer.h"

// The layer property a tween command moves, with the value where its change began: a float
// property (position, texture offset, scale, angle) or a colour byte.
struct TimelineProperty {
    int32_t commandId;
    float TimelineLayer::*value;
    float TimelineLayer::*start;
    uint8_t TimelineLayer::*byteValue;
    uint8_t TimelineLayer::*byteStart;
};

// Null for a command id that moves no property.
const TimelineProperty* FindTimelineProperty(int32_t commandId);
