/*
 * Builds and draws a smooth band behind a moving object. Init places the first point and sizes the
 * vertex buffer; each Update trims the old end, records the owner's position and samples curves
 * into pairs of edge points, and Draw maps those pairs to the screen as a triangle strip. The
 * newest point and pair are at the front of their containers, the oldest at the back. Band entries
 * are added and dropped in twos, so even and odd entries stay on their own side.
 */
#include "effects/ribbon_trail.h"

#include <algorithm>
#include <cmath>

#include "effects/animation_object.h"
#include "effects/battle_camera.h"
#include "effects/frame_data.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

namespace {

TrailPoint Plus(const TrailPoint& a, const TrailPoint& b) {
    return {a.x + b.x, a.y + b.y};
}

TrailPoint Minus(const TrailPoint& a, const TrailPoint& b) {
    return {a.x - b.x, a.y - b.y};
}

TrailPoint Times(const TrailPoint& a, float k) {
    return {a.x * k, a.y * k};
}

// The cubic Hermite curve from `a` (s = 0, tangent `ta`) to `b` (s = 1, tangent `tb`).
TrailPoint Hermite(const TrailPoint& a, const TrailPoint& ta, const TrailPoint& b,
                   const TrailPoint& tb, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float ha = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float hta = s3 - 2.0f * s2 + s;
    const float hb = -2.0f * s3 + 3.0f * s2;
    const float htb = s3 - s2;
    return {ha * a.x + hta * ta.x + hb * b.x + htb * tb.x,
            ha * a.y + hta * ta.y + hb * b.y + htb * tb.y};
}

}  // namespace

// A null owner starts the trail at the origin without a texture, and Update then only trims.
// Vertices are rebuilt white here, so a colour has to be set after this call.
void RibbonTrail::Init(const AnimationObject* trailOwner, const FrameData& frame, float width,
                       std::int32_t history, std::int32_t samples, std::uint32_t blend) {
    owner = trailOwner;
    halfWidth = width;
    historyLength = std::clamp(history, 1, kMaxHistoryLength);
    samplesPerStep = std::clamp(samples, 1, kMaxSamplesPerStep);
    blendMode = blend;
    points.clear();
    bandPoints.clear();
    lastNormal_ = {};
    const TrailPoint start = owner ? TrailPoint{owner->x, owner->y} : TrailPoint{};
    points.push_front(start);
    bandPoints.push_front(start);
    bandPoints.push_front(start);

    texture = 0;
    const std::vector<TextureHandle>* textures = owner ? owner->textureList : nullptr;
    if (textures && frame.textureIndex >= 0 &&
        static_cast<std::size_t>(frame.textureIndex) < textures->size()) {
        texture = (*textures)[static_cast<std::size_t>(frame.textureIndex)];
    }
    int textureWidth = 0;
    int textureHeight = 0;
    if (CTextureManager* manager = GetTextureManager()) {
        manager->GetTextureSize(texture, &textureWidth, &textureHeight);
    }
    // A texture of unknown size shows whole.
    uExtent = textureWidth > 0 ? static_cast<float>(frame.rectWidth) / textureWidth : 1.0f;
    vExtent = textureHeight > 0 ? static_cast<float>(frame.rectHeight) / textureHeight : 1.0f;

    // Update trims before it adds, so at most historyLength + 1 points exist, joined by
    // historyLength steps of samplesPerStep pairs, plus the pair at the old end. A history of 8
    // with 4 samples would need 2 * 8 * 4 + 2 = 66 vertices.
    const std::size_t capacity =
        2 * static_cast<std::size_t>(historyLength) * static_cast<std::size_t>(samplesPerStep) + 2;
    vertices.assign(capacity, SpriteVertex{0.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFFu, 0.0f, 0.0f});
    for (std::size_t j = 1; j < capacity; j += 2) vertices[j].u = uExtent;
    recording = 1;
    shrinkStep = 0;
}

void RibbonTrail::SetColor(std::uint32_t argb) {
    for (SpriteVertex& vertex : vertices) vertex.color = argb;
}

void RibbonTrail::DropFrontBand(std::size_t count) {
    count = std::min(count, bandPoints.size());
    bandPoints.erase(bandPoints.begin(), bandPoints.begin() + static_cast<std::ptrdiff_t>(count));
}

void RibbonTrail::DropBackBand(std::size_t count) {
    count = std::min(count, bandPoints.size());
    bandPoints.erase(bandPoints.end() - static_cast<std::ptrdiff_t>(count), bandPoints.end());
}

void RibbonTrail::Trim() {
    const std::size_t n = points.size();
    std::int32_t drop = shrinkStep;
    if (n > static_cast<std::size_t>(historyLength)) drop = std::max<std::int32_t>(drop, 1);
    if (drop <= 0) return;
    if (n <= static_cast<std::size_t>(drop)) {
        points.clear();
        bandPoints.clear();
        return;
    }
    // One point, but the band entries of `drop` steps: a shrink step above 1 retracts the
    // band faster than the history.
    points.pop_back();
    DropBackBand(2 * static_cast<std::size_t>(samplesPerStep) * static_cast<std::size_t>(drop));
}

