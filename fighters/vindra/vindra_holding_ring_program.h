#pragma once

#include <cstdint>

class VindraObject;

// The holding ring that the spell 609 (859) and the story burst 720 (901) throw, with its
// bursts: part 0 the ring, which drifts out slowing down, grows to full size, holds whoever
// comes inside it for a while and then shrinks and fades; parts 1-3 its turning layers; parts
// 4-6 the bursts (vindra_burst_steps).
namespace vindra {

struct HoldingRingRules {
    // The hold ends after this many frames of holding...
    std::int16_t holdFrames = 0;
    // ... or once the opponent was inside for this many of them (0: no such limit).
    std::int16_t heldFramesLimit = 0;
    // The ring slows by a tenth a frame, down to this speed.
    float leastSpeed = 1.0f;
    // What the ring does in a frame of holding with the opponent's middle inside it.
    void (*hold)(VindraObject& ring) = nullptr;
    // True when the ring lets go at once (may be null).
    bool (*letsGo)(const VindraObject& ring) = nullptr;
};

// The last part of the ring and its bursts.
inline constexpr std::int16_t kLastHoldingRingPart = 6;

// Parts 0-6: the start part (parameters: heading, speed, part) and its set-up; the ring makes
// its three turning layers.
void EnterHoldingRing(VindraObject& o);
// One frame of parts 0-6.
void UpdateHoldingRing(VindraObject& o, const HoldingRingRules& rules);
// Moved, then gone outside x -200..1480, y -260..1000 or at the end of its chain.
void MoveInRingArea(VindraObject& o);

}  // namespace vindra
