#pragma once

class CSpriteEx;

// Styles a sprite as the shadow of its object: the current stage background decides the
// flattening, tilt and colour. The background manager installs itself; without one shadows
// keep the plain shape.
class IShadowStyle {
  public:
    virtual ~IShadowStyle() = default;
    virtual void SetupShadow(CSpriteEx& sprite) = 0;
};

void SetShadowStyle(IShadowStyle* style);
void SetupShadow(CSpriteEx& sprite);
