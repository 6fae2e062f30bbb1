/*
 * Builds archives in a temporary folder, mounts them and reads their entries back by name, to pin
 * lookup, override order, bounds and the stored format. Most tests go from Archive through
 * MountArchive to ReadEntry, which opens the name the way other callers of CDataFile do. Damaged
 * archives are put together by hand from Record and RawArchive, because the normal writer gives
 * only well-formed ones. Mounted archives are shared by the whole process, so the fixture resets
 * them around each test.
 */
#include "engine/io/package_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/io/archive_writer.h"
#include "engine/io/archive_table.h"
#include "engine/io/byte_writer.h"
#include "engine/io/data_file.h"
#include "engine/io/name_hash.h"
#include "engine/io/packed_data.h"
#include "engine/io/scrambler.h"
#include "engine/io/text_loader.h"
#include "support/temp_dir.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    // The i * 7 part repeats every 256 bytes, and i >> 9 shifts it by one every 512, so data taken
    // from the wrong block shows up. With seed 3, byte 0 is 3 and byte 512 is 4.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 9));
    return bytes;
}

// Reads a whole data file by name through CDataFile; nullopt when it does not open.
std::optional<std::vector<uint8_t>> ReadEntry(std::string_view name) {
    CDataFile file;
    if (!file.Open(name)) return std::nullopt;
    std::vector<uint8_t> bytes;
    // A failed read gives nullopt as well, while an empty entry gives an empty vector, so a caller
    // can tell a missing entry from an empty one.
    if (!ReadRemainingBytes(*file.GetReader(), 1u << 30, &bytes)) return std::nullopt;
    return bytes;
}

class PackageManagerTest : public ::testing::Test {
  protected:
    // Reset on both sides: before, so that nothing mounted earlier in the process answers a
    // lookup, and after, so that this test's archives do not outlive its folder.
    void SetUp() override { ResetPackageManager(); }
    void TearDown() override { ResetPackageManager(); }

    std::string Archive(std::string_view file_name, const std::vector<ArchiveSource>& entries) {
        std::string path = dir_.File(file_name);
        std::string error;
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // method returns a string.
        EXPECT_TRUE(WriteArchive(path, entries, &error)) << error;
        return path;
    }

    TempDir dir_;
};

TEST_F(PackageManagerTest, EntriesReadBackByteExact) {
    // The empty entry must open and give no bytes rather than count as missing, and 300000 bytes
    // are more than a 16-bit size could hold.
    const std::vector<ArchiveSource> entries = {
        {"data/csv/system/music_limit.csv", Bytes("1,2,3\n")},
        {"data/empty.txt", {}},
        {"data/large.bin", Pattern(300000, 3)},
        {"data/se/000.cv3", Pattern(4099, 200)},
    };
    ASSERT_TRUE(MountArchive(Archive("a.dat", entries)));
    for (const ArchiveSource& entry : entries) {
        auto bytes = ReadEntry(entry.name);
        ASSERT_TRUE(bytes) << entry.name;
        EXPECT_EQ(*bytes, entry.bytes) << entry.name;
    }
}

TEST_F(PackageManagerTest, LaterArchiveWinsAndNamesMatchOnlyIgnoringAsciiCase) {
    ASSERT_TRUE(MountArchive(Archive("old.dat", {{"data/csv/system/music_limit.csv", Bytes("old")},
                                                 {"data/only_old.txt", Bytes("kept")}})));
    ASSERT_TRUE(
        MountArchive(Archive("new.dat", {{"DATA/CSV/system/music_limit.csv", Bytes("new")}})));
    // The second archive is added beside the first, not in its place, which is why names found
    // only in the old one still open.
    EXPECT_EQ(GetPackageManager().GetMountedCount(), 2u);

    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // Only letter case is forgiven: a backslash does not stand for a slash, and a name one letter
    // short does not match.
    const Case cases[] = {
        {"data/csv/system/music_limit.csv", "new"},
        {"DATA/CSV/SYSTEM/MUSIC_LIMIT.CSV", "new"},
        {"data/only_old.txt", "kept"},
        {"data\\csv\\system\\music_limit.csv", std::nullopt},
        {"data/csv/system/music_limit.cs", std::nullopt},
    };
    for (const Case& c : cases) {
        auto bytes = ReadEntry(c.name);
        if (!c.expected) {
            EXPECT_FALSE(bytes) << c.name;
            continue;
        }
        ASSERT_TRUE(bytes) << c.name;
        EXPECT_EQ(*bytes, Bytes(*c.expected)) << c.name;
    }
    // The stored name stays the first spelling.
    EXPECT_EQ(GetPackageManager().FindEntry("data/csv/system/music_limit.csv")->Name(),
              "data/csv/system/music_limit.csv");
}

