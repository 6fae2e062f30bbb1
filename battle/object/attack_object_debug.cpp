// The character sound of an attack object and the debug drawing of its boxes.
#include "battle/object/attack_object.h"
#include "effects/battle_camera.h"
#include "engine/render/renderer.h"
#include "engine/sound/se_manager.h"

namespace {

// The view offset is added in stage units before zooming: with viewX 20 and zoom 2, stage x 100
// lands at (100 + 20) * 2 = 240.
constexpr std::uint32_t kPushBoxColor = 0xff00ffff;
constexpr std::uint32_t kHurtBoxColor = 0xff0000ff;
constexpr std::uint32_t kAttackBoxColor = 0xffff0000;
constexpr int kDebugSoundTableSize = 256;

struct ScreenPoint {
    float x;
    float y;
};

ScreenPoint ToScreen(const BattleCamera& camera, std::int32_t x, std::int32_t y) {
    return {(static_cast<float>(x) + camera.viewX) * camera.zoom,
            (static_cast<float>(y) + camera.viewY) * camera.zoom};
}

// A box, or with an oriented shape its four corners from the first one along the edges.
void DrawBox(CRenderer& renderer, const BattleCamera& camera, const WorldBox& box,
             const WorldBox* shape, std::uint32_t color) {
    ScreenPoint corners[4];
    if (shape) {
        // Only the box's first corner counts here; the shape's two edge vectors give the rest.
        // First corner (10, -50) with edges (30, 5) and (-5, 40) leads to (40, -45), (35, -5) and
        // (5, -10).
        corners[0] = ToScreen(camera, box.x1, box.y1);
        corners[1] = ToScreen(camera, box.x1 + shape->x1, box.y1 + shape->y1);
        corners[2] =
            ToScreen(camera, box.x1 + shape->x1 + shape->x2, box.y1 + shape->y1 + shape->y2);
        corners[3] = ToScreen(camera, box.x1 + shape->x2, box.y1 + shape->y2);
    } else {
        corners[0] = ToScreen(camera, box.x1, box.y1);
        corners[1] = ToScreen(camera, box.x2, box.y1);
        corners[2] = ToScreen(camera, box.x2, box.y2);
        corners[3] = ToScreen(camera, box.x1, box.y2);
    }
    // The corners must be stored in walking order, since each is joined to the next and the modulo
    // joins the fourth back to the first.
    for (int i = 0; i < 4; ++i) {
        const ScreenPoint& a = corners[i];
        const ScreenPoint& b = corners[(i + 1) % 4];
        renderer.DrawLine(a.x, a.y, b.x, b.y, color);
    }
}

}  // namespace

void AttackObject::PlayCharacterSound(int index) {
    // An index outside 0 to 255, or an object without a sound table, plays nothing.
    if (index < 0 || index >= kDebugSoundTableSize || !soundTable) return;
    GetSEManager().PlaySound(soundTable[index]);
}

void AttackObject::DrawBoxes() const {
    CRenderer* renderer = GetRenderer();
    if (!renderer) return;
    const BattleCamera& camera = GetBattleCamera();
    if (const WorldBox* push = boxSlots[kPushBoxSlot]) {
        DrawBox(*renderer, camera, *push, nullptr, kPushBoxColor);
    }
    for (int i = 0; i < hurtBoxCount && i < kMaxBoxesPerKind; ++i) {
        // Box i and shape slot i belong together; a null shape draws the plain upright rectangle.
        DrawBox(*renderer, camera, worldBoxes[kHurtBoxFirst + i], boxSlots[kHurtShapeSlotFirst + i],
                kHurtBoxColor);
    }
    // Push and hurt boxes come first because this return skips only the attack boxes, once
    // hitResult is set or no hits are left.
    if (hitResult != 0 || hitsLeft <= 0) return;
    // Attack boxes include the extra box, which may take the slot after the frame's five.
    for (int i = 0; i < attackBoxCount && kAttackBoxFirst + i < kAttackShapeFirst; ++i) {
        DrawBox(*renderer, camera, worldBoxes[kAttackBoxFirst + i],
                boxSlots[kAttackShapeSlotFirst + i], kAttackBoxColor);
    }
}
