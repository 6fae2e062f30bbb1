// Drawing of animated objects. The sprite classes are being built alongside; until they are
// wired in, objects keep their full animation state but put nothing on screen.
#include "effects/animation_object.h"

void AnimationObject::ApplyFrameToSprite() {}

void AnimationObject::ApplyTransform() {}

void AnimationObject::ApplyColorMode() {}

void AnimationObject::Draw() {
    ApplyTransform();
    ApplyColorMode();
}

void AnimationObject::DrawShadow() {}