// Two different names with the same NameHash (found once by a birthday search).
std::pair<std::string, std::string> HashTwins() {
    return {"data/n29685295.txt", "data/n32060020.txt"};
}

TEST_F(PackageManagerTest, NamesEndAtTheirFirstZeroByte) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after an embedded zero; a plain literal turned into a string
    // would end there, and the cut would never be tested.
    ASSERT_TRUE(MountArchive(
        Archive("a.dat", {{"data/a.txt\0stale tail"s, Bytes("a")}, {"data/b.txt"s, Bytes("b")}})));
    struct Case {
        std::string name;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"data/a.txt"s, "a"},              // the stored name is cut at its zero byte
        {"data/a.txt\0stale tail"s, "a"},  // so is the name looked up
        {"data/b.txt\0anything"s, "b"},
        {"data/a.txt\0"s, "a"},
        {"\0data/a.txt"s, std::nullopt},  // an empty name names nothing
        {"data/a.txtstale tail"s, std::nullopt},
    };
    for (const Case& c : cases) {
        auto bytes = ReadEntry(c.name);
        if (c.expected) {
            ASSERT_TRUE(bytes) << c.name;
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.expected) << c.name;
        } else {
            EXPECT_FALSE(bytes) << c.name;
        }
    }
}

TEST_F(PackageManagerTest, MissingNameSharingAHashDoesNotOpenTheStoredEntry) {
    auto [stored, missing] = HashTwins();
    // Guards the test itself: if the hash changed and the twins no longer collided, the checks
    // below would pass without proving anything.
    ASSERT_EQ(NameHashString(stored), NameHashString(missing));
    ASSERT_TRUE(MountArchive(Archive("a.dat", {{stored, Bytes("stored")}})));
    EXPECT_TRUE(ReadEntry(stored));
    // An equal hash is not enough to open an entry; the names have to match too.
    EXPECT_FALSE(ReadEntry(missing));

    // Mounting the twin must neither replace nor hide the entry stored first, although both have
    // the same hash.
    ASSERT_TRUE(MountArchive(Archive("b.dat", {{missing, Bytes("twin")}})));
    EXPECT_EQ(*ReadEntry(stored), Bytes("stored"));
    EXPECT_EQ(*ReadEntry(missing), Bytes("twin"));
}

TEST_F(PackageManagerTest, OnceMountedNoDiskFileIsOpened) {
    dir_.Write("data/on_disk.txt", std::string_view("disk"));
    ScopedCurrentDir here(dir_.Path());
    // Shows that the disk file can be read before the mount, so the failure below comes from the
    // mount alone.
    EXPECT_EQ(*ReadEntry("data/on_disk.txt"), Bytes("disk"));

    // An archive without entries is enough: having one mounted closes the way to the disk, whether
    // or not it holds the name.
    ASSERT_TRUE(MountArchive(Archive("empty.dat", {})));
    EXPECT_EQ(GetPackageManager().GetMountedCount(), 1u);
    EXPECT_FALSE(ReadEntry("data/on_disk.txt"));
}

