#pragma once

#include <cstdint>

#include "battle/collision/hit_region.h"
#include "battle/object/world_box.h"

class AttackObject;

struct BoxPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A turned box in collision space: `corners` holds its leftmost corner P in (x1, y1) and the
// opposite, rightmost corner R in (x2, y2); `edges` holds E0 (from P toward the upper
// corner) in (x1, y1) and E1 (from P toward the lower corner) in (x2, y2).
struct TurnedBox {
    WorldBox corners;
    WorldBox edges;
};

// The axis-aligned box around a turned box.
WorldBox BoundingBox(const TurnedBox& box);

// Strict overlap: boxes that only share an edge do not touch.
bool BoxesTouch(const WorldBox& a, const WorldBox& b);
// BoxesTouch, narrowing the region with both boxes on contact.
bool BoxesHit(const WorldBox& a, const WorldBox& b, HitRegion& region);
bool RotatedBoxHitsBox(const TurnedBox& turned, const WorldBox& box, HitRegion& region);
bool RotatedBoxesOverlap(const TurnedBox& a, const TurnedBox& b, HitRegion& region);
// Inside or on the edge of the turned box.
bool PointInRotatedBox(BoxPoint point, const TurnedBox& box);
// Whether segment a->b crosses segment c->d (touching counts).
bool SegmentsCross(BoxPoint a, BoxPoint b, BoxPoint c, BoxPoint d);

// Box sets of the objects' world boxes of this frame. Every pair is tested (each contact
// narrows the region); the result is whether any pair touched.
bool AttackBoxesHitHurtBoxes(const AttackObject& attacker, const AttackObject& target,
                             HitRegion& region);
bool HurtBoxesOverlap(const AttackObject& a, const AttackObject& b, HitRegion& region);
// The attacker's attack boxes against the defender's push box; false without a push box.
bool GrabHitsPushBox(const AttackObject& attacker, const AttackObject& defender, HitRegion& region);

// A push box placed in the world, in floats.
struct PushBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
bool PushBoxesOverlap(const PushBox& a, const PushBox& b);
