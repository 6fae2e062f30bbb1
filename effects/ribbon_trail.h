#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite_vertex.h"

class AnimationObject;
class FrameData;

// A point of a trail in world coordinates (stage units, y up).
struct TrailPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A textured band that follows an object through its recent positions, drawn as one
// triangle strip under it. Each step between two kept positions is smoothed into a cubic
// curve, and every curve sample gives two band vertices, one on each side at `halfWidth`.
class RibbonTrail {
  public:
    // Counts beyond these are clamped (the vertex array is sized from them).
    static constexpr std::int32_t kMaxHistoryLength = 256;
    static constexpr std::int32_t kMaxSamplesPerStep = 64;

    RibbonTrail() = default;
    RibbonTrail(const RibbonTrail&) = delete;
    RibbonTrail& operator=(const RibbonTrail&) = delete;

    // Starts the trail at the owner's position, textured with `frame` of the owner's
    // texture list. History length and samples per step are clamped to 1 and the maxima.
    void Init(const AnimationObject* trailOwner, const FrameData& frame, float width,
              std::int32_t history, std::int32_t samples, std::uint32_t blend);
    // The diffuse colour (ARGB) of every vertex.
    void SetColor(std::uint32_t argb);
    // Once per frame after the owner's own update.
    void Update();
    // Before the owner; nothing while the band has fewer than three points.
    void Draw();

    // The band's maximum number of entries: 2 x history x samples + 2.
    std::size_t VertexCapacity() const { return vertices.size(); }

    const AnimationObject* owner = nullptr;
    std::int32_t historyLength = 0;
    std::int32_t samplesPerStep = 0;
    float halfWidth = 0.0f;
    std::uint32_t blendMode = 0;
    float uExtent = 0.0f;
    float vExtent = 0.0f;
    TextureHandle texture = 0;
    std::uint8_t recording = 0;
    std::int8_t shrinkStep = 0;
    std::deque<TrailPoint> points;      // newest first
    std::deque<TrailPoint> bandPoints;  // newest first, the -halfWidth side of each pair first
    std::vector<SpriteVertex> vertices;

  private:
    void Trim();
    // Samples the step from the older point `older` to the newer `newer` into the front of
    // the band, starting from the previous sample `previous` (updated to the last sample).
    void SampleStep(const TrailPoint& newer, const TrailPoint& newerTangent,
                    const TrailPoint& older, const TrailPoint& olderTangent, TrailPoint& previous);
    void DropFrontBand(std::size_t count);
    void DropBackBand(std::size_t count);

    // The last normal that had a length: a sample lying on its predecessor reuses it.
    TrailPoint lastNormal_;
};
