/*
 * Moves a textured quad through a chain of 3D corner transforms before drawing it. SetRect fills
 * the base corners, ResetCorners copies them to the working corners, the transforms change the
 * working corners in call order, and the draw calls copy those into the vertices. Setup does not
 * touch the working corners, so ResetCorners has to run before the first draw. Texture handle 0 is
 * accepted and skips the texture coordinate work.
 */
#include "engine/sprite/sprite_ex.h"

#include "engine/core/cos_table.h"
#include "engine/render/draw_backend.h"

void CSpriteEx::Setup(TextureHandle texture_handle, int x, int y, int width, int height,
                      int centre_x, int centre_y) {
    texture = texture_handle;
    if (texture != 0) {
        int w = 0;
        int h = 0;
        GetDrawBackend().GetTextureSize(texture, &w, &h);
        texture_width = static_cast<float>(w);
        texture_height = static_cast<float>(h);
    } else {
        texture_width = 0.0f;
        texture_height = 0.0f;
    }
    // SetRect writes only x and y, so depth is cleared here.
    for (auto& corner : base) corner.z = 0.0f;
    for (auto& v : vertices) v.color = 0xFFFFFFFF;
    // Comes after the texture size is stored, because SetRect divides by it.
    SetRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height), static_cast<float>(centre_x), static_cast<float>(centre_y));
}

void CSpriteEx::SetupTopLeft(TextureHandle texture_handle, int x, int y, int width, int height) {
    Setup(texture_handle, x, y, width, height, 0, 0);
}

void CSpriteEx::SetRect(float x, float y, float width, float height, float centre_x,
                        float centre_y) {
    if (texture != 0) {
        // The spans must be stored before SetUV, which adds them to the new origin.
        uv_width = width / texture_width;
        uv_height = height / texture_height;
        SetUV(x, y);
    } else {
        uv_width = 0.0f;
        uv_height = 0.0f;
    }
    // The centre becomes the origin: width 64 with centre 32 gives -32 to 32. Scaling without a
    // pivot therefore works about the centre until the corners are translated.
    base[0].x = -centre_x;
    base[0].y = -centre_y;
    base[1].x = width - centre_x;
    base[1].y = -centre_y;
    base[2].x = -centre_x;
    base[2].y = height - centre_y;
    base[3].x = width - centre_x;
    base[3].y = height - centre_y;
}

void CSpriteEx::SetUV(float x, float y) {
    if (texture == 0) return;  // no texture size to divide by
    float u0 = x / texture_width;
    float v0 = y / texture_height;
    SetUVRect(u0, v0, u0 + uv_width, v0 + uv_height);
}

void CSpriteEx::ResetCorners() {
    for (int i = 0; i < 4; ++i) working[i] = base[i];
}

void CSpriteEx::StoreCorners() {
    // The current shape becomes the new starting point for ResetCorners, until SetRect lays out x
    // and y again.
    for (int i = 0; i < 4; ++i) base[i] = working[i];
}

void CSpriteEx::Translate(float dx, float dy, float dz) {
    // Order matters: a corner at -32 moved by 100 and then doubled ends at 136, but doubled first
    // it ends at 36.
    for (auto& c : working) {
        c.x += dx;
        c.y += dy;
        c.z += dz;
    }
}

void CSpriteEx::ScaleX(float factor) {
    for (auto& c : working) c.x *= factor;
}

void CSpriteEx::ScaleY(float factor) {
    for (auto& c : working) c.y *= factor;
}

void CSpriteEx::ScaleZ(float factor) {
    for (auto& c : working) c.z *= factor;
}

void CSpriteEx::ScaleXAbout(float factor, float pivot) {
    // With pivot 10 and factor 0.5, a corner at 30 moves to 20, and one at the pivot stays put.
    for (auto& c : working) c.x = pivot + (c.x - pivot) * factor;
}

void CSpriteEx::ScaleYAbout(float factor, float pivot) {
    for (auto& c : working) c.y = pivot + (c.y - pivot) * factor;
}

void CSpriteEx::ScaleZAbout(float factor, float pivot) {
    for (auto& c : working) c.z = pivot + (c.z - pivot) * factor;
}

void CSpriteEx::ScaleAbout(float sx, float sy, float sz, float px, float py, float pz) {
    // The axes do not affect one another, so these three calls could run in any order.
    ScaleXAbout(sx, px);
    ScaleYAbout(sy, py);
    ScaleZAbout(sz, pz);
}

void CSpriteEx::Rotate(float angle_x, float angle_y, float angle_z, float pivot_x, float pivot_y,
                       float pivot_z) {
    // Each turn works on the result of the one before, so changing the order of the blocks changes
    // the pose.
    if (angle_z != 0.0f) {
        float c = CosDeg(angle_z);
        float s = SinDeg(angle_z);
        for (auto& p : working) {
            float dx = p.x - pivot_x;
            float dy = p.y - pivot_y;
            p.x = pivot_x + dx * c - dy * s;
            p.y = pivot_y + dx * s + dy * c;
        }
    }
    if (angle_y != 0.0f) {
        float c = CosDeg(angle_y);
        float s = SinDeg(angle_y);
        for (auto& p : working) {
            float dx = p.x - pivot_x;
            float dz = p.z - pivot_z;
            p.x = pivot_x + dx * c + dz * s;
            p.z = pivot_z - dx * s + dz * c;
        }
    }
    if (angle_x != 0.0f) {
        float c = CosDeg(angle_x);
        float s = SinDeg(angle_x);
        for (auto& p : working) {
            float dy = p.y - pivot_y;
            float dz = p.z - pivot_z;
            p.y = pivot_y + dy * c + dz * s;
            p.z = pivot_z - dy * s + dz * c;
        }
    }
}

void CSpriteEx::CopyCornersToVertices() {
    for (int i = 0; i < 4; ++i) {
        // Working depth 0 becomes 0.5, the depth that plain sprites use. With rhw fixed at 1 there
        // is no perspective: depth does not change the size on screen.
        vertices[i].x = working[i].x - 0.5f;
        vertices[i].y = working[i].y - 0.5f;
        vertices[i].z = working[i].z + 0.5f;
        vertices[i].rhw = 1.0f;
    }
}

void CSpriteEx::Draw() {
    CopyCornersToVertices();
    Submit(kSpriteVertexFormat);
}

void CSpriteEx::DrawForVertexShader() {
    CopyCornersToVertices();
    Submit(kSpriteShaderVertexFormat);
}
