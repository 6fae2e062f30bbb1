/*
 * Builds small pattern files in memory with a writer, loads them into a store and checks what the
 * store then holds. Frame and blend values are read from the loaded structures, while parts, frame
 * counts and loop flags are compared as dumped text. Where replacement matters, two files go into
 * one store in turn. Each damaged file gets a fresh store, so nothing carries over between cases.
 */
#include "effects/pattern_store.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "devtools/effects/pattern_dump.h"
#include "devtools/effects/pattern_writer.h"

namespace {

using Frame = PatternWriter::Frame;

bool Load(PatternStore& store, const PatternWriter& writer, std::string* error = nullptr) {
    std::vector<std::uint8_t> bytes = writer.Bytes();
    return store.LoadPatternBuffer(bytes.data(), bytes.size(), "data/effect/", nullptr, error);
}

// The expected dumps have one line for each id in ascending order, with a value per part, so one
// comparison also catches an id that should be absent.
std::string Dump(const PatternStore& store) {
    std::ostringstream out;
    DumpPatternStore(store, out);
    return out.str();
}

// The four colour bytes differ from one another, as do the three rotations, so swapped fields
// would show. Scales are percentages: 150 loads as 1.5.
Frame BlendFrame(std::int16_t blend, std::int16_t scaleX, std::int16_t scaleY) {
    Frame frame;
    frame.renderMode = 2;
    frame.blend.blend = blend;
    frame.blend.alpha = 0x80;
    frame.blend.red = 0x11;
    frame.blend.green = 0x22;
    frame.blend.blue = 0x33;
    frame.blend.scaleXPercent = scaleX;
    frame.blend.scaleYPercent = scaleY;
    frame.blend.rotationX = 10;
    frame.blend.rotationY = 20;
    frame.blend.rotationZ = -90;
    return frame;
}

TEST(PatternStore, ReadsFramesAndBlendRecordsOfBothVersions) {
    for (std::int8_t version : {4, 5}) {
        SCOPED_TRACE(version);
        PatternWriter writer(version);
        writer.AddTexture("spark.bmp");
        writer.AddTexture("ring.bmp");
        writer.BeginSequence(7);
        Frame plain;
        plain.textureIndex = 65537;  // only the low 16 bits count
        plain.rectX = 1, plain.rectY = 2, plain.rectWidth = 30, plain.rectHeight = 40;
        plain.offsetX = -5, plain.offsetY = 6, plain.duration = 3, plain.renderMode = 0;
        writer.AddFrame(plain);
        writer.AddFrame(BlendFrame(1, 150, 50));
        writer.AddFrame(BlendFrame(7, 100, 100));
        writer.BeginSequence(8);  // read after the blend records: proves their size
        writer.AddFrames(2);

        std::vector<std::string> loaded;
        PatternStore store;
        std::vector<std::uint8_t> bytes = writer.Bytes();
        ASSERT_TRUE(store.LoadPatternBuffer(
            bytes.data(), bytes.size(), "data/effect/", [&](const std::string& path) {
                // The path is stored before the size is read, so the first texture gets handle 101
                // and the second 102.
                loaded.push_back(path);
                return static_cast<TextureHandle>(100 + loaded.size());
            }));
        EXPECT_EQ(loaded,
                  (std::vector<std::string>{"data/effect/spark.bmp", "data/effect/ring.bmp"}));
        EXPECT_EQ(store.textures, (std::vector<TextureHandle>{101, 102}));

        const std::vector<FrameData>& frames = store.sequences.at(7)->frames;
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0].textureIndex, 1);
        EXPECT_EQ(frames[0].rectX, 1);
        EXPECT_EQ(frames[0].rectHeight, 40);
        EXPECT_EQ(frames[0].offsetX, -5);
        EXPECT_EQ(frames[0].duration, 3);
        EXPECT_EQ(frames[0].blend, nullptr);

