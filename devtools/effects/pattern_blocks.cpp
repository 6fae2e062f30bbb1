/*
 * Writes the blocks as bare fields without tags, so a reader can tell their layout only from the
 * version in the header. Both functions need the same version within one file.
 */
#include "devtools/effects/pattern_blocks.h"

#include <algorithm>
#include <cstring>

#include "engine/io/byte_writer.h"

namespace {

constexpr std::size_t kPictureNameSize = 128;

}  // namespace

void WritePatternBlend(ByteWriter& out, const PatternBlend& blend, std::int8_t version) {
    out.I16(blend.blend);
    out.U8(blend.alpha);
    out.U8(blend.red);
    out.U8(blend.green);
    out.U8(blend.blue);
    out.I16(blend.scaleXPercent);
    // Below version 5 the block is two bytes shorter.
    if (version >= 5) out.I16(blend.scaleYPercent);
    out.I16(blend.rotationX);
    out.I16(blend.rotationY);
    out.I16(blend.rotationZ);
}

void WritePatternHeader(ByteWriter& out, std::int8_t version,
                        const std::vector<std::string>& pictureNames) {
    out.I8(version);
    out.I16(static_cast<std::int16_t>(pictureNames.size()));
    for (const std::string& name : pictureNames) {
        // Zeroing the whole field pads short names and keeps stray stack bytes out of the file.
        char field[kPictureNameSize] = {};
        std::memcpy(field, name.data(), std::min(name.size(), kPictureNameSize - 1));
        out.Bytes(field, sizeof field);
    }
}
