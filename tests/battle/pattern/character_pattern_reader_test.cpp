/*
 * Builds pattern files in memory with CharacterPatternWriter, reads them back and checks the
 * frames, the links between parts, the aliases and the texture list. The direct tests call
 * ReadCharacterPattern through Loaded, which gathers the three containers a read fills;
 * DumpCharacterSequences turns the map into text for comparison. Rejected files must leave those
 * containers as they were. The fixture tests go one level up, through LoadCommonPatternSet and
 * LoadCharacterPattern, with the global resource hooks replaced by in-memory files and recorded
 * texture calls. The last test covers the choice of palette path.
 */
#include "battle/pattern/character_pattern_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/pattern/character_palette.h"
#include "battle/pattern/common_pattern_set.h"
#include "devtools/battle/character_pattern_dump.h"
#include "devtools/battle/character_pattern_writer.h"
#include "effects/pattern_resources.h"
#include "support/fake_front_end.h"
#include "support/temp_dir.h"

namespace {

using Writer = CharacterPatternWriter;
using Frame = CharacterPatternWriter::Frame;

// The three containers of one fighter.
struct Loaded {
    // The map holds plain pointers to sequences kept in the store, so the two must live and be
    // discarded together. Several ids may point to one sequence.
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures;

    CharacterPatternTarget Target() { return {&map, &store, &textures}; }

    // Without imagePaths the loader hands out texture handle 0. With it, the paths are recorded in
    // order and the handles run 101, 102 and so on, so a handle tells which image it came from.
    bool Read(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
              std::vector<std::string>* imagePaths = nullptr) {
        auto load = [imagePaths](const std::string& path) -> TextureHandle {
            if (!imagePaths) return 0;
            imagePaths->push_back(path);
            return static_cast<TextureHandle>(100 + imagePaths->size());
        };
        return ReadCharacterPattern(bytes.data(), bytes.size(), "data/character/kid/", load,
                                    Target(), error);
    }

    std::string Dump() const {
        std::ostringstream out;
        DumpCharacterSequences(map, out);
        return out.str();
    }

