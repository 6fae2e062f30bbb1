#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/effects/pattern_blocks.h"

// Writes effect pattern files: the data-set builder makes the game's files with it and the
// tests make their fixtures. It writes exactly what it is told, so malformed files (a further
// part before any sequence, empty parts) can be written too.
class PatternWriter {
  public:
    using Blend = PatternBlend;

    struct Frame {
        std::int32_t textureIndex = 0;
        std::int16_t rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
        std::int16_t offsetX = 0, offsetY = 0;
        std::int16_t duration = 1;
        std::uint8_t renderMode = 1;
        Blend blend;  // written when renderMode is 2
    };

    explicit PatternWriter(std::int8_t version = 5) : version_(version) {}

    void AddTexture(const std::string& name);
    // A new sequence with its first part; frames added next go to this part.
    void BeginSequence(std::int32_t id, bool loop = false);
    // A further part of the sequence begun last.
    void AddPart(bool loop = false);
    void AddFrame(const Frame& frame);
    // `count` frames of `duration` ticks, cut side by side from texture 0.
    void AddFrames(int count, std::int16_t duration = 1);
    void AddAlias(std::int32_t newId, std::int32_t existingId);

    std::vector<std::uint8_t> Bytes() const;
    bool WriteFile(const std::string& path, std::string* error = nullptr) const;

  private:
    struct Part {
        std::int32_t id;
        std::int32_t newId = 0, existingId = 0;  // aliases
        bool loop = false;
        std::vector<Frame> frames;
    };

    Part* LastPart();

    std::int8_t version_;
    std::vector<std::string> textures_;
    std::vector<Part> entries_;
};
