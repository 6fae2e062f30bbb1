/*
 * Collects textures, sequences, further parts and aliases in call order and turns them into
 * pattern bytes on request. All records but the textures share one list and are told apart by id:
 * two reserved ids mark an alias and a further part, and another id begins a sequence. Bytes
 * leaves the collected state unchanged, so it can be called again after more is added.
 */
#include "devtools/effects/pattern_writer.h"

#include "effects/pattern_parsing.h"
#include "engine/io/byte_writer.h"
#include "engine/io/file_writer.h"

namespace {

using pattern_parsing::kAliasRecord;
using pattern_parsing::kNextPartRecord;

}  // namespace

void PatternWriter::AddTexture(const std::string& name) {
    textures_.push_back(name);
}

void PatternWriter::BeginSequence(std::int32_t id, bool loop) {
    entries_.push_back(Part{id, 0, 0, loop, {}});
}

void PatternWriter::AddPart(bool loop) {
    entries_.push_back(Part{kNextPartRecord, 0, 0, loop, {}});
}

void PatternWriter::AddAlias(std::int32_t newId, std::int32_t existingId) {
    entries_.push_back(Part{kAliasRecord, newId, existingId, false, {}});
}

// Searching back past aliases lets frames still reach the last part after an alias was added. The
// pointer leads into `entries_`, so it holds only until the next record is pushed.
PatternWriter::Part* PatternWriter::LastPart() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->id != kAliasRecord) return &*it;
    }
    return nullptr;
}

void PatternWriter::AddFrame(const Frame& frame) {
    // With no part begun yet the frame is dropped.
    if (Part* part = LastPart()) part->frames.push_back(frame);
}

void PatternWriter::AddFrames(int count, std::int16_t duration) {
    for (int i = 0; i < count; ++i) {
        Frame frame;
        // The third frame starts at x 32. The position fits sixteen bits for up to 2048 frames,
        // the last at 32752.
        frame.rectX = static_cast<std::int16_t>(i * 16);
        frame.rectWidth = 16;
        frame.rectHeight = 16;
        frame.duration = duration;
        AddFrame(frame);
    }
}

std::vector<std::uint8_t> PatternWriter::Bytes() const {
    ByteWriter out;
    WritePatternHeader(out, version_, textures_);
    // The count covers further parts and aliases as well as sequences.
    out.I32(static_cast<std::int32_t>(entries_.size()));
    for (const Part& entry : entries_) {
        out.I32(entry.id);
        // An alias record ends after its two ids, with no loop flag or frame count.
        if (entry.id == kAliasRecord) {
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
            // Mode 2 alone carries a blend block, so frame records differ in size.
            if (f.renderMode == 2) WritePatternBlend(out, f.blend, version_);
        }
    }
    return out.Take();
}

bool PatternWriter::WriteFile(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes = Bytes();
    return WriteWholeFile(path, bytes.data(), bytes.size(), error);
}
