#pragma once

#include <cstdint>
#include <functional>

// The spray of dust and debris across the whole stage that the ground shocks throw up (the
// skill 505, its delayed shock 811 and the spell's shock 853): four rows of pieces spaced
// along the stage, each piece drawn in the order x, y, heading, speed.
namespace wirrac {

struct SprayPiece {
    float x, y;
    float angle, speed;
    std::int16_t part;  // 5 dust, 2-4 the three kinds of debris
};

void StageSpray(const std::function<void(const SprayPiece&)>& put);

}  // namespace wirrac
