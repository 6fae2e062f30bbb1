#include "devtools/effects/pattern_writer.h"

#include <algorithm>
#include <cstring>

#include "engine/io/file_writer.h"

namespace {

class ByteWriter {
  public:
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void I16(std::int16_t v) {
        auto u = static_cast<std::uint16_t>(v);
        U8(static_cast<std::uint8_t>(u));
        U8(static_cast<std::uint8_t>(u >> 8));
    }
    void I32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(u >> shift));
    }
    std::vector<std::uint8_t> bytes;
};

constexpr std::int32_t kAliasEntry = -1;
constexpr std::int32_t kFurtherPartEntry = -2;

}  // namespace

void PatternWriter::AddTexture(const std::string& name) {
    textures_.push_back(name);
}

void PatternWriter::BeginSequence(std::int32_t id, bool loop) {
    entries_.push_back(Part{id, 0, 0, loop, {}});
}

void PatternWriter::AddPart(bool loop) {
    entries_.push_back(Part{kFurtherPartEntry, 0, 0, loop, {}});
}

void PatternWriter::AddAlias(std::int32_t newId, std::int32_t existingId) {
    entries_.push_back(Part{kAliasEntry, newId, existingId, false, {}});
}

PatternWriter::Part* PatternWriter::LastPart() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->id != kAliasEntry) return &*it;
    }
    return nullptr;
}

void PatternWriter::AddFrame(const Frame& frame) {
    if (Part* part = LastPart()) part->frames.push_back(frame);
}

void PatternWriter::AddFrames(int count, std::int16_t duration) {
    for (int i = 0; i < count; ++i) {
        Frame frame;
        frame.rectX = static_cast<std::int16_t>(i * 16);
        frame.rectWidth = 16;
        frame.rectHeight = 16;
        frame.duration = duration;
        AddFrame(frame);
    }
}

std::vector<std::uint8_t> PatternWriter::Bytes() const {
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(version_));
    out.I16(static_cast<std::int16_t>(textures_.size()));
    for (const std::string& name : textures_) {
        char field[128] = {};
        std::memcpy(field, name.data(), std::min(name.size(), sizeof field - 1));
        for (char c : field) out.U8(static_cast<std::uint8_t>(c));
    }
    out.I32(static_cast<std::int32_t>(entries_.size()));
    for (const Part& entry : entries_) {
        out.I32(entry.id);
        if (entry.id == kAliasEntry) {
            out.I32(entry.newId);
            out.I32(entry.existingId);
            continue;
        }
        out.U8(entry.loop ? 1 : 0);
        out.I32(static_cast<std::int32_t>(entry.frames.size()));
        for (const Frame& f : entry.frames) {
            out.I32(f.textureIndex);
            out.I16(f.rectX);
            out.I16(f.rectY);
            out.I16(f.rectWidth);
            out.I16(f.rectHeight);
            out.I16(f.offsetX);
            out.I16(f.offsetY);
            out.I16(f.duration);
            out.U8(f.renderMode);
            if (f.renderMode != 2) continue;
            out.I16(f.blend.blend);
            out.U8(f.blend.alpha);
            out.U8(f.blend.red);
            out.U8(f.blend.green);
            out.U8(f.blend.blue);
            out.I16(f.blend.scaleXPercent);
            if (version_ >= 5) out.I16(f.blend.scaleYPercent);
            out.I16(f.blend.rotationX);
            out.I16(f.blend.rotationY);
            out.I16(f.blend.rotationZ);
        }
    }
    return out.bytes;
}

bool PatternWriter::WriteFile(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes = Bytes();
    return WriteWholeFile(path, bytes.data(), bytes.size(), error);
}