void RibbonTrail::SampleStep(const TrailPoint& newer, const TrailPoint& newerTangent,
                             const TrailPoint& older, const TrailPoint& olderTangent,
                             TrailPoint& previous) {
    // Runs from the older point towards the newer, so pushing to the front keeps the newest first.
    // With 4 samples s is 0.75, 0.5, 0.25 and 0; s = 1 is left out because the older point already
    // has its pair.
    for (std::int32_t i = samplesPerStep - 1; i >= 0; --i) {
        const float s = static_cast<float>(i) / static_cast<float>(samplesPerStep);
        const TrailPoint sample = Hermite(newer, newerTangent, older, olderTangent, s);
        // The direction from the previous sample, turned by 90 degrees; a sample on its
        // predecessor keeps the last normal instead of normalising a zero vector.
        const TrailPoint turned{previous.y - sample.y, sample.x - previous.x};
        const float length = std::sqrt(turned.x * turned.x + turned.y * turned.y);
        if (length > 0.0f) lastNormal_ = Times(turned, 1.0f / length);
        bandPoints.push_front(Plus(sample, Times(lastNormal_, halfWidth)));
        bandPoints.push_front(Minus(sample, Times(lastNormal_, halfWidth)));
        previous = sample;
    }
}

void RibbonTrail::Update() {
    // Trimming also happens with recording off, which lets a shrink step retract a trail that no
    // longer grows.
    Trim();
    if (recording == 0 || !owner) return;
    points.push_front({owner->x, owner->y});
    const std::size_t n = points.size();
    const TrailPoint zero{};
    const TrailPoint& q0 = points[0];
    if (n == 1) {
        // Reached once trimming has emptied the history: both edges collapse to the point until a
        // second one gives a direction.
        bandPoints.assign(2, q0);
        return;
    }
    const TrailPoint& q1 = points[1];
    if (n == 2) {
        if (bandPoints.size() < 2) bandPoints.assign(2, q1);
        const TrailPoint direction = Minus(q0, q1);
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        // The side is the sampling normal turned round (so the pair keeps its order).
        TrailPoint side = Times(lastNormal_, -1.0f);
        // Moving right by (1, 0) gives the side (0, -1), so entry 0 lies below and entry 1 above,
        // as SampleStep orders them.
        if (length > 0.0f) side = {direction.y / length, -direction.x / length};
        bandPoints[0] = Plus(q1, Times(side, halfWidth));
        bandPoints[1] = Minus(q1, Times(side, halfWidth));
        TrailPoint previous = q1;
        SampleStep(q0, zero, q1, zero, previous);
        return;
    }
    const TrailPoint& q2 = points[2];
    const TrailPoint olderTangent = n == 3 ? zero : Minus(points[3], q1);
    // Curves run from newer to older, hence older neighbour minus newer one. Both steps below
    // share this tangent at q1, so they join without a kink.
    const TrailPoint middleTangent = Minus(q2, q0);
    // The step up to q1 was sampled with a zero tangent at its end, as the next point was unknown;
    // now it is dropped and sampled again before the step to q0 is added.
    DropFrontBand(2 * static_cast<std::size_t>(samplesPerStep));
    TrailPoint previous = q2;
    SampleStep(q1, middleTangent, q2, olderTangent, previous);
    SampleStep(q0, zero, q1, middleTangent, previous);
}

void RibbonTrail::Draw() {
    const std::size_t count = std::min(bandPoints.size(), vertices.size());
    if (count < 3) return;
    const BattleCamera& camera = GetBattleCamera();
    for (std::size_t j = 0; j < count; ++j) {
        vertices[j].x = (bandPoints[j].x + camera.viewX) * camera.zoom - 0.5f;
        vertices[j].y = (camera.viewY - bandPoints[j].y) * camera.zoom - 0.5f;
    }
    for (std::size_t j = 0; j < count; j += 2) {
        // With 10 entries the pairs get 0, 0.2, 0.4, 0.6 and 0.8 of vExtent, counted from the
        // newest end.
        const float v = vExtent * static_cast<float>(j) / static_cast<float>(count);
        vertices[j].v = v;
        if (j + 1 < count) vertices[j + 1].v = v;
    }
    CRenderer* renderer = GetRenderer();
    if (!renderer) return;
    renderer->SetBlendMode(blendMode);
    renderer->SetFilter(platform::filter::kLinear);
    renderer->DrawTexturedPrimitive(texture, platform::PrimitiveType::kTriangleStrip,
                                    static_cast<std::uint32_t>(count - 2), vertices.data(),
                                    sizeof(SpriteVertex), kSpriteVertexFormat);
    renderer->SetFilter(platform::filter::kPoint);
}