        const BlendBlock& block = *frames[1].blend;
        // Blend values are translated, not copied: 1 in the file becomes mode 2, and the unknown 7
        // below gives 0.
        EXPECT_EQ(block.blendMode, 2u);
        EXPECT_EQ(block.color, 0x80112233u);
        EXPECT_FLOAT_EQ(block.scaleX, 1.5f);
        // Before version 5 the horizontal scale serves both axes, so the 50 written for Y is not
        // used.
        EXPECT_FLOAT_EQ(block.scaleY, version < 5 ? 1.5f : 0.5f);
        EXPECT_FLOAT_EQ(block.rotationX, 10.0f);
        EXPECT_FLOAT_EQ(block.rotationY, 20.0f);
        EXPECT_FLOAT_EQ(block.rotationZ, -90.0f);
        EXPECT_EQ(frames[2].blend->blendMode, 0u);  // unknown blend value: left unset
        EXPECT_EQ(store.sequences.at(8)->frames.size(), 2u);
    }
}

// Each alias is resolved when it is read, so its target must already be defined at that point in
// the file.
TEST(PatternStore, LinksPartsIntoRingsAndResolvesAliasesInFileOrder) {
    PatternWriter writer;
    writer.BeginSequence(1);
    writer.AddFrames(1);
    writer.BeginSequence(2, true);
    writer.AddFrames(2);
    writer.AddPart();
    writer.AddFrames(3);
    writer.AddAlias(20, 2);  // an alias between further parts does not end the sequence
    writer.AddPart(true);
    writer.AddFrames(4);
    writer.BeginSequence(3);
    writer.AddFrames(1);
    writer.BeginSequence(3);  // defined twice: the later one wins
    writer.AddFrames(5);
    writer.AddAlias(30, 99);  // names nothing
    writer.AddAlias(1, 2);    // its new id exists already
    writer.AddAlias(40, 20);  // an earlier alias
    writer.AddAlias(50, 60);  // a later alias
    writer.AddAlias(60, 3);

    PatternStore store;
    ASSERT_TRUE(Load(store, writer));
    // Ids 30 and 50 are missing because their targets did not exist when they were read, although
    // 60 is defined straight afterwards. Id 1 keeps its own frame, and 40 reaches the parts of 2
    // through 20.
    EXPECT_EQ(Dump(store),
              "id 1 parts 1 frames 1 loop 0\n"
              "id 2 parts 3 frames 2,3,4 loop 1,0,1\n"
              "id 3 parts 1 frames 5 loop 0\n"
              "id 20 parts 3 frames 2,3,4 loop 1,0,1\n"
              "id 40 parts 3 frames 2,3,4 loop 1,0,1\n"
              "id 60 parts 1 frames 5 loop 0\n");

    const PatternData* single = store.sequences.at(1);
    EXPECT_EQ(single->prev, nullptr);
    EXPECT_EQ(single->next, single);
    const PatternData* first = store.sequences.at(2);
    // The ring closes forwards only: the last part's next is the first, but the first part's prev
    // is null. A walk along next must stop on returning to its start.
    EXPECT_EQ(first->prev, nullptr);
    EXPECT_EQ(first->next->prev, first);
    EXPECT_EQ(first->next->next->prev, first->next);
    EXPECT_EQ(first->next->next->next, first);
    // One part for id 1, three for id 2 and one for each definition of id 3 make six; aliases add
    // none.
    EXPECT_EQ(store.parts.size(), 6u);  // the replaced definition of 3 stays loaded
}

// Loads add up in one store: id 2 goes from one frame to six, while id 1 and its alias 10 survive.
TEST(PatternStore, LaterFileReplacesOnlyTheIdsItDefines) {
    PatternWriter first;
    first.BeginSequence(1);
    first.AddFrames(1);
    first.BeginSequence(2);
    first.AddFrames(1);
    first.AddAlias(10, 1);
    PatternWriter second;
    second.BeginSequence(2);
    second.AddFrames(6);

    PatternStore store;
    ASSERT_TRUE(Load(store, first));
    ASSERT_TRUE(Load(store, second));
    EXPECT_EQ(Dump(store),
              "id 1 parts 1 frames 1 loop 0\n"
              "id 2 parts 1 frames 6 loop 0\n"
              "id 10 parts 1 frames 1 loop 0\n");
}

