/*
 * Turns the bytes of a pattern file into texture handles, linked parts and a map from ids to
 * sequences. Loading walks the bytes twice with the same parser: the first walk has no store and
 * only checks, the second builds, so a malformed file is found before the store is touched.
 * Malformed input is raised as ParseFailure at any depth and caught in LoadPatternBuffer around
 * the checking walk alone. In the building walk entries are handled in file order, further parts
 * join the sequence begun last, and aliases are settled after the final entry.
 */
#include "effects/pattern_store.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "effects/pattern_parsing.h"
#include "effects/pattern_resources.h"

namespace {

constexpr std::size_t kTextureNameSize = 128;
// Four bytes of texture index, seven 16-bit values and the mode byte: 4 + 14 + 1 = 19. A mode 2
// frame has its blend record on top, so this is the least a frame can take.
constexpr std::size_t kFrameRecordSize = 19;
constexpr std::size_t kMaxTexturePath = 259;

// Little-endian reads that fail instead of running past the end.
class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t Remaining() const { return size_ - pos_; }

    bool Bytes(void* out, std::size_t n) {
        if (n > Remaining()) return false;
        // An empty buffer may come with a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (n != 0) std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }
    bool U8(std::uint8_t& v) { return Bytes(&v, 1); }
    bool I8(std::int8_t& v) { return Bytes(&v, 1); }
    bool I16(std::int16_t& v) {
        std::uint8_t b[2];
        if (!Bytes(b, 2)) return false;
        v = static_cast<std::int16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool I32(std::int32_t& v) {
        std::uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        v = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
        return true;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

using pattern_parsing::BlendModeOf;
using pattern_parsing::kAliasRecord;
using pattern_parsing::kNextPartRecord;
using pattern_parsing::ParseFailure;
using pattern_parsing::Require;

// Walks the entries once. Without a store it only checks the file; with one it builds the
// parts and the map (the caller has checked the same bytes before, so nothing fails then).
class EntryParser {
  public:
    // Below version 5 the blend record is 2 + 4 + 2 + 6 = 14 bytes: blend, colour, one scale,
    // three rotations. From version 5 a second scale makes it 16.
    EntryParser(ByteReader& reader, std::int8_t version, PatternStore* store)
        : reader_(reader), blendSize_(version < 5 ? 14 : 16), version_(version), store_(store) {}

    void Run() {
        std::int32_t count = 0;
        Require(reader_.I32(count), "truncated entry count");
        Require(count >= 0, "negative entry count");
        // Each entry has at least its four-byte id, so 100 remaining bytes can hold no more than
        // 25 entries.
        Require(static_cast<std::size_t>(count) <= reader_.Remaining() / 4,
                "entry count larger than the file");
        for (std::int32_t i = 0; i < count; ++i) Entry();
        ResolveAliases();
    }

  private:
    void Entry() {
        std::int32_t id = 0;
        Require(reader_.I32(id), "truncated entry");
        if (id == kAliasRecord) {
            std::int32_t newId = 0;
            std::int32_t existingId = 0;
            Require(reader_.I32(newId) && reader_.I32(existingId), "truncated alias");
            aliases_.emplace_back(newId, existingId);
        } else if (id == kNextPartRecord) {
            FurtherPart();
        } else {
            NewSequence(id);
        }
    }

    void NewSequence(std::int32_t id) {
        if (!store_) {
            PartRecord(nullptr);
            return;
        }
        // The record is read into a local part even if it is then dropped, because the reader has
        // to step past it to reach the next entry.
        PatternData staged;
        PartRecord(&staged);
        // A repeated id loses its earlier definition even when the new one has no frames.
        store_->sequences.erase(id);
        if (staged.frames.empty()) {
            // Nothing to play: the id stays undefined and further parts have no sequence.
            first_ = nullptr;
            last_ = nullptr;
            return;
        }
        // The new part's next already points to itself, a ring of one. Later additions to the
        // deque do not move it, so the map, the links and first_ can hold its address.
        PatternData& part = store_->parts.emplace_back();
        part.frames = std::move(staged.frames);
        part.loop = staged.loop;
        store_->sequences[id] = &part;
        first_ = &part;
        last_ = &part;
    }

    void FurtherPart() {
        if (!store_) {
            PartRecord(nullptr);
            return;
        }
        PatternData staged;
        PartRecord(&staged);
        // A further part needs a sequence to join, and frames to be played.
        if (!first_ || staged.frames.empty()) return;
        PatternData& part = store_->parts.emplace_back();
        part.frames = std::move(staged.frames);
        part.loop = staged.loop;
        // Keeps the ring closed: with A and B present, adding C sets B.next to C and C.next to A,
        // while C.prev is B.
        part.prev = last_;
        part.next = first_;
        last_->next = &part;
        last_ = &part;
    }

    void PartRecord(PatternData* part) {
        std::uint8_t loop = 0;
        std::int32_t frameCount = 0;
        Require(reader_.U8(loop), "truncated part");
        Require(reader_.I32(frameCount), "truncated part");
        Require(frameCount >= 0, "negative frame count");
        // Keeps the resize below within what the bytes can back, so a huge count in a small file
        // fails before memory is reserved.
        Require(static_cast<std::size_t>(frameCount) <= reader_.Remaining() / kFrameRecordSize,
                "frame count larger than the file");
        if (part) {
            part->loop = loop;
            part->frames.resize(static_cast<std::size_t>(frameCount));
        }
        for (std::int32_t i = 0; i < frameCount; ++i) {
            FrameData scratch;
            FrameRecord(part ? part->frames[static_cast<std::size_t>(i)] : scratch);
        }
    }

    void FrameRecord(FrameData& frame) {
        std::int32_t textureIndex = 0;
        Require(reader_.I32(textureIndex), "truncated frame");
        // Only the low 16 bits count, and 65535 there becomes -1, an index outside every texture
        // list.
        frame.textureIndex = static_cast<std::int16_t>(textureIndex & 0xFFFF);
        Require(reader_.I16(frame.rectX) && reader_.I16(frame.rectY) &&
                    reader_.I16(frame.rectWidth) && reader_.I16(frame.rectHeight) &&
                    reader_.I16(frame.offsetX) && reader_.I16(frame.offsetY) &&
                    reader_.I16(frame.duration) && reader_.U8(frame.renderMode),
                "truncated frame");
        if (frame.renderMode != 2) return;
        // Covers the whole blend record at once, which is why the results of the reads below are
        // not looked at.
        Require(reader_.Remaining() >= blendSize_, "truncated blend record");
        std::int16_t blend = 0;
        std::uint8_t argb[4] = {};
        std::int16_t scaleX = 0;
        std::int16_t scaleY = 0;
        std::int16_t rotation[3] = {};
        reader_.I16(blend);
        reader_.U8(argb[0]);
        reader_.U8(argb[1]);
        reader_.U8(argb[2]);
        reader_.U8(argb[3]);
        reader_.I16(scaleX);
        scaleY = scaleX;
        if (version_ >= 5) reader_.I16(scaleY);
        reader_.I16(rotation[0]);
        reader_.I16(rotation[1]);
        reader_.I16(rotation[2]);
        auto block = std::make_unique<BlendBlock>();
        block->blendMode = BlendModeOf(blend);
        block->color = static_cast<std::uint32_t>(argb[0]) << 24 |
                       static_cast<std::uint32_t>(argb[1]) << 16 |
                       static_cast<std::uint32_t>(argb[2]) << 8 | argb[3];
        // Stored in percent: 150 becomes 1.5.
        block->scaleX = static_cast<float>(scaleX) / 100.0f;
        block->scaleY = static_cast<float>(scaleY) / 100.0f;
        block->rotationX = rotation[0];
        block->rotationY = rotation[1];
        block->rotationZ = rotation[2];
        frame.blend = std::move(block);
    }

    // In file order; an alias never replaces an id and can only name ids that exist by now.
    void ResolveAliases() {
        if (!store_) return;
        // Running after the last entry lets an alias stand before its sequence in the file. Given
        // 5 for 1 and then 6 for 5, all three share one part; in the other order 6 finds no 5 yet
        // and is skipped.
        for (const auto& [newId, existingId] : aliases_) {
            auto existing = store_->sequences.find(existingId);
            if (existing == store_->sequences.end()) continue;
            store_->sequences.emplace(newId, existing->second);
        }
    }

    ByteReader& reader_;
    std::size_t blendSize_;
    std::int8_t version_;
    PatternStore* store_;
    PatternData* first_ = nullptr;
    PatternData* last_ = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> aliases_;
};

struct Header {
    std::int8_t version = 0;
    std::vector<std::string> textureNames;
};

Header ReadHeader(ByteReader& reader) {
    Header header;
    std::int16_t textureCount = 0;
    Require(reader.I8(header.version) && reader.I16(textureCount), "truncated header");
    Require(textureCount >= 0, "negative texture count");
    Require(static_cast<std::size_t>(textureCount) <= reader.Remaining() / kTextureNameSize,
            "texture count larger than the file");
    for (std::int16_t i = 0; i < textureCount; ++i) {
        char field[kTextureNameSize];
        reader.Bytes(field, sizeof field);
        // A name that fills all 128 bytes has no terminator, so the length is bounded by the
        // field.
        header.textureNames.emplace_back(field, strnlen(field, sizeof field));
    }
    return header;
}

}  // namespace

std::string PatternDirectory(const std::string& path) {
    std::string rest = path;
    // For example c:/data/hit.dat gives /data/, and a bare hit.dat gives an empty string.
    if (rest.size() >= 2 && rest[1] == ':') rest.erase(0, 2);
    std::size_t slash = rest.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
}

bool PatternStore::LoadPatternBuffer(const std::uint8_t* data, std::size_t size,
                                     const std::string& directory, const TextureLoader& loadTexture,
                                     std::string* error) {
    try {
        // First a dry run over the whole file, so a bad file changes nothing.
        ByteReader check(data, size);
        Header header = ReadHeader(check);
        EntryParser(check, header.version, nullptr).Run();
    } catch (const ParseFailure& failure) {
        if (error) *error = failure.what;
        return false;
    }

    // No exception handler surrounds this walk: it relies on the bytes being the same as those
    // just checked, so data must not change while textures load.
    ByteReader reader(data, size);
    Header header = ReadHeader(reader);
    textures.assign(header.textureNames.size(), 0);
    for (std::size_t i = 0; i < header.textureNames.size(); ++i) {
        std::string path = directory + header.textureNames[i];
        if (path.size() > kMaxTexturePath) path.resize(kMaxTexturePath);
        textures[i] = loadTexture ? loadTexture(path) : 0;
    }
    EntryParser(reader, header.version, this).Run();
    return true;
}

bool PatternStore::LoadPatternFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    PatternResources& resources = GetPatternResources();
    if (!resources.readFile || !resources.readFile(path, bytes)) return false;
    std::string error;
    if (!LoadPatternBuffer(bytes.data(), bytes.size(), PatternDirectory(path),
                           resources.loadTexture, &error)) {
        std::fprintf(stderr, "pattern file %s rejected: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

const PatternData& EmptySequence() {
    struct Holder {
        PatternData part;
        // Built in place, as PatternData can be neither copied nor moved. The part's next stays
        // itself, so stepping on from it comes back to it.
        Holder() {
            part.frames.resize(1);
            part.frames[0].duration = 1;
            part.frames[0].textureIndex = -1;  // outside every texture list: no texture
            part.frames[0].renderMode = 1;
        }
    };
    static const Holder holder;
    return holder.part;
}
