/*
 * Maps each tween command to the layer members it moves, so that one piece of code can apply every
 * tween. The loader also uses the lookup to tell tween commands from others.
 */
#include "script/timeline_properties.h"

#include "script/timeline_animation.h"

namespace {

using L = TimelineLayer;

// Each row fills either the float pair or the byte pair; ApplyEvent takes the byte pair when the
// float value pointer is null.
const TimelineProperty kProperties[] = {
    {kTimelineX, &L::x, &L::startX, nullptr, nullptr},
    {kTimelineY, &L::y, &L::startY, nullptr, nullptr},
    {kTimelineU, &L::u, &L::startU, nullptr, nullptr},
    {kTimelineV, &L::v, &L::startV, nullptr, nullptr},
    {kTimelineRed, nullptr, nullptr, &L::red, &L::startRed},
    {kTimelineGreen, nullptr, nullptr, &L::green, &L::startGreen},
    {kTimelineBlue, nullptr, nullptr, &L::blue, &L::startBlue},
    {kTimelineAlpha, nullptr, nullptr, &L::alpha, &L::startAlpha},
    {kTimelineScaleX, &L::scaleX, &L::startScaleX, nullptr, nullptr},
    {kTimelineScaleY, &L::scaleY, &L::startScaleY, nullptr, nullptr},
    {kTimelineAngle, &L::angle, &L::startAngle, nullptr, nullptr},
};

}  // namespace

const TimelineProperty* FindTimelineProperty(int32_t commandId) {
    for (const TimelineProperty& property : kProperties) {
        if (property.commandId == commandId) return &property;
    }
    return nullptr;
}
