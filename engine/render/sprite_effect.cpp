#include <cstring>

#include "engine/render/base_effect.h"

namespace {

// The sprite effect's technique. Every pass multiplies its colour by the vertex colour D.
// Passes 4 to 6 show the stage-1 texture, laid out in 256-pixel tiles over the sprite and
// shifted by (x, y), wherever the texel is strongly magenta.
const char kSpriteEffectSource[] = R"(// Sprite effect
@parameter float4 v4Arg0
@parameter float4 v4Arg1
@parameter float width
@parameter float height
@parameter float x
@parameter float y
@technique SampleTexhnique

@vertex ex0
vec4 TransformVertex() {
    v_uv1 = vec2((a_uv0.x * width + x) / 256.0, (a_uv0.y * height + y) / 256.0);
    return vec4(a_position.x / 320.0 - 1.0, 1.0 - a_position.y / 240.0, a_position.z,
                a_position.w);
}

@common
vec4 KeySelect() {
    vec4 t0 = texture(s0, v_uv0);
    float k = 0.26 * t0.r - 1.0 * t0.g + 0.26 * t0.b;
    return k > 0.5 ? texture(s1, v_uv1) : t0;
}
vec3 Grey(vec3 c, vec3 weights) { return vec3(dot(c, weights)); }

@fragment mask
vec4 ShadePixel() { return clamp(texture(s0, v_uv0) + v4Arg0, 0.0, 1.0) * v_color; }

@fragment flash
vec4 ShadePixel() {
    vec4 t = texture(s0, v_uv0);
    return vec4(t.rgb + (v4Arg0.rgb - t.rgb) * v4Arg0.a, t.a) * v_color;
}

@fragment dp
vec4 ShadePixel() {
    vec4 t = texture(s0, v_uv0);
    return vec4(Grey(t.rgb, v4Arg0.rgb), t.a) * v_color;
}

@fragment dpflash
vec4 ShadePixel() {
    vec4 t = texture(s0, v_uv0);
    vec3 grey = Grey(t.rgb, v4Arg0.rgb);
    return vec4(grey + (v4Arg1.rgb - grey) * v4Arg1.a, t.a) * v_color;
}

@fragment ex0
vec4 ShadePixel() { return KeySelect() * v_color; }

@fragment ex0mask
vec4 ShadePixel() { return clamp(KeySelect() * v_color + v4Arg0, 0.0, 1.0) * v_color; }

@fragment ex0dp
vec4 ShadePixel() {
    vec4 m = KeySelect() * v_color;
    return vec4(Grey(m.rgb, v4Arg0.rgb), m.a) * v_color;
}

@pass 0 - mask
@pass 1 - flash
@pass 2 - dp
@pass 3 - dpflash
@pass 4 ex0 ex0
@pass 5 ex0 ex0mask
@pass 6 ex0 ex0dp
)";

CBaseEffect g_sprite_effect;

}  // namespace

CBaseEffect* GetSpriteEffect() {
    return &g_sprite_effect;
}

bool CreateEffects() {
    return g_sprite_effect.Create(kSpriteEffectSource, std::strlen(kSpriteEffectSource));
}

void ReleaseEffects() {
    g_sprite_effect.Release();
}
