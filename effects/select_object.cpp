#include "effects/select_object.h"

void CSelectObject::UpdateAction() {
    if (StepAnimation() && action == 1) SetAction(2);
}

// Screen pixels, anchor at (x, y): no mirroring, scale, rotation or camera.
void CSelectObject::ApplyTransform() {
    if (!currentFrame) return;
    sprite.ResetCorners();
    sprite.Translate(-facing * currentFrame->offsetX, -currentFrame->offsetY, 0.0f);
    sprite.Translate(x, y, 0.0f);
}
