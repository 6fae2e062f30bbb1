#pragma once

#include <cstdint>
#include <vector>

// One frame of one fighter as the trace keeps it: where its action stands at the end of the
// frame, and the objects created in that frame as they were created (those of the fighters'
// actions before any object ran, then those made later in the frame).
struct TracedObject {
    std::int16_t action = 0;
    std::int16_t part = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::int8_t facing = 0;
    std::int8_t layer = 0;
    std::vector<float> params;
    bool byAction = false;  // made by the fighter's action (else by its objects or control)
};
struct TracedFrame {
    std::int16_t action = 0;
    std::int16_t part = 0;
    std::int16_t frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<TracedObject> created;
};
