/*
 * Draws a full-screen quad that blends two scrolling pictures through a small shader and fades
 * with the darkening level. Create must have built the effect for Draw to show anything, and Reset
 * sets the corners and starting scroll that Draw depends on. StepScroll moves the pictures, while
 * Draw works out texture coordinates and alpha afresh from the current scroll, textures and level.
 */
#include "battle/stage/spell_backdrop.h"

#include <cstring>

#include "engine/render/draw_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

namespace {

// The two pictures blended half and half, times the vertex colour, with the first
// picture's alpha.
const char kBackdropEffectSource[] = R"(// Spell backdrop
@parameter float4 v4Arg0
@parameter float4 v4Arg1
@technique Blend

@fragment blend
vec4 ShadePixel() {
    vec4 a = texture(s0, v_uv0);
    vec4 b = texture(s1, v_uv1);
    return vec4((v4Arg0.rgb * a.rgb + v4Arg1.rgb * b.rgb) / 2.0 * v_color.rgb,
                v4Arg0.a * a.a * v_color.a);
}

@pass 0 - blend
)";

constexpr float kScrollStep = 0.005f;
constexpr std::uint32_t kBackdropFormat = platform::vertex_format::kXyzRhw |
                                          platform::vertex_format::kDiffuse |
                                          platform::vertex_format::kTex2;

// Texture units per screen width and height; a texture without a size covers the screen once.
void ScreenSpan(TextureHandle texture, float* u, float* v) {
    // The sizes start at 0 so that a failed query falls back to a span of 1. A texture 256 wide
    // gives 640 / 256 = 2.5 repeats across the screen.
    int width = 0, height = 0;
    GetDrawBackend().GetTextureSize(texture, &width, &height);
    *u = width > 0 ? 640.0f / static_cast<float>(width) : 1.0f;
    *v = height > 0 ? 480.0f / static_cast<float>(height) : 1.0f;
}

}  // namespace

bool SpellBackdrop::Create() {
    return effect_.Create(kBackdropEffectSource, std::strlen(kBackdropEffectSource));
}

void SpellBackdrop::Release() {
    effect_.Release();
}

void SpellBackdrop::Reset() {
    // The corners sit half a pixel up and to the left, which lines texels up with pixels for
    // already transformed vertices under Direct3D 9 rules. Their order, top pair then bottom pair,
    // is the one a triangle strip needs.
    const float xs[4] = {-0.5f, 639.5f, -0.5f, 639.5f};
    const float ys[4] = {-0.5f, -0.5f, 479.5f, 479.5f};
    for (int i = 0; i < 4; ++i) {
        BackdropVertex& vertex = quad_[static_cast<std::size_t>(i)];
        vertex = BackdropVertex{};
        vertex.x = xs[i];
        vertex.y = ys[i];
        vertex.z = 1.0f;
        vertex.rhw = 1.0f;
        vertex.diffuse = 0xFFFFFFFF;
    }
    // The order is u of the first picture, u of the second, v of the first, v of the second. The
    // 0.3 start keeps the two apart even when both sides show the same texture.
    scroll_ = {0.0f, 0.3f, 0.0f, 0.3f};
}

void SpellBackdrop::SetTexture(int side, TextureHandle texture) {
    if (side == 0 || side == 1) textures_[static_cast<std::size_t>(side)] = texture;
}

void SpellBackdrop::StepScroll() {
    for (float& value : scroll_) value += kScrollStep;
}

void SpellBackdrop::Draw(std::uint8_t darkeningLevel) {
    // At 255 the alpha below would be 0, so there is nothing to draw.
    if (darkeningLevel == 255) return;
    // With only one side set, that texture stands in for the other, and the blend still has two
    // inputs.
    const TextureHandle first = textures_[0] != 0 ? textures_[0] : textures_[1];
    const TextureHandle second = textures_[1] != 0 ? textures_[1] : textures_[0];

    float spanU = 0.0f, spanV = 0.0f;
    ScreenSpan(first, &spanU, &spanV);
    const float uA = scroll_[0], vA = scroll_[2];
    quad_[0].u0 = uA;
    quad_[0].v0 = vA;
    quad_[1].u0 = uA + spanU;
    quad_[1].v0 = vA;
    quad_[2].u0 = uA;
    quad_[2].v0 = vA + spanV;
    quad_[3].u0 = uA + spanU;
    quad_[3].v0 = vA + spanV;

    // The second picture is mirrored left to right.
    ScreenSpan(second, &spanU, &spanV);
    const float uB = scroll_[1], vB = scroll_[3];
    // The left corners take the larger u and the right corners the smaller, which flips the
    // picture.
    quad_[0].u1 = uB + spanU;
    quad_[0].v1 = vB;
    quad_[1].u1 = uB;
    quad_[1].v1 = vB;
    quad_[2].u1 = uB + spanU;
    quad_[2].v1 = vB + spanV;
    quad_[3].u1 = uB;
    quad_[3].v1 = vB + spanV;

    CTextureManager* textures = GetTextureManager();
    textures->SetTexture(first, 0);
    textures->SetTexture(second, 1);
    // Even without darkening the backdrop stays partly transparent: level 0 gives 191, and level
    // 127 gives 96.
    const std::uint32_t alpha = (255u - darkeningLevel) * 3u / 4u;
    for (BackdropVertex& vertex : quad_) vertex.diffuse = alpha << 24 | 0x00FFFFFFu;

    platform::DeviceEffect* effect = effect_.GetEffect();
    if (!effect) return;
    // The shader halves the weighted sum, so red and green end at a quarter of the two pictures'
    // total and blue at half, which tints the result blue.
    const float argument[4] = {0.5f, 0.5f, 1.0f, 1.0f};
    effect->SetVector("v4Arg0", argument);
    effect->SetVector("v4Arg1", argument);
    effect->CommitChanges();
    unsigned passes = 0;
    // End is paired only with a Begin that succeeded, and EndPass likewise with BeginPass.
    if (!effect->Begin(&passes)) return;
    if (effect->BeginPass(0)) {
        GetRenderer()->DrawPrimitive(platform::PrimitiveType::kTriangleStrip, 2, quad_.data(),
                                     sizeof(BackdropVertex), kBackdropFormat);
        effect->EndPass();
    }
    effect->End();
    // The second texture unit is emptied so that later draws do not pick up this picture.
    textures->SetTexture(0, 1);
}