// What one test mounts must not decide what the next one reads: after a reset the plain files
// on the disk load again, as in a fresh process, also when the archives were read under their
// packed names.
TEST_F(PackageManagerTest, AResetReadsThePlainFilesOnTheDiskAgain) {
    dir_.Write("data/scenario/a/000.txt", std::string_view("Text:on disk"));
    ScopedCurrentDir here(dir_.Path());
    ASSERT_TRUE(MountArchive(Archive("a.dat", {{"data/scenario/a/000.cv0", Bytes("packed")}})));
    // The reset has to clear this switch along with the mounted archives, and both are checked
    // below.
    SetPackedDataEnabled(true);

    ResetPackageManager();
    EXPECT_EQ(GetPackageManager().GetMountedCount(), 0u);
    EXPECT_FALSE(IsPackedDataEnabled());
    FileBuffer text;
    ASSERT_TRUE(LoadTextFile(&text, "data/scenario/a/000.txt"));
    EXPECT_EQ(std::string_view(text.Data(), text.size), "Text:on disk");
}

TEST_F(PackageManagerTest, MissingArchiveIsNotMounted) {
    EXPECT_FALSE(MountArchive(dir_.File("absent.dat")));
    EXPECT_FALSE(MountArchive(dir_.Path()));  // a folder is not an archive
    EXPECT_EQ(GetPackageManager().GetMountedCount(), 0u);
}

TEST_F(PackageManagerTest, ArchiveRemovedAfterMountFailsTheOpen) {
    std::string path = Archive("a.dat", {{"data/a.txt", Bytes("a")}});
    ASSERT_TRUE(MountArchive(path));
    // On POSIX systems a file held open stays readable after its name is removed, so the failed
    // open shows that the archive is opened again by path for each entry.
    std::remove(path.c_str());
    EXPECT_FALSE(ReadEntry("data/a.txt"));
}

TEST_F(PackageManagerTest, ReadAndSeekStayInsideTheEntry) {
    const std::vector<uint8_t> body = Pattern(40, 9);
    // The neighbours use other seeds and sizes, so bytes read from outside the middle entry would
    // not match body.
    ASSERT_TRUE(MountArchive(Archive("a.dat", {{"data/before.bin", Pattern(17, 1)},
                                               {"data/body.bin", body},
                                               {"data/after.bin", Pattern(23, 2)}})));
    CDataFile file;
    ASSERT_TRUE(file.Open("data/body.bin"));
    CFileReader& reader = *file.GetReader();
    EXPECT_EQ(reader.GetSize(), 40u);

    uint8_t buffer[64] = {};
    ASSERT_TRUE(reader.Read(buffer, 10));
    // A move of 0 from the current place changes nothing and reports the position.
    EXPECT_EQ(reader.Seek(0, kSeekCurrent), 10u);
    EXPECT_EQ(reader.Seek(0, kSeekBegin), 0u);
    // Asking for more than is left still succeeds, with the count cut to the 40 bytes there are.
    ASSERT_TRUE(reader.Read(buffer, 64));
    EXPECT_EQ(reader.GetTransferred(), 40u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 40), body);

    // From the end, a positive distance counts backwards: 40 - 3 = 37.
    EXPECT_EQ(reader.Seek(3, kSeekEnd), 37u);
    ASSERT_TRUE(reader.Read(buffer, 10));
    EXPECT_EQ(reader.GetTransferred(), 3u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 3),
              std::vector<uint8_t>(body.end() - 3, body.end()));
    // At the end a read fails and sets the count to 0, unlike the short read above.
    EXPECT_FALSE(reader.Read(buffer, 10));
    EXPECT_EQ(reader.GetTransferred(), 0u);

    // Seeks clamp to the entry, so no read ever reaches a neighbour's bytes.
    struct SeekCase {
        int32_t distance;
        int method;
        uint32_t expected;
    };
    // The order matters, as a seek from the current place starts where the case before it stopped:
    // 7 - 20 is clamped to 0, then 0 + 50 to 40. From the end, -1000 would land at 1040 and
    // becomes 40, while 100 would land at -60 and becomes 0.
    const SeekCase seeks[] = {
        {1000, kSeekBegin, 40}, {-5, kSeekBegin, 0},    {-1000, kSeekEnd, 40},  {100, kSeekEnd, 0},
        {7, kSeekBegin, 7},     {-20, kSeekCurrent, 0}, {50, kSeekCurrent, 40},
    };
    for (const SeekCase& s : seeks) {
        EXPECT_EQ(reader.Seek(s.distance, s.method), s.expected) << s.distance << "," << s.method;
    }
    // The last case left the position at 40, so not even one byte can be read.
    EXPECT_FALSE(reader.Read(buffer, 1));
    reader.Seek(5, kSeekBegin);
    // The 0 returned is not the new position: the reader stays at 5, as the next byte read proves.
    EXPECT_EQ(reader.Seek(2, 7), 0u);  // unknown method: nothing moves
    ASSERT_TRUE(reader.Read(buffer, 1));
    EXPECT_EQ(buffer[0], body[5]);
}

