#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "devtools/io/archive_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/palette_file.h"
#include "engine/io/data_file.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/io/text_loader.h"
#include "engine/sound/wave_file.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs velmora-pack (built in the tests' working folder) with standard error caught in
// a file of the temporary folder.
ToolRun RunPack(const TempDir& dir, const std::string& arguments,
                const std::string& environment = "") {
    const std::string err_file = dir.File("stderr.txt");
    ToolRun run;
    FILE* pipe = popen(
        (environment + ToolCommand("velmora-pack") + " " + arguments + " 2>" + err_file).c_str(),
        "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::vector<uint8_t> err = ReadFileBytes(err_file);
    run.err.assign(err.begin(), err.end());
    return run;
}

std::vector<uint8_t> Picture(uint8_t depth, uint32_t width, uint32_t height, bool flat) {
    ImageData image;
    image.depth = depth;
    image.width = image.stride = width;
    image.height = height;
    for (uint32_t i = 0; i < width * height; ++i) {
        const uint8_t shade = flat ? 0x40 : static_cast<uint8_t>(i * 37);
        image.pixels.insert(image.pixels.end(),
                            {shade, static_cast<uint8_t>(shade ^ 0x5A), 9, 0xFF});
    }
    return EncodeBmpImage(image, nullptr);
}

std::vector<uint8_t> Sound() {
    WaveData wave;
    wave.format = {1, 1, 22050, 44100, 2, 16, 0};
    for (int i = 0; i < 100; ++i) wave.samples.push_back(static_cast<uint8_t>(i * 3));
    return EncodeRiffWave(wave);
}

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class PackTool : public ::testing::Test {
  protected:
    void TearDown() override {
        ResetPackageManager();
        SetPackedDataEnabled(false);
    }
    TempDir dir_;
};

TEST_F(PackTool, PackListAndExtractRoundTripAFolder) {
    const std::map<std::string, std::vector<uint8_t>> files = {
        {"data/csv/system/music_limit.csv", Bytes("# limits\n1,2,\"a,b\"\r\n")},
        {"data/script/story/a.txt", Bytes("\x82\xa0 line\n")},
        {"data/empty.txt", {}},
        {"data/image/photo.bmp", Picture(24, 7, 5, false)},
        {"data/image/flat.bmp", Picture(32, 64, 32, true)},
        {"data/se/000.wav", Sound()},
        {"data/effect/effect.pat", {0, 1, 2, 250, 251, 0}},
    };
    for (const auto& [name, bytes] : files) dir_.Write("in/" + name, bytes);

    ASSERT_EQ(RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat")).exit_code, 0);
    const ToolRun list = RunPack(dir_, "list " + dir_.File("a.dat"));
    ASSERT_EQ(list.exit_code, 0) << list.err;
    EXPECT_EQ(list.out,
              "data/csv/system/music_limit.cv1\n"
              "data/effect/effect.pat\n"
              "data/empty.cv0\n"
              "data/image/flat.cv2\n"
              "data/image/photo.cv2\n"
              "data/script/story/a.cv0\n"
              "data/se/000.cv3\n");

    const ToolRun extract = RunPack(dir_, "extract " + dir_.File("a.dat") + " " + dir_.File("out"));
    ASSERT_EQ(extract.exit_code, 0) << extract.err;
    size_t extracted = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.File("out"))) {
        extracted += entry.is_regular_file();
    }
    EXPECT_EQ(extracted, files.size());
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(ReadFileBytes(dir_.File("out/" + name)), bytes) << name;
    }

    // The game reads the same archive through its loaders.
    ResetPackageManager();
    ASSERT_TRUE(MountArchive(dir_.File("a.dat")));
    SetPackedDataEnabled(true);
    FileBuffer csv;
    ASSERT_TRUE(LoadCsvFile(&csv, "data/csv/system/music_limit.csv"));
    EXPECT_EQ(std::string(csv.Data(), csv.size), "# limits\n1,2,\"a,b\"\r\n");
    CDataFile pattern;
    ASSERT_TRUE(pattern.Open("data/effect/effect.pat"));
    std::vector<uint8_t> raw;
    ASSERT_TRUE(ReadRemainingBytes(*pattern.GetReader(), 100, &raw));
    EXPECT_EQ(raw, files.at("data/effect/effect.pat"));
}

