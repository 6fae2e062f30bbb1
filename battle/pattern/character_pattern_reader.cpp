/*
 * Turns the bytes of a fighter pattern file into sequences, an id map and texture handles, in two
 * passes over the same parser. The first pass has no target and throws ParseFailure on malformed
 * input, so a rejected file leaves the containers as they were. The second repeats the walk with a
 * target, after the textures are appended, and stores and links the parts. Both passes must
 * consume identical bytes, since nothing here catches a failure in the second one. Fighters reach
 * this through a replaceable loader pointer that falls back to the direct loader.
 */
#include "battle/pattern/character_pattern_reader.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "battle/pattern/character_palette.h"
#include "effects/pattern_parsing.h"
#include "effects/pattern_resources.h"
#include "engine/image/palette.h"
#include "engine/image/palette_file.h"
#include "engine/io/byte_reader.h"
#include "engine/io/data_file.h"

namespace {

constexpr std::size_t kImageNameSize = 128;
// The fewest bytes a record or a frame can take, for checking counts against the file.
constexpr std::size_t kMinRecordSize = 4;
// 19 bytes up to the render mode, 49 of attack data, and 3 for the push box flag and two zero box
// counts make 71; a blend block, boxes or the version 4 extras add to it.
constexpr std::size_t kMinFrameSize = 71;
constexpr std::size_t kFrameBoxSize = 16;
constexpr std::uint8_t kPaletteDepth = 16;

using pattern_parsing::BlendModeOf;
using pattern_parsing::kAliasRecord;
using pattern_parsing::kNextPartRecord;
using pattern_parsing::ParseFailure;
using pattern_parsing::Require;

// Signed little-endian reads on top of the engine's reader; a short read marks it failed
// and the next checkpoint rejects the file.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::int8_t I8() {
        std::uint8_t v = 0;
        bytes_.U8(&v);
        return static_cast<std::int8_t>(v);
    }
    std::uint8_t U8() {
        std::uint8_t v = 0;
        bytes_.U8(&v);
        return v;
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint16_t U16() {
        std::uint16_t v = 0;
        bytes_.U16(&v);
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        bytes_.U32(&v);
        return v;
    }
    const std::uint8_t* Take(std::size_t n) { return bytes_.Take(n); }
    FrameBox Box() {
        FrameBox box;
        box.left = I32();
        box.top = I32();
        box.right = I32();
        box.bottom = I32();
        return box;
    }
    std::size_t Remaining() const { return bytes_.Remaining(); }
    // Reads do not throw, so a check has to stand between reading a value and using it as a count,
    // index or size.
    void Check(const char* what) const { Require(!bytes_.Failed(), what); }

  private:
    ByteReader bytes_;
};

std::vector<std::string> ReadImageNames(Reader& in) {
    const std::int16_t count = in.I16();
    in.Check("truncated header");
    Require(count >= 0, "negative image count");
    // Bounding the count by whole 128-byte fields keeps the Take calls below inside the file: with
    // 300 bytes left, at most 2 names pass. The pointer Take returns can then be used without a
    // check of its own.
    Require(static_cast<std::size_t>(count) <= in.Remaining() / kImageNameSize,
            "image count larger than the file");
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count; ++i) {
        const char* field = reinterpret_cast<const char*>(in.Take(kImageNameSize));
        const std::size_t length = strnlen(field, kImageNameSize);
        // strnlen stops at 128 when there is no zero, so the longest accepted name has 127
        // characters.
        Require(length < kImageNameSize, "image name without a terminating zero");
        names.emplace_back(field, length);
    }
    return names;
}

// Walks the records once. Without a target it only checks the file; with one it builds the
// parts and the map (the same bytes were checked before, so nothing fails then).
class RecordParser {
  public:
    RecordParser(Reader& in, std::int8_t version, std::size_t imageCount, std::size_t textureOffset,
                 const CharacterPatternTarget* target)
        : in_(in),
          version_(version),
          imageCount_(imageCount),
          textureOffset_(textureOffset),
          target_(target) {}

    void Run() {
        const std::int32_t count = in_.I32();
        in_.Check("truncated record count");
        Require(count >= 0, "negative record count");
        Require(static_cast<std::size_t>(count) <= in_.Remaining() / kMinRecordSize,
                "record count larger than the file");
        for (std::int32_t i = 0; i < count; ++i) Record();
        // Aliases wait until the last record so that they can name an action that comes later in
        // the file.
        ResolveAliases();
    }