// Archive bytes with a table of our own making (scrambled as the reader expects).
std::vector<uint8_t> RawArchive(uint16_t count, std::vector<uint8_t> table,
                                const std::vector<uint8_t>& data, uint32_t stated_table_size) {
    // The table is taken by value, so this scrambles a copy and the caller can use the plain table
    // for several cases.
    ScrambleArchiveTable(table.data(), static_cast<uint32_t>(table.size()));
    ByteWriter out;
    // The count and the stated size come from the caller, not from the table, so that a case can
    // make them wrong. Both are written unscrambled, 2 + 4 = 6 bytes ahead of the table.
    out.U16(count);
    out.U32(stated_table_size);
    out.Bytes(table.data(), table.size());
    out.Bytes(data.data(), data.size());
    return out.Take();
}

// Appends one table record: offset, size, a one-byte name length and the name without a closing
// zero. That is 9 bytes plus the name, so data/good.bin takes 22.
void Record(ByteWriter* table, uint32_t offset, uint32_t size, std::string_view name) {
    table->U32(offset);
    table->U32(size);
    table->U8(static_cast<uint8_t>(name.size()));
    table->Bytes(name.data(), name.size());
}

TEST_F(PackageManagerTest, DamagedArchivesMountWithoutTheirBadRecords) {
    // Entry data of 8 zero bytes; offsets below count from the file start.
    auto table_of = [](auto fill) {
        ByteWriter table;
        fill(&table);
        return table.Take();
    };
    const auto good_and_outside = table_of([](ByteWriter* t) {
        Record(t, 0, 4, "data/good.bin");  // offset fixed below
        // The end of this entry, 0xFFFFFFF0 + 16, wraps to 0 in 32 bits, so a bounds check on the
        // plain sum would let it through. The next record does not wrap but ends far past the
        // file.
        Record(t, 0xFFFFFFF0u, 16, "data/wraps.bin");
        Record(t, 10, 0xFFFFFF00u, "data/huge.bin");
    });
    // The entry data follows the header and the table: 6 + 22 + 23 + 22 = 73.
    const uint32_t data_at = kArchiveHeaderSize + static_cast<uint32_t>(good_and_outside.size());
    auto with_good_offset = good_and_outside;
    // Patching the lowest byte of the little-endian offset is enough only while data_at stays
    // below 256; longer names or more records here could break that.
    with_good_offset[0] = static_cast<uint8_t>(data_at);

    auto record_past_table = table_of([&](ByteWriter* t) {
        Record(t, 0, 4, "data/good.bin");
        t->U32(0);  // a second record cut short
    });
    record_past_table[0] = static_cast<uint8_t>(kArchiveHeaderSize + record_past_table.size());

    struct Case {
        const char* label;
        std::vector<uint8_t> file;
        bool good_entry;
    };
    const std::vector<uint8_t> data(8, 0);
    // A table size that does not fit the file costs all entries, also when adding the header
    // wraps: 6 + 0xFFFFFFFF is 5 in 32 bits. A bad or cut-off record costs only itself, and
    // reading stops at the end of the table even when the count promises 60000 records.
    const Case cases[] = {
        {"empty file", {}, false},
        {"truncated header", {1, 0, 9}, false},
        {"table size past the file", RawArchive(1, with_good_offset, data, 5000), false},
        {"table size wraps", RawArchive(1, with_good_offset, data, 0xFFFFFFFFu), false},
        {"records outside the file",
         RawArchive(3, with_good_offset, data, static_cast<uint32_t>(with_good_offset.size())),
         true},
        {"record past the table",
         RawArchive(2, record_past_table, data, static_cast<uint32_t>(record_past_table.size())),
         true},
        {"count larger than the table",
         RawArchive(60000, record_past_table, data,
                    static_cast<uint32_t>(record_past_table.size())),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the good entry of an earlier case would still be mounted and could answer
        // for a file that has none.
        ResetPackageManager();
        dir_.Write("bad.dat", c.file);
        // Damage never fails the mount, not even for an empty file; it shows only in which entries
        // can be found.
        EXPECT_TRUE(MountArchive(dir_.File("bad.dat")));
        EXPECT_EQ(GetPackageManager().GetMountedCount(), 1u);
        EXPECT_EQ(ReadEntry("data/good.bin").has_value(), c.good_entry);
        EXPECT_FALSE(ReadEntry("data/wraps.bin"));
        EXPECT_FALSE(ReadEntry("data/huge.bin"));
    }
}

TEST_F(PackageManagerTest, WriterRefusesWhatTheFormatCannotHold) {
    std::vector<uint8_t> archive;
    std::string error;
    // The name length is stored in one byte, so 255 is the longest that fits.
    EXPECT_FALSE(BuildArchive({{std::string(256, 'a'), {}}}, &archive, &error));
    EXPECT_FALSE(error.empty());
    // The entry count is stored in 16 bits, so 65535 is the most an archive can hold.
    EXPECT_FALSE(BuildArchive(std::vector<ArchiveSource>(65536), &archive, &error));
}

}  // namespace

