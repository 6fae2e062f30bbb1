/*
 * Collects the images, actions, parts and aliases of a fighter pattern in memory and serialises
 * them in one go. The Add and Begin calls append to a record list whose order becomes the file
 * order, so frames must follow the action or part they belong to. Bytes writes the header, the
 * record count and then each record, leaving the frame layout to WriteFrame. The version given at
 * construction goes into the header and also decides which frame fields are written.
 */
#include "devtools/battle/character_pattern_writer.h"

#include "effects/pattern_parsing.h"
#include "engine/io/byte_writer.h"
#include "engine/io/file_writer.h"

namespace {

using pattern_parsing::kAliasRecord;
using pattern_parsing::kNextPartRecord;

void WriteBox(ByteWriter& out, const FrameBox& box) {
    out.I32(box.left);
    out.I32(box.top);
    out.I32(box.right);
    out.I32(box.bottom);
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
    // The blend block has no presence flag of its own: a render mode of 2 is what announces it.
    if (f.renderMode == 2) WritePatternBlend(out, f.blend, version);
    // The order of this list is the order in the file, so moving a name shifts the meaning of the
    // 15 values without changing the size.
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
    if (f.pushBox) WriteBox(out, *f.pushBox);
    // The count is one signed byte, so real counts fit up to 127. An override changes only this
    // byte: with one box and an override of 3, the file says 3 and a single box follows.
    out.I8(f.hurtCountAsWritten.value_or(static_cast<std::int8_t>(f.hurtBoxes.size())));
    for (const FrameBox& box : f.hurtBoxes) WriteBox(out, box);
    out.I8(f.attackCountAsWritten.value_or(static_cast<std::int8_t>(f.attackBoxes.size())));
    for (const CharacterPatternWriter::AttackBox& attack : f.attackBoxes) {
        WriteBox(out, attack.box);
        out.U8(attack.shape ? 1 : 0);
        if (!attack.shape) continue;
        out.I32(attack.shape->firstX);
        out.I32(attack.shape->firstY);
        out.I32(attack.shape->secondX);
        out.I32(attack.shape->secondY);
    }
    // Older versions end the frame here. From version 4 on, three points of 8 bytes and three
    // 2-byte parameters add 30 bytes to each frame.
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
    // A part is an ordinary record under a reserved id, tied to its action only by coming after
    // it. Nothing checks that an action was begun.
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
    // Searches backwards past aliases, which hold no frames: after BeginAction(10) and
    // AddAlias(11, 10), a frame still goes to action 10. With no action or part yet, the frame is
    // dropped.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->id == kAliasRecord) continue;
        it->frames.push_back(frame);
        return;
    }
}

std::vector<std::uint8_t> CharacterPatternWriter::Bytes() const {
    ByteWriter out;
    WritePatternHeader(out, version_, images_);
    // Counts records, not actions: one action with a second part and one alias gives 3.
    out.I32(static_cast<std::int32_t>(records_.size()));
    for (const Record& record : records_) {
        out.I32(record.id);
        // An alias is just its marker and two ids; level, loop and frames exist only in the other
        // records.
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
    return out.Take();
}

bool CharacterPatternWriter::WriteFile(const std::string& path, std::string* error) const {
    std::vector<std::uint8_t> bytes = Bytes();
    return WriteWholeFile(path, bytes.data(), bytes.size(), error);
}
