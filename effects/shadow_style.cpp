/*
 * Forwards shadow requests to one shared style pointer, which is borrowed and never deleted here.
 */
#include "effects/shadow_style.h"

namespace {

IShadowStyle* shadowStyle = nullptr;

}  // namespace

void SetShadowStyle(IShadowStyle* style) {
    shadowStyle = style;
}

void SetupShadow(CSpriteEx& sprite) {
    if (shadowStyle) shadowStyle->SetupShadow(sprite);
}