TEST_F(PackTool, PalettePicturesArePackedAsPalettes) {
    Palette colours;
    colours.depth = 32;
    for (uint32_t i = 0; i < 256; ++i) colours.colours.push_back(0xFF000000 | i << 16 | 0x0800);
    ImageData swatch;
    swatch.depth = 8;
    swatch.width = swatch.height = swatch.stride = 1;
    swatch.pixels = {0};
    dir_.Write("in/data/character/a/palette000.bmp", EncodeBmpImage(swatch, &colours));
    ASSERT_EQ(RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat")).exit_code, 0);
    EXPECT_EQ(RunPack(dir_, "list " + dir_.File("a.dat")).out, "data/character/a/palette000.pal\n");

    ASSERT_TRUE(MountArchive(dir_.File("a.dat")));
    SetPackedDataEnabled(true);
    Palette palette;
    ASSERT_TRUE(LoadPaletteFile("data/character/a/palette000.bmp", &palette, 16));
    EXPECT_EQ(palette.depth, 16);
    EXPECT_EQ(palette.colours[0], 0x0020u);  // transparent
    EXPECT_EQ(palette.colours[255], 0x8000u | 31 << 10 | 1 << 5);
}

TEST_F(PackTool, EntryNamesEndAtTheirFirstZeroByte) {
    using namespace std::string_literals;
    std::string error;
    ASSERT_TRUE(WriteArchive(
        dir_.File("zero.dat"),
        {{"data/z.txt\0/../../escaped.txt"s, Bytes("z")}, {"data/y.bin\0"s, Bytes("y")}}, &error))
        << error;

    const ToolRun list = RunPack(dir_, "list " + dir_.File("zero.dat"));
    ASSERT_EQ(list.exit_code, 0) << list.err;
    EXPECT_EQ(list.out, "data/z.txt\ndata/y.bin\n");

    const ToolRun extract =
        RunPack(dir_, "extract " + dir_.File("zero.dat") + " " + dir_.File("out"));
    ASSERT_EQ(extract.exit_code, 0) << extract.err;
    EXPECT_EQ(ReadFileBytes(dir_.File("out/data/z.txt")), Bytes("z"));
    EXPECT_EQ(ReadFileBytes(dir_.File("out/data/y.bin")), Bytes("y"));
    EXPECT_FALSE(fs::exists(dir_.File("escaped.txt")));
}

TEST_F(PackTool, FailsWithOneLineOnBadInput) {
    dir_.Write("garbage.dat", std::vector<uint8_t>{3, 0, 200, 0, 0, 0, 1, 2, 3});
    dir_.Write("bad/data/x.bmp", Bytes("BMnot really"));
    std::string error;
    ASSERT_TRUE(WriteArchive(dir_.File("escape.dat"), {{"../escaped.txt", Bytes("x")}}, &error));

    const std::string cases[] = {
        "list " + dir_.File("garbage.dat"),
        "list " + dir_.File("missing.dat"),
        "extract " + dir_.File("garbage.dat") + " " + dir_.File("out"),
        "extract " + dir_.File("escape.dat") + " " + dir_.File("out"),
        "pack " + dir_.File("bad") + " " + dir_.File("b.dat"),
        "pack " + dir_.File("missing") + " " + dir_.File("c.dat"),
        "unpack " + dir_.File("garbage.dat"),
    };
    for (const std::string& arguments : cases) {
        const ToolRun run = RunPack(dir_, arguments);
        EXPECT_NE(run.exit_code, 0) << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << run.err;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
    EXPECT_FALSE(fs::exists(dir_.File("escaped.txt")));
    EXPECT_FALSE(fs::exists(dir_.File("b.dat")));
}

// A full disk while the new archive is written must leave the good one in place (it
// used to be truncated first) and say why, and so must the extracted files.
TEST_F(PackTool, AFullDiskKeepsTheOldArchiveAndExtractedFiles) {
    dir_.Write("in/data/a.txt", Bytes("new text"));
    dir_.Write("good/data/a.txt", Bytes("good text"));
    ASSERT_EQ(RunPack(dir_, "pack " + dir_.File("good") + " " + dir_.File("a.dat")).exit_code, 0);
    const std::vector<uint8_t> good = ReadFileBytes(dir_.File("a.dat"));
    ASSERT_EQ(RunPack(dir_, "extract " + dir_.File("a.dat") + " " + dir_.File("out")).exit_code, 0);

    const std::string full_disk = "VELMORA_WRITE_FAULT=write:28:10 ";
    ToolRun run = RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat"), full_disk);
    EXPECT_NE(run.exit_code, 0);
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(dir_.File("a.dat")), good);

    run = RunPack(dir_, "extract " + dir_.File("a.dat") + " " + dir_.File("out"),
                  "VELMORA_WRITE_FAULT=rename:5 ");
    EXPECT_NE(run.exit_code, 0);
    EXPECT_NE(run.err.find("Input/output error"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(dir_.File("out/data/a.txt")), Bytes("good text"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("out/data")), {}), 1);
}

// Packing a folder into an archive inside it must not take the archive (or an older
// one) as an entry of itself.
TEST_F(PackTool, AnArchiveWrittenInsideTheFolderIsNotItsOwnEntry) {
    dir_.Write("in/data/a.txt", Bytes("text"));
    for (int run = 0; run < 2; ++run) {
        const ToolRun pack =
            RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("in/out.dat"));
        ASSERT_EQ(pack.exit_code, 0) << pack.err;
        EXPECT_EQ(RunPack(dir_, "list " + dir_.File("in/out.dat")).out, "data/a.cv0\n");
    }
}

