/*
 * Turns a point stored relative to a frame into a stage position, mirrored by facing.
 */
#include "battle/object/frame_point_position.h"

#include "battle/object/attack_object.h"
#include "battle/pattern/character_frame_data.h"

WorldPoint FramePointPosition(const AttackObject& object, int index) {
    if (!object.characterFrame || index < 0 ||
        index >= static_cast<int>(object.characterFrame->framePoints.size())) {
        return {object.x, object.y};
    }
    const FramePoint& point = object.characterFrame->framePoints[static_cast<std::size_t>(index)];
    // At x 100 with facing -1, point (30, 40) gives x 70 and y - 40.
    return {object.x + static_cast<float>(object.facing) * static_cast<float>(point.x),
            object.y - static_cast<float>(point.y)};
}
