#pragma once

#include <cstdint>

#include "script/texture_list.h"

// One picture layer of a timeline: its frames and the properties the tweens move. Each
// moving property keeps the value where its running change began.
struct TimelineLayer {
    TextureList frames;
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float angle = 0.0f;  // degrees
    float startX = 0.0f;
    float startY = 0.0f;
    float startU = 0.0f;
    float startV = 0.0f;
    uint8_t alpha = 0;  // a new layer is invisible
    uint8_t startAlpha = 0;
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t startRed = 255;
    uint8_t startGreen = 255;
    uint8_t startBlue = 255;
    float startScaleX = 1.0f;
    float startScaleY = 1.0f;
    float startAngle = 0.0f;
    uint32_t blendMode = 1;
    uint32_t addressU = 1;  // 1 wrap, 3 clamp
    uint32_t addressV = 1;
    uint32_t frameIndex = 0;
    uint32_t frameInterval = 1000;  // ms per frame

    // Draws the current frame with the layer's colour, offset, scale, turn and position.
    void Draw();
};

// A scheduled change: the property named by the command id of one layer moves to the
// target from start to end (times in ms), or a music start or notify point at start.
struct TimelineEvent {
    int32_t layerId = 0;
    uint32_t start = 0;
    uint32_t end = 0;
    float target = 0.0f;
    int32_t colorTarget = 0;  // the target of the colour and alpha changes
    int32_t easeType = 0;
    int32_t commandId = 0;
};
