/*
 * Keeps two fighters from standing inside each other and tracks who owns each wall.
 * SeparatePushBoxes places both push boxes, updates the WallHolder, corrects positions at once and
 * leaves a separation velocity for the movement. The WallHolder must persist between calls, since
 * it remembers who reached a wall first.
 */
#include "battle/collision/push_separation.h"

#include <algorithm>

#include "battle/character/character.h"
#include "battle/floor_table.h"

void WallHolder::Update(std::int8_t wall0, std::int8_t wall1) {
    const std::int8_t walls[2] = {wall0, wall1};
    // Holders that have left their wall are released first, so a wall given up in this call can
    // pass to the other fighter in the same call.
    if (right >= 0 && walls[right] != -1) right = -1;
    if (left >= 0 && walls[left] != 1) left = -1;
    if (right == -1) {
        // If both fighters reach a free wall together, fighter 0 gets it.
        if (wall0 == -1) {
            right = 0;
        } else if (wall1 == -1) {
            right = 1;
        }
    }
    if (left == -1) {
        if (wall0 == 1) {
            left = 0;
        } else if (wall1 == 1) {
            left = 1;
        }
    }
}

bool WorldPushBox(const AttackObject& fighter, PushBox& out) {
    if (!fighter.characterFrame || !fighter.characterFrame->pushBox) return false;
    const FrameBox& box = *fighter.characterFrame->pushBox;
    if (fighter.facing == 1) {
        out.left = fighter.x + static_cast<float>(box.left);
        out.right = fighter.x + static_cast<float>(box.right);
    } else {
        // Facing the other way mirrors the box, so left and right trade places. A box from -10 to
        // 20 at x 100 spans 90 to 120 with facing 1 and 80 to 110 otherwise.
        out.left = fighter.x - static_cast<float>(box.right);
        out.right = fighter.x - static_cast<float>(box.left);
    }
    // Boxes count y downward and fighters upward, hence the subtraction.
    out.top = static_cast<float>(box.top) - fighter.y;
    out.bottom = static_cast<float>(box.bottom) - fighter.y;
    return true;
}

void SeparatePushBoxes(Character& f0, Character& f1, WallHolder& walls, HitRegion& region) {
    f0.separationVelocity = 0.0f;
    f1.separationVelocity = 0.0f;
    PushBox b0, b1;
    if (!WorldPushBox(f0, b0) || !WorldPushBox(f1, b1)) return;

    const float face0 = f0.facing;
    const float face1 = f1.facing;
    const float a0 = f0.moveFactorX * f0.vx;
    const float a1 = f1.moveFactorX * f1.vx;
    const float w0 = (f1.pushVelocity + f0.vx) * f0.moveFactorX;
    const float w1 = (f0.pushVelocity + f1.vx) * f1.moveFactorX;
    const std::int8_t wall0 = f0.CheckWall();
    const std::int8_t wall1 = f1.CheckWall();
    // This comes before the overlap test so that wall ownership stays current while the fighters
    // are apart.
    walls.Update(wall0, wall1);

    if (!PushBoxesOverlap(b0, b1)) return;
    region.Reset();

    // Facing turns each speed into a signed horizontal one, so a positive sum means the pair as a
    // whole is heading right.
    const float toward = face0 * w0 + face1 * w1;
    auto pushBack = [&] {
        f0.separationVelocity = -w0;
        f1.separationVelocity = -w1;
    };
    // A fighter pinned at the wall it holds stays; the other is moved out without testing
    // the floor ahead.
    if (wall0 == -1 && walls.right == 0) {
        // The extra 1 leaves the boxes overlapping by one unit, so contact persists: an overlap of
        // 20 moves the fighter by 19.
        f1.x -= b1.right - b0.left - 1.0f;
        // Speeds are cancelled only when neither the pair nor the free fighter is moving away from
        // the wall, so walking out is not held back.
        if (toward >= 0.0f && face1 * w1 >= 0.0f) pushBack();
        return;
    }
    if (wall1 == -1 && walls.right == 1) {
        f0.x -= b0.right - b1.left - 1.0f;
        if (toward >= 0.0f && face0 * w0 >= 0.0f) pushBack();
        return;
    }
    if (wall1 == 1 && walls.left == 1) {
        f0.x += b1.right - b0.left - 1.0f;
        if (toward <= 0.0f && face0 * w0 <= 0.0f) pushBack();
        return;
    }
    if (wall0 == 1 && walls.left == 0) {
        f1.x += b0.right - b1.left - 1.0f;
        if (toward <= 0.0f && face1 * w1 <= 0.0f) pushBack();
        return;
    }

    const float c0 = b0.left + b0.right;
    const float c1 = b1.left + b1.right;
    // The sums are twice the centres, which is enough for comparing. With equal centres, the lower
    // or level fighter 0 counts as the left one.
    const bool firstOnLeft = c0 < c1 || (c0 == c1 && b1.bottom + b1.top <= b0.bottom + b0.top);
    const float m = toward * 0.5f;
    if (firstOnLeft) {
        const float half = std::max(0.0f, b0.right - b1.left - 1.0f) * 0.5f;
        // Each fighter is tested separately; if one is blocked, the other still moves only its own
        // half.
        if (!IsBlockedAheadAt(f0.x, f0.y, -half)) f0.x -= half;
        if (!IsBlockedAheadAt(f1.x, f1.y, half)) f1.x += half;
        // Holds when the left fighter is not slower to the right than the other, so the two are
        // closing or level. With factors of 1 and no push, 4 to the right against a standing
        // opponent gives m = 2 and a separation of -2 for each, so both would drift right at 2.
        if (face1 * a1 <= face0 * a0) {
            f0.separationVelocity = face0 * m - a0;
            f1.separationVelocity = face1 * m - a1;
        }
    } else {
        const float half = std::max(0.0f, b1.right - b0.left - 1.0f) * 0.5f;
        if (!IsBlockedAheadAt(f0.x, f0.y, half)) f0.x += half;
        if (!IsBlockedAheadAt(f1.x, f1.y, -half)) f1.x -= half;
        if (face1 * a1 >= face0 * a0) {
            f0.separationVelocity = face0 * m - f0.vx;
            f1.separationVelocity = face1 * m - f1.vx;
        }
    }
}