TEST(PatternStore, SkipsPartsThatCannotBePlayed) {
    PatternWriter writer;
    writer.AddPart();  // no sequence to join yet
    writer.AddFrames(2);
    writer.BeginSequence(1);
    writer.AddFrames(1);
    writer.AddPart();  // no frames
    writer.AddPart();
    writer.AddFrames(2);
    writer.BeginSequence(2);  // first part without frames: the id stays undefined ...
    writer.AddPart();         // ... and its further parts have no sequence
    writer.AddFrames(3);

    PatternStore store;
    ASSERT_TRUE(Load(store, writer));
    // The frameless part is left out, so the parts with 1 and 2 frames become neighbours in
    // sequence 1.
    EXPECT_EQ(Dump(store), "id 1 parts 2 frames 1,2 loop 0,0\n");
}

// Patches the i32 at `offset` of a file's bytes.
std::vector<std::uint8_t> WithI32(std::vector<std::uint8_t> bytes, std::size_t offset,
                                  std::int32_t value) {
    // Lowest byte first, so -3 is written as FD FF FF FF. The vector is passed by value, which
    // leaves the caller's good file intact.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

TEST(PatternStore, RejectsMalformedFilesWithoutChangingTheStore) {
    PatternWriter writer(4);
    writer.AddTexture("a.bmp");
    writer.BeginSequence(5);
    writer.AddFrame(BlendFrame(0, 100, 100));
    writer.AddFrames(2);
    writer.AddAlias(6, 5);
    const std::vector<std::uint8_t> good = writer.Bytes();
    // Offsets: version 0, texture count 1, names 3, entry count 131, id 135, loop 139,
    // frame count 140.
    std::vector<std::uint8_t> negativeTextures = good;
    // This is the high byte of the 16-bit count: 0x0001 becomes 0x8001, which reads as -32767.
    negativeTextures[2] = 0x80;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"negative texture count", negativeTextures},
        {"negative entry count", WithI32(good, 131, -3)},
        {"entry count beyond the file", WithI32(good, 131, 0x7FFFFFFF)},
        {"negative frame count", WithI32(good, 140, -1)},
        {"frame count beyond the file", WithI32(good, 140, 0x10000000)},
    };
    // Every truncation of a good file.
    for (std::size_t size = 1; size < good.size(); ++size) {
        // The longest cut drops only the final byte, inside the alias record, when sequence 5 has
        // already been read in full. Even then the store must stay empty.
        cases.push_back(
            {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + size)});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " size " << c.bytes.size());
        PatternStore store;
        int textureLoads = 0;
        std::string error;
        EXPECT_FALSE(store.LoadPatternBuffer(
            c.bytes.data(), c.bytes.size(), "",
            [&](const std::string&) { return static_cast<TextureHandle>(++textureLoads); },
            &error));
        EXPECT_FALSE(error.empty());
        // Texture names precede the entries in the file, so no texture may be loaded until the
        // rest has proved readable.
        EXPECT_EQ(textureLoads, 0);
        EXPECT_TRUE(store.textures.empty());
        EXPECT_TRUE(store.parts.empty());
        EXPECT_TRUE(store.sequences.empty());
    }
    // The unchanged bytes load, which ties the failures above to the damage. A null texture loader
    // is accepted.
    PatternStore store;
    EXPECT_TRUE(store.LoadPatternBuffer(good.data(), good.size(), "", nullptr));
}

// The separator stays because texture names are appended directly to the directory. A bare file
// name yields an empty one.
TEST(PatternStore, DirectoryOfPathKeepsTheSeparatorAndDropsTheDrive) {
    EXPECT_EQ(PatternDirectory("data/effect/effect.pat"), "data/effect/");
    EXPECT_EQ(PatternDirectory("C:\\game\\data\\effect.pat"), "\\game\\data\\");
    EXPECT_EQ(PatternDirectory("effect.pat"), "");
}

}  // namespace