  private:
    void Record() {
        const std::int32_t id = in_.I32();
        in_.Check("truncated record");
        // An alias leaves first_ and last_ alone, so a next part after it still extends the action
        // before it.
        if (id == kAliasRecord) {
            const std::int32_t newId = in_.I32();
            const std::int32_t existingId = in_.I32();
            in_.Check("truncated alias");
            aliases_.emplace_back(newId, existingId);
            return;
        }
        if (id == kNextPartRecord) {
            Require(haveAction_, "next part before any action");
            CharacterSequence* part = Part();
            if (part) {
                // Closes the ring again around the new part: after A, B and C the links run A to B
                // to C to A. The first part keeps its null prev, which marks the start of the
                // action.
                part->prev = last_;
                part->next = first_;
                last_->next = part;
                last_ = part;
            }
            return;
        }
        haveAction_ = true;
        CharacterSequence* part = Part();
        if (part) {
            // The replaced part stays in the store, so other ids that map to it remain valid.
            target_->sequenceMap->erase(id);  // a later action replaces an earlier one
            (*target_->sequenceMap)[id] = part;
            first_ = part;
            last_ = part;
        }
    }

    // Reads one part; returns it when building.
    CharacterSequence* Part() {
        const std::uint16_t level = in_.U16();
        const std::uint16_t cancelLevel = in_.U16();
        const std::uint8_t loop = in_.U8();
        const std::int32_t frameCount = in_.I32();
        in_.Check("truncated part");
        Require(frameCount >= 0, "negative frame count");
        Require(frameCount > 0, "part without frames");
        // Comes before the resize, so a corrupt count cannot ask for a huge allocation. With 142
        // bytes left, at most 2 frames pass.
        Require(static_cast<std::size_t>(frameCount) <= in_.Remaining() / kMinFrameSize,
                "frame count larger than the file");
        CharacterSequence* part = nullptr;
        if (target_) {
            // A deque keeps earlier elements in place when it grows at the end, so first_, last_
            // and the map's pointers stay good.
            part = &target_->sequenceStore->emplace_back();
            part->level = level;
            part->cancelLevel = cancelLevel;
            part->loop = loop;
            part->frames.resize(static_cast<std::size_t>(frameCount));
        }
        for (std::int32_t i = 0; i < frameCount; ++i) {
            // The checking pass parses into a throwaway frame, made anew each time so that no
            // boxes or blend block carry over to the next.
            CharacterFrameData scratch;
            Frame(part ? part->frames[static_cast<std::size_t>(i)] : scratch);
        }
        return part;
    }

    // Reads one frame in file order. The render mode decides whether a blend block follows, and
    // the version whether the points and parameters do, so a wrong decision would shift the fields
    // after it.
    void Frame(CharacterFrameData& f) {
        const std::int32_t image = in_.I32();
        f.rectX = in_.I16();
        f.rectY = in_.I16();
        f.rectWidth = in_.I16();
        f.rectHeight = in_.I16();
        f.offsetX = in_.I16();
        f.offsetY = in_.I16();
        f.duration = in_.I16();
        f.renderMode = in_.U8();
        in_.Check("truncated frame");
        Require(image >= 0 && static_cast<std::size_t>(image) < imageCount_,
                "image index past the image list");
        // File indexes count from the file's own first image, while the list may already hold
        // others: with 10 textures there before, image 3 becomes 13. CheckFile caps the total at
        // 0x8000, so the highest index, 32767, still fits 16 signed bits.
        f.textureIndex =
            static_cast<std::int16_t>(textureOffset_ + static_cast<std::size_t>(image));
        if (f.renderMode == 2) Blend(f);
        HitData(f);
        Boxes(f);
        if (version_ >= 4) {
            for (FramePoint& point : f.framePoints) {
                point.x = in_.I32();
                point.y = in_.I32();
            }
            for (std::int16_t& param : f.frameParams) param = in_.I16();
            in_.Check("truncated frame extras");
        }
        // Runs last because the flags come with the hit data and the attack boxes after them; the
        // hurt boxes read from the file are replaced, not added to.
        if (f.frameFlags & frame_flag::kAttackBoxesAreHurtBoxes) f.hurtBoxes = f.attackBoxes;
    }

