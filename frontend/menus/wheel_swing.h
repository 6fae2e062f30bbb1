#pragma once

#include <cstdint>

// The settle of a selection wheel after a step: the rows start a whole row off (the way
// they came from) and ease into place over kFrames frames along a half cosine. Steps in a
// hurry add up, so a fast scroll lags further behind.
struct WheelSwing {
    static constexpr int32_t kFrames = 10;

    // A step; up (a negative vertical counter) swings the rows one row back, down one row
    // on.
    void Start(bool up);
    // Once per frame.
    void Step();

    int32_t counter = 0;
    float swing = 0.0f;  // rows
    float amplitude = 0.0f;
};