namespace {

// Archives and packed files already built must stay readable: these bytes were written
// by our packer, and a change to the scrambling or the layout breaks them.
TEST_F(PackageManagerTest, StoredFormatsStayCompatible) {
    const std::vector<uint8_t> golden = {
        0x02, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x74, 0x1A, 0x84, 0xC9, 0x81, 0x74, 0x7A,
        0x32, 0x63, 0xBA, 0xD0, 0x3F, 0xCC, 0xAB, 0x0A, 0xDF, 0xFF, 0x8A, 0x3B, 0x84,
        0xE5, 0x50, 0xC4, 0x95, 0x49, 0x2D, 0xA4, 0x54, 0x51, 0x5B, 0x5A, 0x12,
    };
    std::vector<uint8_t> built;
    std::string error;
    ASSERT_TRUE(BuildArchive({{"data/a.txt", Bytes("hi!")}, {"B", {}}}, &built, &error));
    // Fixed bytes catch what a round trip cannot: a change made alike in writer and reader would
    // still read back its own archives. The writer is checked here and the reader below, each
    // against the same bytes.
    EXPECT_EQ(built, golden);

    dir_.Write("golden.dat", golden);
    ASSERT_TRUE(MountArchive(dir_.File("golden.dat")));
    EXPECT_EQ(*ReadEntry("data/a.txt"), Bytes("hi!"));
    // Stored as B with no data, so this covers both the case folding and an empty entry in the
    // fixed archive.
    EXPECT_EQ(*ReadEntry("b"), Bytes(""));

    std::vector<uint8_t> text = Bytes("abcd");
    // Works in place and keeps the length, so four bytes of text give four scrambled ones.
    ScramblePackedText(text.data(), text.size());
    EXPECT_EQ(text, (std::vector<uint8_t>{0xEA, 0x9E, 0xF9, 0x01}));
}

}  // namespace