    void Blend(CharacterFrameData& f) {
        auto block = std::make_unique<BlendBlock>();
        const std::int16_t blend = in_.I16();
        // Held as 32-bit unsigned so that the shift by 24 cannot overflow a signed int: alpha 255,
        // red 128, green 64 and blue 32 pack to 0xFF804020.
        const std::uint32_t alpha = in_.U8();
        const std::uint32_t red = in_.U8();
        const std::uint32_t green = in_.U8();
        const std::uint32_t blue = in_.U8();
        const std::int16_t scaleX = in_.I16();
        // Before version 5 the file holds one scale for both axes, and reading a second would take
        // the rotation's bytes.
        const std::int16_t scaleY = version_ >= 5 ? in_.I16() : scaleX;
        block->rotationX = in_.I16();
        block->rotationY = in_.I16();
        block->rotationZ = in_.I16();
        in_.Check("truncated blend block");
        block->blendMode = BlendModeOf(blend);
        block->color = alpha << 24 | red << 16 | green << 8 | blue;
        // The file stores scales in hundredths, so 150 becomes 1.5.
        block->scaleX = static_cast<float>(scaleX) / 100.0f;
        block->scaleY = static_cast<float>(scaleY) / 100.0f;
        f.blend = std::move(block);
    }

    void HitData(CharacterFrameData& f) {
        // The order of this list is the order in the file; moving an entry would put values into
        // the wrong fields without failing a check.
        std::int16_t* const fields[] = {
            &f.damage,          &f.proration,         &f.chipDamage,        &f.guardSpiritDamage,
            &f.hitStunFrames,   &f.staggerValue,      &f.limitValue,        &f.hitStopAttacker,
            &f.hitStopDefender, &f.guardStopAttacker, &f.guardStopDefender, &f.cardGainHit,
            &f.cardGainGuard,   &f.hitActionAir,      &f.hitActionGround};
        for (std::int16_t* field : fields) *field = in_.I16();
        f.knockbackX = static_cast<float>(in_.I16()) / 100.0f;
        f.knockbackY = static_cast<float>(in_.I16()) / 100.0f;
        f.hitSound = in_.U16();
        f.hitEffect = in_.U16();
        f.hitLevel = in_.I8();
        in_.U8();  // unused byte
        f.comboBonus = in_.U8();
        f.frameFlags = in_.U32();
        f.attackFlags = in_.U32();
        in_.Check("truncated attack data");
    }

    void Boxes(CharacterFrameData& f) {
        const std::uint8_t hasPushBox = in_.U8();
        in_.Check("truncated push box");
        if (hasPushBox != 0) {
            f.pushBox = in_.Box();
            in_.Check("truncated push box");
        }
        const int hurtCount = BoxCount("negative hurt box count", "more than 5 hurt boxes");
        // Hurt boxes have a fixed 16 bytes, so 5 of them need 80 and one test covers the run;
        // attack boxes take 17 or 33 bytes each and are checked one by one.
        Require(static_cast<std::size_t>(hurtCount) * kFrameBoxSize <= in_.Remaining(),
                "truncated hurt boxes");
        f.hurtBoxes.resize(static_cast<std::size_t>(hurtCount));
        for (FrameBox& box : f.hurtBoxes) box = in_.Box();
        const int attackCount = BoxCount("negative attack box count", "more than 5 attack boxes");
        f.attackBoxes.resize(static_cast<std::size_t>(attackCount));
        // Kept the same length as attackBoxes, so one index serves both; a box without a shape
        // leaves its entry at the default.
        f.attackBoxShapes.resize(static_cast<std::size_t>(attackCount));
        for (int i = 0; i < attackCount; ++i) {
            f.attackBoxes[static_cast<std::size_t>(i)] = in_.Box();
            const std::uint8_t hasShape = in_.U8();
            in_.Check("truncated attack boxes");
            if (hasShape == 0) continue;
            FrameBoxShape shape;
            shape.firstX = in_.I32();
            shape.firstY = in_.I32();
            shape.secondX = in_.I32();
            shape.secondY = in_.I32();
            in_.Check("truncated attack box shape");
            f.attackBoxShapes[static_cast<std::size_t>(i)] = shape;
        }
    }

    // The byte is signed, so 0xFF reads as -1 and is refused as negative rather than taken as 255
    // boxes. Both limits hold before the count is used as a size.
    int BoxCount(const char* negative, const char* tooMany) {
        const std::int8_t count = in_.I8();
        in_.Check("truncated box count");
        Require(count >= 0, negative);
        Require(count <= CharacterFrameData::kMaxBoxesPerKind, tooMany);
        return count;
    }

    // In file order; an alias never replaces an id and names only ids that exist by now.
    void ResolveAliases() {
        if (!target_) return;
        CharacterSequenceMap& map = *target_->sequenceMap;
        // With aliases 5 to 3 and then 6 to 5, both ids end at the part of 3; in the reverse order
        // 6 finds nothing and is dropped, unless 5 was mapped already.
        for (const auto& [newId, existingId] : aliases_) {
            auto existing = map.find(existingId);
            if (existing != map.end()) map.emplace(newId, existing->second);
        }
    }