    const CharacterFrameData& FrameOf(std::int32_t id, std::size_t index = 0) const {
        // Both at() calls throw on a missing id or index, so a wrong map fails the test instead of
        // reading out of range.
        return map.at(id)->frames.at(index);
    }
};

// The boxes differ by index, hurt boxes in their top (-64, -63, ...) and attack boxes in their
// left side (10, 11, ...). A test can therefore tell which box ended up where. The attack boxes
// carry no shape.
Frame BodyFrame(int hurt = 1, int attack = 0) {
    Frame frame;
    frame.rectWidth = 32;
    frame.rectHeight = 64;
    frame.pushBox = FrameBox{-10, -60, 10, 0};
    for (int i = 0; i < hurt; ++i) frame.hurtBoxes.push_back({-12, -64 + i, 12, 0});
    for (int i = 0; i < attack; ++i) frame.attackBoxes.push_back({{10 + i, -40, 50, -20}, {}});
    return frame;
}

// A frame with every field set to a distinct value.
Frame FullFrame() {
    // Image 1 is the second in the list, so a file using this frame unchanged must add two images.
    // Negative numbers and values with the top bit set are mixed in, so a field read with the
    // wrong width or sign shows up.
    Frame f;
    f.image = 1;
    f.rectX = 1, f.rectY = 2, f.rectWidth = 3, f.rectHeight = 4;
    f.offsetX = -5, f.offsetY = 6, f.duration = 7;
    f.renderMode = 2;
    f.blend.blend = 2;
    f.blend.alpha = 0x80, f.blend.red = 0x11, f.blend.green = 0x22, f.blend.blue = 0x33;
    f.blend.scaleXPercent = 150;
    f.blend.scaleYPercent = 50;
    f.blend.rotationX = 10, f.blend.rotationY = 20, f.blend.rotationZ = -90;
    f.damage = 101, f.proration = 102, f.chipDamage = 103, f.guardSpiritDamage = 104;
    f.hitStunFrames = 105, f.staggerValue = 106, f.limitValue = 107;
    f.hitStopAttacker = 108, f.hitStopDefender = 109;
    f.guardStopAttacker = 110, f.guardStopDefender = 111;
    f.cardGainHit = 112, f.cardGainGuard = 113, f.hitActionAir = 114, f.hitActionGround = -115;
    f.knockbackXPercent = -250, f.knockbackYPercent = 1200;
    f.hitSound = 0xFFFE, f.hitEffect = 42;
    f.hitLevel = 3, f.comboBonus = 0x14;
    f.frameFlags = 0x80000011, f.attackFlags = 0x00400802;
    f.pushBox = FrameBox{-1, -2, 3, 4};
    f.hurtBoxes = {{-10, -20, 30, 0}, {1, 2, 3, 4}};
    // One box with a shape and one without, so that the reader has to handle both forms within one
    // frame.
    f.attackBoxes = {{{5, -6, 7, -1}, FrameBoxShape{1, -2, 3, 4}}, {{8, -9, 10, 0}, {}}};
    f.framePoints = {FramePoint{1, 2}, FramePoint{-3, 4}, FramePoint{5, -6}};
    f.frameParams = {-7, 8, 9};
    return f;
}

// The version changes which fields exist: frame points and frame parameters appear from version 4,
// and a separate vertical scale from version 5. The expectations below branch at those two places;
// the rest must read the same in all three versions.
TEST(CharacterPatternReader, ReadsEveryFieldOfAFrameInEachVersion) {
    for (std::int8_t version : {3, 4, 5}) {
        SCOPED_TRACE(static_cast<int>(version));
        Writer writer(version);
        writer.AddImage("a.bmp");
        writer.AddImage("b.bmp");
        writer.BeginAction(300, true, 12, 34);
        writer.AddFrame(FullFrame());
        writer.BeginAction(301);  // read after the frame: proves its size
        writer.AddFrame(BodyFrame());
        Loaded loaded;
        loaded.textures = {7, 8, 9};  // the common textures come first
        std::vector<std::string> images;
        std::string error;
        ASSERT_TRUE(loaded.Read(writer.Bytes(), &error, &images)) << error;

        EXPECT_EQ(images, (std::vector<std::string>{"data/character/kid/a.bmp",
                                                    "data/character/kid/b.bmp"}));
        // New textures are appended to the list, so handles already there keep their indices.
        EXPECT_EQ(loaded.textures, (CharacterTextureList{7, 8, 9, 101, 102}));
        const CharacterSequence& part = *loaded.map.at(300);
        EXPECT_EQ(part.level, 12);
        EXPECT_EQ(part.cancelLevel, 34);
        EXPECT_EQ(part.loop, 1);
        const CharacterFrameData& f = part.frames.at(0);
        EXPECT_EQ(f.textureIndex, 4);  // image 1 after three textures
        EXPECT_EQ(f.rectX, 1);
        EXPECT_EQ(f.rectHeight, 4);
        EXPECT_EQ(f.offsetX, -5);
        EXPECT_EQ(f.duration, 7);
        ASSERT_TRUE(f.blend);
        EXPECT_EQ(f.blend->blendMode, 3u);  // operation 2 is the subtractive mode
        // Packed as alpha, red, green, blue from the top byte down.
        EXPECT_EQ(f.blend->color, 0x80112233u);
        EXPECT_FLOAT_EQ(f.blend->scaleX, 1.5f);
        // Before version 5 the horizontal scale serves for both axes, so 150 percent gives 1.5
        // twice. Version 5 reads its own 50 percent, giving 0.5.
        EXPECT_FLOAT_EQ(f.blend->scaleY, version >= 5 ? 0.5f : 1.5f);
        EXPECT_FLOAT_EQ(f.blend->rotationZ, -90.0f);
        EXPECT_EQ(f.damage, 101);
        EXPECT_EQ(f.proration, 102);
        EXPECT_EQ(f.chipDamage, 103);
        EXPECT_EQ(f.guardSpiritDamage, 104);
        EXPECT_EQ(f.hitStunFrames, 105);
        EXPECT_EQ(f.staggerValue, 106);
        EXPECT_EQ(f.limitValue, 107);
        EXPECT_EQ(f.hitStopAttacker, 108);
        EXPECT_EQ(f.hitStopDefender, 109);
        EXPECT_EQ(f.guardStopAttacker, 110);
        EXPECT_EQ(f.guardStopDefender, 111);
        EXPECT_EQ(f.cardGainHit, 112);
        EXPECT_EQ(f.cardGainGuard, 113);
        EXPECT_EQ(f.hitActionAir, 114);
        EXPECT_EQ(f.hitActionGround, -115);
        // Knockback is written in hundredths: -250 becomes -2.5 and 1200 becomes 12.
        EXPECT_FLOAT_EQ(f.knockbackX, -2.5f);
        EXPECT_FLOAT_EQ(f.knockbackY, 12.0f);
        EXPECT_EQ(f.hitSound, 0xFFFE);
        EXPECT_EQ(f.hitEffect, 42);
        EXPECT_EQ(f.hitLevel, 3);
        EXPECT_EQ(f.comboBonus, 0x14);
        EXPECT_EQ(f.frameFlags, 0x80000011u);
        EXPECT_EQ(f.attackFlags, 0x00400802u);
        ASSERT_TRUE(f.pushBox);
        EXPECT_EQ(f.pushBox->right, 3);
        ASSERT_EQ(f.hurtBoxes.size(), 2u);
        EXPECT_EQ(f.hurtBoxes[0].left, -10);
        EXPECT_EQ(f.hurtBoxes[1].bottom, 4);
        ASSERT_EQ(f.attackBoxes.size(), 2u);
        // The shapes run parallel to the attack boxes by index; a box without a shape keeps an
        // empty entry, so the two lists stay the same length.
        ASSERT_EQ(f.attackBoxShapes.size(), 2u);
        EXPECT_EQ(f.attackBoxes[1].left, 8);
        ASSERT_TRUE(f.attackBoxShapes[0]);
        EXPECT_EQ(f.attackBoxShapes[0]->secondY, 4);
        EXPECT_FALSE(f.attackBoxShapes[1]);
        if (version >= 4) {
            EXPECT_EQ(f.framePoints[1].x, -3);
            EXPECT_EQ(f.framePoints[2].y, -6);
            EXPECT_EQ(f.frameParams[0], -7);
            EXPECT_EQ(f.frameParams[2], 9);
        } else {
            // The bitwise or is 0 only when both coordinates are 0.
            for (const FramePoint& point : f.framePoints) EXPECT_EQ(point.x | point.y, 0);
            for (std::int16_t param : f.frameParams) EXPECT_EQ(param, 0);
        }
        EXPECT_EQ(loaded.FrameOf(301).hurtBoxes.size(), 1u);
    }
}

// The box counts act as fingerprints, because the dump adds them up over the frames of a part. The
// second part of action 10 has frames with 1 and 2 attack boxes, so it shows "attack 3" and "hurt
// 2". A frame attached to the wrong part would change those sums.
TEST(CharacterPatternReader, LinksPartsIntoRingsAndResolvesAliasesAfterTheLastRecord) {
    Writer writer;
    writer.AddImage("a.bmp");
    // Must end up at the second definition of 20, the one with 3 hurt boxes, which is possible
    // only if aliases wait until the records have been read.
    writer.AddAlias(9, 20);  // names an action defined further on
    writer.BeginAction(10);
    writer.AddFrame(BodyFrame(2));
    writer.AddPart(true);
    writer.AddFrame(BodyFrame(1, 1));
    writer.AddFrame(BodyFrame(1, 2));
    writer.AddAlias(11, 10);
    writer.AddPart();  // still action 10: the alias in between does not end it
    writer.AddFrame(BodyFrame(0, 3));
    writer.BeginAction(20);
    writer.AddFrame(BodyFrame(1));
    writer.BeginAction(20);  // defined again: this one wins
    writer.AddFrame(BodyFrame(3));
    writer.AddAlias(10, 20);  // an alias never replaces an id
    writer.AddAlias(12, 99);  // names nothing: dropped
    Loaded loaded;
    std::string error;
    ASSERT_TRUE(loaded.Read(writer.Bytes(), &error)) << error;

    EXPECT_EQ(loaded.Dump(),
              "id 9 parts 1 frames 1 loop 0 hurt 3 attack 0\n"
              "id 10 parts 3 frames 1,2,1 loop 0,1,0 hurt 2,2,0 attack 0,3,3\n"
              "id 11 parts 3 frames 1,2,1 loop 0,1,0 hurt 2,2,0 attack 0,3,3\n"
              "id 20 parts 1 frames 1 loop 0 hurt 3 attack 0\n");
    // The first definition of 20 stays in the store, unreachable.
    EXPECT_EQ(loaded.store.size(), 5u);
    // An alias shares the first part itself instead of a copy, so a change made through one id
    // shows through the other.
    EXPECT_EQ(loaded.map.at(11), loaded.map.at(10));
    const CharacterSequence* first = loaded.map.at(10);
    const CharacterSequence* second = first->next;
    const CharacterSequence* third = second->next;
    // The ring closes only forward. Going back ends in null at the first part, while going forward
    // returns to it, so a forward walk must stop at the starting part and not wait for null. A
    // lone part is its own next.
    EXPECT_EQ(first->prev, nullptr);
    EXPECT_EQ(second->prev, first);
    EXPECT_EQ(third->prev, second);
    EXPECT_EQ(third->next, first);
    EXPECT_EQ(loaded.map.at(20)->next, loaded.map.at(20));
}

TEST(CharacterPatternReader, FlagCopiesAttackBoxesOverTheListedHurtBoxes) {
    Writer writer;
    writer.AddImage("a.bmp");
    writer.BeginAction(400);
    Frame frame = BodyFrame(2, 3);
    frame.frameFlags = frame_flag::kAttackBoxesAreHurtBoxes;
    writer.AddFrame(frame);
    Loaded loaded;
    ASSERT_TRUE(loaded.Read(writer.Bytes()));
    const CharacterFrameData& f = loaded.FrameOf(400);
    // The frame listed 2 hurt boxes and 3 attack boxes. Ending with 3 shows that the list was
    // replaced, not extended to 5.
    ASSERT_EQ(f.hurtBoxes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.hurtBoxes[i].left, f.attackBoxes[i].left);
        // -40 is the top of the attack boxes; the listed hurt boxes had -64 and -63.
        EXPECT_EQ(f.hurtBoxes[i].top, -40);
    }
    EXPECT_EQ(loaded.Dump(), "id 400 parts 1 frames 1 loop 0 hurt 3 attack 3\n");
}

