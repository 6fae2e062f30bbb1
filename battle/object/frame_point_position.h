#pragma once

class AttackObject;

struct WorldPoint {
    float x;
    float y;
};

// Where point `index` (0-2) of the fighter frame an object shows lies on the stage: the
// point's x ahead along the facing, its y downward. The object's own position when it shows
// no fighter frame or the index is out of range.
WorldPoint FramePointPosition(const AttackObject& object, int index);

// The effect point (the last of the three) of the frame shown.
inline constexpr int kEffectPoint = 2;