    Reader& in_;
    std::int8_t version_;
    std::size_t imageCount_;
    std::size_t textureOffset_;
    const CharacterPatternTarget* target_;
    bool haveAction_ = false;
    CharacterSequence* first_ = nullptr;
    CharacterSequence* last_ = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> aliases_;
};

struct Header {
    std::int8_t version = 0;
    std::vector<std::string> imageNames;
};

Header ReadHeader(Reader& in) {
    Header header;
    // Has no check of its own; the one after the image count in ReadImageNames covers this byte as
    // well.
    header.version = in.I8();
    header.imageNames = ReadImageNames(in);
    return header;
}

// Checks the whole file without changing anything.
void CheckFile(const std::uint8_t* data, std::size_t size, std::size_t textureOffset) {
    Reader in(data, size);
    Header header = ReadHeader(in);
    Require(textureOffset + header.imageNames.size() <= 0x8000,
            "more textures than a frame can index");
    RecordParser(in, header.version, header.imageNames.size(), textureOffset, nullptr).Run();
}

// Reads a file CheckFile has accepted: the header's images, then every record.
void ReadCheckedPattern(const std::uint8_t* data, std::size_t size,
                        const std::string& imageDirectory,
                        const std::function<TextureHandle(const std::string&)>& loadTexture,
                        const CharacterPatternTarget& target) {
    CharacterTextureList& textures = *target.textureList;
    // Taken before the loop appends, because it is the base for this file's image indexes and has
    // to equal the offset CheckFile was given.
    const std::size_t offset = textures.size();
    Reader in(data, size);
    Header header = ReadHeader(in);
    for (const std::string& name : header.imageNames) {
        // Without a loader a zero handle still takes the slot, so image indexes keep lining up
        // with the list.
        textures.push_back(loadTexture ? loadTexture(imageDirectory + name) : 0);
    }
    RecordParser(in, header.version, header.imageNames.size(), offset, &target).Run();
}

}  // namespace

bool ReadCharacterPattern(const std::uint8_t* data, std::size_t size,
                          const std::string& imageDirectory,
                          const std::function<TextureHandle(const std::string&)>& loadTexture,
                          const CharacterPatternTarget& target, std::string* error) {
    try {
        CheckFile(data, size, target.textureList->size());
    } catch (const ParseFailure& failure) {
        if (error) *error = failure.what;
        return false;
    }
    ReadCheckedPattern(data, size, imageDirectory, loadTexture, target);
    return true;
}

bool LoadCharacterPattern(const std::string& folder, int palette, CharacterSequenceMap& map,
                          CharacterSequenceStore& store, CharacterTextureList& textures) {
    const std::string directory = "data/character/" + folder + "/";
    const std::string path = directory + folder + ".pat";
    PatternResources& resources = GetPatternResources();
    std::vector<std::uint8_t> bytes;
    if (!resources.readFile || !resources.readFile(path, bytes)) {
        std::fprintf(stderr, "velmora: fighter pattern file \"%s\" is missing\n", path.c_str());
        return false;
    }
    const CharacterPatternTarget target{&map, &store, &textures};
    // Precedes the palette load, so that a rejected file leaves the current palette untouched too.
    try {
        CheckFile(bytes.data(), bytes.size(), textures.size());
    } catch (const ParseFailure& failure) {
        ReportRejectedFile(path, failure.what);
        return false;
    }
    // The palette colours the file's 8-bit images, so it comes before them.
    LoadPaletteFile(CharacterPalettePath(folder, palette), &GetCurrentPalette(), kPaletteDepth);
    // Checked above: the check walks the whole file, so it is not made twice.
    ReadCheckedPattern(bytes.data(), bytes.size(), directory, resources.loadTexture, target);
    return true;
}

namespace {

// Holds the pointer in one place for the installer and the loading call; null, its starting value,
// stands for LoadCharacterPattern.
FighterPatternLoader& InstalledLoader() {
    static FighterPatternLoader installedLoader = nullptr;
    return installedLoader;
}

}  // namespace

FighterPatternLoader InstallFighterPatternLoader(FighterPatternLoader loader) {
    const FighterPatternLoader previous = InstalledLoader();
    InstalledLoader() = loader;
    return previous;
}

bool LoadFighterPattern(const std::string& folder, int palette, CharacterSequenceMap& map,
                        CharacterSequenceStore& store, CharacterTextureList& textures) {
    const FighterPatternLoader loader = InstalledLoader();
    return (loader ? loader : LoadCharacterPattern)(folder, palette, map, store, textures);
}