// A small valid file: every prefix of it is a truncated file.
std::vector<std::uint8_t> SmallFile() {
    // The corruption tests below poke bytes at fixed offsets, so this file must keep exactly one
    // image, with an action as its first record. Changing either moves the fields they aim at.
    Writer writer(5);
    writer.AddImage("a.bmp");
    writer.BeginAction(1);
    Frame frame = FullFrame();
    // FullFrame asks for image 1, but just one image is listed here, so index 0 is the valid one.
    frame.image = 0;
    writer.AddFrame(frame);
    writer.AddPart();
    writer.AddFrame(BodyFrame(1, 1));
    writer.AddAlias(2, 1);
    return writer.Bytes();
}

// The containers first receive a valid file, since unchanged means little when they start empty.
// The dump follows the map alone, so the store and the textures are counted separately; otherwise
// a leftover part or an extra handle would go unnoticed.
void ExpectRejectedAndUnchanged(const std::vector<std::uint8_t>& bytes, const std::string& why) {
    SCOPED_TRACE(why);
    Loaded loaded;
    Writer earlier;
    earlier.AddImage("old.bmp");
    earlier.BeginAction(1);
    earlier.AddFrame(BodyFrame());
    ASSERT_TRUE(loaded.Read(earlier.Bytes()));
    const std::string before = loaded.Dump();
    std::string error;
    EXPECT_FALSE(loaded.Read(bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(loaded.Dump(), before);
    EXPECT_EQ(loaded.store.size(), 1u);
    EXPECT_EQ(loaded.textures.size(), 1u);
}

TEST(CharacterPatternReader, RejectsEveryTruncationOfASmallFile) {
    const std::vector<std::uint8_t> whole = SmallFile();
    Loaded check;
    // The whole file must read correctly first, or the rejections below could have a cause other
    // than the cut.
    ASSERT_TRUE(check.Read(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::vector<std::uint8_t> cut(whole.begin(),
                                      whole.begin() + static_cast<std::ptrdiff_t>(length));
        ExpectRejectedAndUnchanged(cut, "length " + std::to_string(length));
    }
}

TEST(CharacterPatternReader, RejectsMalformedFilesWithoutChangingTheContainers) {
    struct Case {
        const char* why;
        // Receives a writer that already lists one image, so index 0 is valid and a case breaks
        // just the rule it names.
        void (*build)(Writer&);
    };
    const Case cases[] = {
        {"next part before any action",
         [](Writer& w) {
             w.AddPart();
             w.AddFrame(BodyFrame());
         }},
        {"image index past the list",
         [](Writer& w) {
             w.BeginAction(1);
             Frame f = BodyFrame();
             f.image = 1;
             w.AddFrame(f);
         }},
        {"negative image index",
         [](Writer& w) {
             w.BeginAction(1);
             Frame f = BodyFrame();
             f.image = -1;
             w.AddFrame(f);
         }},
        {"negative hurt count",
         [](Writer& w) {
             w.BeginAction(1);
             Frame f = BodyFrame(0);
             // The box list is empty and the count is written separately, which lets the file
             // carry a count that no real list could have.
             f.hurtCountAsWritten = -1;
             w.AddFrame(f);
         }},
        {"negative attack count",
         [](Writer& w) {
             w.BeginAction(1);
             Frame f = BodyFrame(0);
             f.attackCountAsWritten = -3;
             w.AddFrame(f);
         }},
        {"six hurt boxes",
         [](Writer& w) {
             w.BeginAction(1);
             w.AddFrame(BodyFrame(6));
         }},
        {"six attack boxes",
         [](Writer& w) {
             w.BeginAction(1);
             w.AddFrame(BodyFrame(1, 6));
         }},
        {"part without frames", [](Writer& w) { w.BeginAction(1); }},
    };
    for (const Case& c : cases) {
        Writer writer;
        writer.AddImage("a.bmp");
        c.build(writer);
        ExpectRejectedAndUnchanged(writer.Bytes(), c.why);
    }

    std::vector<std::uint8_t> unterminated = SmallFile();
    // The name field starts at offset 3, after the version byte and the two-byte image count, and
    // is 128 bytes long. Filling it completely leaves no zero inside the field.
    for (std::size_t i = 3; i < 3 + 128; ++i) unterminated[i] = 'x';
    ExpectRejectedAndUnchanged(unterminated, "image name without a terminating zero");

    std::vector<std::uint8_t> negativeImages = SmallFile();
    // The image count is a little-endian 16-bit value at offsets 1 and 2, so 0x80 in the second
    // byte sets its sign bit.
    negativeImages[2] = 0x80;
    ExpectRejectedAndUnchanged(negativeImages, "negative image count");

    std::vector<std::uint8_t> negativeRecords = SmallFile();
    // The record count takes the four bytes after the image name, offsets 131 to 134; the last one
    // holds the sign.
    negativeRecords[3 + 128 + 3] = 0x80;
    ExpectRejectedAndUnchanged(negativeRecords, "negative record count");

    std::vector<std::uint8_t> hugeFrames = SmallFile();
    // The first record starts at 135 and has 9 bytes before its frame count, which puts the count
    // at 144.
    const std::size_t frameCountAt = 3 + 128 + 4 + 4 + 2 + 2 + 1;
    // 0x7F keeps the count positive: the single frame becomes 2130706433. The rejection therefore
    // has to come from comparing it with the file's size, not from a sign check.
    hugeFrames[frameCountAt + 3] = 0x7F;
    ExpectRejectedAndUnchanged(hugeFrames, "frame count larger than the file");
}

// Fighter files as the game reads them: through the pattern resources.
class CharacterPatternFiles : public ::testing::Test {
  protected:
    // The hooks record what is asked for and answer from the files map; a path not listed there
    // behaves like a missing file. Texture handles count up from 1 in load order.
    void SetUp() override {
        GetPatternResources().readFile = [this](const std::string& path,
                                                std::vector<std::uint8_t>& bytes) {
            requested.push_back(path);
            auto it = files.find(path);
            if (it == files.end()) return false;
            bytes = it->second;
            return true;
        };
        GetPatternResources().loadTexture = [this](const std::string& path) -> TextureHandle {
            textures.push_back(path);
            return static_cast<TextureHandle>(textures.size());
        };
        GetPatternResources().releaseTexture = [this](TextureHandle texture) {
            released.push_back(texture);
        };
    }
    // The hooks capture this fixture, so they must be removed before it is destroyed.
    void TearDown() override { ResetPatternResources(); }

    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> requested;
    std::vector<std::string> textures;
    std::vector<TextureHandle> released;
};

TEST_F(CharacterPatternFiles, FighterStartsFromTheCommonSetAndAddsOrReplacesActions) {
    Writer common;
    common.AddImage("body.bmp");
    common.BeginAction(0, true);
    common.AddFrame(BodyFrame());
    common.BeginAction(1);
    common.AddFrame(BodyFrame());
    files["data/character/common/common.pat"] = common.Bytes();
    Writer own;
    own.AddImage("kid.bmp");
    own.BeginAction(1);  // replaces the common 1
    Frame frame = BodyFrame(2);
    frame.image = 0;
    own.AddFrame(frame);
    own.BeginAction(300);
    own.AddFrame(frame);
    files["data/character/kid/kid.pat"] = own.Bytes();

    ASSERT_TRUE(LoadCommonPatternSet());
    CommonPatternSet& set = GetCommonPatternSet();
    // Only the map and the texture list are copied. The common sequences stay in the common set's
    // store, so pointers such as map.at(0) depend on that set staying loaded. The checks through
    // map therefore come before FreeCommonPatternSet.
    CharacterSequenceMap map = set.sequenceMap;
    CharacterSequenceStore store;
    CharacterTextureList list = set.textureList;
    ASSERT_TRUE(LoadCharacterPattern("kid", 2, map, store, list));

    EXPECT_EQ(textures, (std::vector<std::string>{"data/character/common/body.bmp",
                                                  "data/character/kid/kid.bmp"}));
    EXPECT_EQ(list, (CharacterTextureList{1, 2}));
    EXPECT_EQ(map.at(0), set.sequenceMap.at(0));  // shared with the common set
    EXPECT_EQ(map.at(1)->frames[0].hurtBoxes.size(), 2u);
    // The fighter's file says image 0, and one common texture precedes it in the list, so the
    // index becomes 0 + 1.
    EXPECT_EQ(map.at(300)->frames[0].textureIndex, 1);  // after the common texture
    // The fighter's store holds just its own actions 1 and 300, not the shared action 0.
    EXPECT_EQ(store.size(), 2u);

    FreeCommonPatternSet();
    // Handle 1 is the common texture. The fighter's handle 2 is not released with the common set,
    // although both stand in the fighter's list.
    EXPECT_EQ(released, (std::vector<TextureHandle>{1}));
    EXPECT_TRUE(set.sequenceMap.empty());
    EXPECT_TRUE(set.sequenceStore.empty());
    EXPECT_TRUE(set.textureList.empty());
}

TEST_F(CharacterPatternFiles, MissingFileIsReportedAndChangesNothing) {
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    // Starts with one handle, so that an untouched list can be told from a cleared one.
    CharacterTextureList list{5};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadCharacterPattern("nobody", 0, map, store, list));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("data/character/nobody/nobody.pat"), std::string::npos) << said;
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(list, (CharacterTextureList{5}));
}

TEST_F(CharacterPatternFiles, MalformedFileIsReportedInOneLineAndLoadsNoPalette) {
    std::vector<std::uint8_t> bytes = SmallFile();
    // Dropping the last byte damages only the final record, the alias, so the reader meets the
    // error after everything else has read correctly.
    bytes.resize(bytes.size() - 1);
    files["data/character/kid/kid.pat"] = bytes;
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList list;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadCharacterPattern("kid", 0, map, store, list));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // A single request, for the pattern itself, means the load stopped before asking for a palette
    // file.
    EXPECT_EQ(requested, (std::vector<std::string>{"data/character/kid/kid.pat"}));
    // The image names come first in the file, yet no texture was requested: loading waits until
    // the whole file has been accepted, so a failure has no handles to give back.
    EXPECT_TRUE(textures.empty());
    EXPECT_TRUE(store.empty());
}

TEST(CharacterPalette, AlternatePaletteOnlyForItsFighterWithTheSettingOn) {
    TempDir dir;
    // The settings file is found relative to the current directory, so the test moves into an
    // empty one, where the first lookup runs without a settings file.
    ScopedCurrentDir here(dir.Path());
    FakeFrontEnd frontEnd;
    frontEnd.folders[17] = "kid";
    frontEnd.folders[18] = "lim";
    EXPECT_EQ(CharacterPalettePath("lim", 3), "data/character/lim/palette003.bmp");
    dir.Write("configex482.ini", "[etc]\nlimit=1\n");
    // The same call now gives another path, so the setting is read again after the file changes
    // and is not kept from the first lookup.
    EXPECT_EQ(CharacterPalettePath("lim", 3), "data/character/lim/palette003b.bmp");
    EXPECT_EQ(CharacterPalettePath("kid", 3), "data/character/kid/palette003.bmp");
    dir.Write("configex482.ini", "[etc]\nlimit=2\n");
    // A limit of 2 does not count as on, so the "b" suffix goes away. The palette number is padded
    // to three digits, 12 becoming 012.
    EXPECT_EQ(CharacterPalettePath("lim", 12), "data/character/lim/palette012.bmp");
}

}  // namespace