// An ARCHIVE that is one of the files to pack, by its own name or a link to it inside the
// folder, is refused before anything is read, and the file and link stay: the file was taken
// for an older archive, left out of the new one and written over (a link replaced), exit 0.
TEST_F(PackTool, AnArchiveNamingAFileToPackIsRefused) {
    dir_.Write("in/a.txt", Bytes("text"));
    fs::create_symlink("a.txt", dir_.File("in/link.dat"));
    fs::create_hard_link(dir_.File("in/a.txt"), dir_.File("in/hard.dat"));
    for (const char* archive : {"in/a.txt", "in/link.dat", "in/hard.dat"}) {
        SCOPED_TRACE(archive);
        const ToolRun run = RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File(archive));
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.err.rfind("velmora-pack: ARCHIVE " + dir_.File(archive) +
                                    ": names the same file as the file to pack ",
                                0),
                  0u)
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(ReadFileBytes(dir_.File("in/a.txt")), Bytes("text"));
        EXPECT_TRUE(fs::is_symlink(dir_.File("in/link.dat")));
    }
}

// The game looks entries up ignoring case, so of two names that differ only in case one
// would be unreachable.
TEST_F(PackTool, NamesThatDifferOnlyInCaseAreRefused) {
    dir_.Write("in/data/Title.txt", Bytes("one"));
    dir_.Write("in/data/title.txt", Bytes("two"));
    const ToolRun run = RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("differ only in case"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(dir_.File("a.dat")));
}

// An archive whose entries cannot all come back as files (one entry's plain name is another's
// folder, or DIR holds a folder where a file goes) is refused before anything is written:
// extract stopped half-way, with part of the archive out.
TEST_F(PackTool, AnArchiveThatCannotComeBackWholeWritesNothing) {
    dir_.Write("in/a.cv0", Bytes("stored as it is, comes back as a.txt"));
    dir_.Write("in/a.txt/b", Bytes("below a folder named a.txt"));
    dir_.Write("in/c.txt", Bytes("text"));
    ASSERT_EQ(RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat")).exit_code, 0);
    ToolRun run = RunPack(dir_, "extract " + dir_.File("a.dat") + " " + dir_.File("out"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("a.txt/b would lie below the file a.txt"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(dir_.File("out")));

    fs::remove_all(dir_.File("in/a.txt"));
    ASSERT_EQ(RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat")).exit_code, 0);
    fs::create_directories(dir_.File("out/a.txt"));
    run = RunPack(dir_, "extract " + dir_.File("a.dat") + " " + dir_.File("out"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("a.txt would be written over a folder"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_.File("out/c.txt")));
}

// extract writes only through folders of its own below DIR: a symbolic link on an entry's way or
// at its own name, whatever it leads to, is refused before the first entry is written (a link to a
// folder outside took the entry there, exit 0). Folders the run makes itself are fine.
TEST_F(PackTool, ExtractRefusesALinkOnAnEntrysWay) {
    dir_.Write("in/0first.txt", Bytes("first"));
    dir_.Write("in/lnk/p.dat", Bytes("entry"));
    dir_.Write("in/real/lnk/q.dat", Bytes("entry"));
    ASSERT_EQ(RunPack(dir_, "pack " + dir_.File("in") + " " + dir_.File("a.dat")).exit_code, 0);
    dir_.Write("outside/kept.txt", Bytes("kept"));
    dir_.Write("file.txt", Bytes("file"));
    struct Case {
        const char* name;
        const char* link;    // below out/
        const char* target;  // what it points at, from the link's folder
    };
    const Case cases[] = {
        {"a link to a folder outside", "lnk", "../outside"},
        {"a link to a folder inside", "lnk", "real"},
        {"a link to a file", "lnk", "../file.txt"},
        {"a dangling link", "lnk", "../nowhere"},
        {"a link below a plain folder", "real/lnk", "../../outside"},
        // The writer writes through a link at the name it writes: the entry's own name.
        {"an entry's own name, a link to a file outside", "0first.txt", "../file.txt"},
        {"an entry's own name, a dangling link", "0first.txt", "../made-outside.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.File("out"));
        fs::create_directories(dir_.File("out/real"));
        fs::create_symlink(c.target, dir_.File(std::string("out/") + c.link));
        const ToolRun run = RunPack(dir_, "extract " + dir_.File("a.dat") + " " + dir_.File("out"));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("would be written through the link " + dir_.File("out/") + c.link),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(fs::symlink_status(dir_.File("out/0first.txt")).type(), fs::file_type::regular);
        EXPECT_FALSE(fs::exists(dir_.File("made-outside.txt")));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("outside")), {}), 1);
        EXPECT_EQ(ReadFileBytes(dir_.File("file.txt")), Bytes("file"));
        EXPECT_FALSE(fs::exists(dir_.File("out/real/p.dat")));
        EXPECT_TRUE(fs::is_symlink(dir_.File(std::string("out/") + c.link)));
    }
}

// An archive that cannot be opened is named with the reason: a pipe gave "cannot open" alone.
TEST_F(PackTool, ListSaysWhyAnArchiveCannotBeOpened) {
    ASSERT_EQ(mkfifo(dir_.File("pipe.dat").c_str(), 0644), 0);
    const ToolRun run = RunPack(dir_, "list " + dir_.File("pipe.dat"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err,
              "velmora-pack: cannot open " + dir_.File("pipe.dat") + ": not a regular file\n");
}

}  // namespace
