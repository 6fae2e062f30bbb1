#include "devtools/battle/character_pattern_writer.h"

#include <algorithm>
#include <cstring>

#include "engine/io/file_writer.h"

namespace {

constexpr std::int32_t kAliasRecord = -1;
constexpr std::int32_t kNextPartRecord = -2;
constexpr std::size_t kImageNameSize = 128;

class ByteWriter {
  public:
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(v >> shift));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Box(const FrameBox& box) {
        I32(box.left);
        I32(box.top);
        I32(box.right);
        I32(box.bottom);
    }
    std::vector<std::uint8_t> bytes;
};

void WriteBlend(ByteWriter& out, const CharacterPatternWriter::Blend& b, std::int8_t version) {
    out.I16(b.blend);
    out.U8(b.alpha);
    out.U8(b.red);
    out.U8(b.green);
    out.U8(b.blue);
    out.I16(b.scaleXPercent);
    if (version >= 5) out.I16(b.scaleYPercent);
    out.I16(b.rotationX);
    out.I16(b.rotationY);
    out.I16(b.rotationZ);
}

void WriteFrame(ByteWriter& out, const CharacterPatternWriter::Frame& f, std::int8_t version) {
    out.I32(f.image);
    out.I16(f.rectX);
    out.I16(f.rectY);
    out.I16(f.rectWidth);
    out.I16(f.rectHeight);
    out.I16(f.offsetX);
    out.I16(f.offsetY);
    out.I16(f.duration);
    out.U8(f.renderMode);
    if (f.renderMode == 2) WriteBlend(out, f.blend, version);
    for (std::int16_t v :
         {f.damage, f.proration, f.chipDamage, f.guardSpiritDamage, f.hitStunFrames, f.staggerValue,
          f.limitValue, f.hitStopAttacker, f.hitStopDefender, f.guardStopAttacker,
          f.guardStopDefender, f.cardGainHit, f.cardGainGuard, f.hitActionAir, f.hitActionGround}) {
        out.I16(v);
    }
    out.I16(f.knockbackXPercent);
    out.I16(f.knockbackYPercent);
    out.U16(f.hitSound);
    out.U16(f.hitEffect);
    out.I8(f.hitLevel);
    out.U8(0);  // unused byte
    out.U8(f.comboBonus);
    out.U32(f.frameFlags);
    out.U32(f.attackFlags);
    out.U8(f.pushBox ? 1 : 0);
    if (f.pushBox) out.Box(*f.pushBox);
    out.I8(f.hurtCountAsWritten.value_or(static_cast<std::int8_t>(f.hurtBoxes.size())));
    for (const FrameBox& box : f.hurtBoxes) out.Box(box);
    out.I8(f.attackCountAsWritten.value_or(static_cast<std::int8_t>(f.attackBoxes.size())));
    for (const CharacterPatternWriter::AttackBox& attack : f.attackBoxes) {
        out.Box(attack.box);
        out.U8(attack.shape ? 1 : 0);
        if (!attack.shape) continue;
        out.I32(attack.shape->firstX);
        out.I32(attack.shape->firstY);
        out.I32(attack.shape->secondX);
        out.I32(attack.shape->secondY);
    }
    if (version < 4) return;
    for (const FramePoint& point : f.framePoints) {
        out.I32(point.x);
        out.I32(point.y);
    }
    for (std::int16_t param : f.frameParams) out.I16(param);
}

}  // namespace

void CharacterPatternWriter::AddImage(const std::string& name) {
    images_.push_back(name);
}

void CharacterPatternWriter::BeginAction(std::int32_t id, bool loop, std::uint16_t level,
                                         std::uint16_t cancelLevel) {
    Record record;
    record.id = id;
    record.loop = loop;
    record.level = level;
    record.cancelLevel = cancelLevel;
    records_.push_back(record);
}

void CharacterPatternWriter::AddPart(bool loop, std::uint16_t level, std::uint16_t cancelLevel) {
    BeginAction(kNextPartRecord, loop, level, cancelLevel);
}

void CharacterPatternWriter::AddAlias(std::int32_t newId, std::int32_t existingId) {
    Record record;
    record.id = kAliasRecord;
    record.newId = newId;
    record.existingId = existingId;
    records_.push_back(record);
}

void CharacterPatternWriter::AddFrame(const Frame& frame) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->id == kAliasRecord) continue;
        it->frames.push_back(frame);
        return;
    }
}

std::vector<std::uint8_t> CharacterPatternWriter::Bytes() const {
    ByteWriter out;
    out.I8(version_);
    out.I16(static_cast<std::int16_t>(images_.size()));
    for (const std::string& name : images_) {
        char field[kImageNameSize] = {};
        std::memcpy(field, name.data(), std::min(name.size(), kImageNameSize - 1));
        for (char c : field) out.U8(static_cast<std::uint8_t>(c));
    }
    out.I32(static_cast<std::int32_t>(records_.size()));
    for (const Record& record : records_) {
        out.I32(record.id);
        if (record.id == kAliasRecord) {
            out.I32(record.newId);
            out.I32(record.existingId);
            continue;
        }
        out.U16(record.level);
        out.U16(record.cancelLevel);
        out.U8(record.loop ? 1 : 0);
        out.I32(static_cast<std::int32_t>(record.frames.size()));
        for (const Frame& frame : record.frames) WriteFrame(out, frame, version_);
    }
    return out.bytes;
}

bool CharacterPatternWriter::WriteFile(const std::string& path, std::string* error) const {
    std::vector<std::uint8_t> bytes = Bytes();
    return WriteWholeFile(path, bytes.data(), bytes.size(), error);
}
