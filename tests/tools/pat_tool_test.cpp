/*
 * Runs velmora-pat as a separate process and judges it by its exit status, its two output streams
 * and the PNG files it leaves. The tests build a small pattern file in a folder of their own, with
 * PatternWriter for effects (dump, render) or CharacterPatternWriter for fighters (fdump,
 * frender), and pass its path to RunTool. Rendered pictures are compared as whole files with what
 * EncodePng makes of pixels worked out here, so the tool's encoding must match that encoder byte
 * for byte. Across the tests, status 2 stands for a refused argument and 1 for a file or folder
 * that cannot be used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "devtools/battle/character_pattern_writer.h"
#include "devtools/effects/pattern_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "engine/image/png_writer.h"
#include "tools/tool_command.h"

namespace {

// What one run left behind. An exitCode of -1 means that the command could not be started or did
// not end by a normal exit, so it matches none of the statuses the tests expect.
struct ToolResult {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs velmora-pat (built beside the tests' working folder) with the given arguments;
// its standard error goes through a file in `dir`.
ToolResult RunTool(const std::filesystem::path& dir, const std::string& args) {
    // The file is overwritten by the next run in the same folder, so its text has to be copied
    // into the result before RunTool returns.
    std::filesystem::path errFile = dir / "stderr.txt";
    // The shell splits args into words, which lets one string carry a command and its operands.
    // The paths put into it are not quoted, so the test folder's name must hold no spaces or shell
    // characters.
    std::string command = ToolCommand("velmora-pat") + " " + args + " 2>" + errFile.string();
    ToolResult result{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.out += buffer;
    // Standard output was read to its end first, so the child cannot be stuck on a full pipe, and
    // standard error cannot block it because it goes to a file. pclose waits for the child, which
    // makes that file complete before it is read below.
    int status = pclose(pipe);
    // The status is that of the shell popen starts. If a signal kills the tool, the shell either
    // reports 128 plus the signal's number or is itself replaced by the tool and gives -1 here;
    // neither can pass for 0, 1 or 2.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
        while (std::fgets(buffer, sizeof buffer, err)) result.err += buffer;
        std::fclose(err);
    }
    return result;
}

// Gives a test its own folder, which holds the input files, the rendered frames and RunTool's
// stderr.txt.
class PatTool : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test's name does
        // the same for tests within one program.
        dir_ = std::filesystem::temp_directory_path() /
               ("pat_tool_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // googletest calls this after a failed ASSERT too, so the folder does not outlive a failing
    // test.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(PatTool, DumpListsEveryIdInAscendingOrder) {
    PatternWriter writer;
    // The ids go in out of order, 300, then -5, then the alias 12, so a dump that kept the file's
    // order would fail. Sequence 300 gets a part of two frames and a second part of one, whose
    // true argument shows up as loop 1.
    writer.BeginSequence(300);
    writer.AddFrames(2);
    writer.AddPart(true);
    writer.AddFrames(1);
    writer.BeginSequence(-5);
    writer.AddFrames(3);
    writer.AddAlias(12, 300);
    std::string path = (dir_ / "effect.pat").string();
    ASSERT_TRUE(writer.WriteFile(path));

    ToolResult result = RunTool(dir_, "dump " + path);
    EXPECT_EQ(result.exitCode, 0);
    // Ids sort as signed numbers, with -5 first. The alias has a line under its own id with the
    // figures of its target, 300. Frame counts and loop flags are listed by part: "2,1" is two
    // frames in the first part and one in the second.
    EXPECT_EQ(result.out,
              "id -5 parts 1 frames 3 loop 0\n"
              "id 12 parts 2 frames 2,1 loop 0,1\n"
              "id 300 parts 2 frames 2,1 loop 0,1\n");
}

TEST_F(PatTool, DumpFailsWithOneLineOnABadFile) {
    PatternWriter writer;
    writer.BeginSequence(1);
    writer.AddFrames(4);
    std::vector<std::uint8_t> bytes = writer.Bytes();
    // Only the last three bytes go, so the file opens and begins like a good one, and the fault
    // shows only once the loader reaches the end.
    bytes.resize(bytes.size() - 3);
    std::string truncated = (dir_ / "truncated.pat").string();
    FILE* file = std::fopen(truncated.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    // A file that is not there is a refused argument (2), one that does not load a file that
    // cannot be used (1).
    for (const auto& [path, exitCode] :
         {std::pair{truncated, 1}, std::pair{(dir_ / "missing.pat").string(), 2}}) {
        SCOPED_TRACE(path);
        ToolResult result = RunTool(dir_, "dump " + path);
        EXPECT_EQ(result.exitCode, exitCode);
        // Nothing may be printed of the part that could still be read: a script reading standard
        // output must not take half a dump for a whole one.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
        // rfind with position 0 tests for a prefix. Together with the count of one newline it pins
        // the message to a single line that names the tool.
        EXPECT_EQ(result.err.rfind("velmora-pat: ", 0), 0u) << result.err;
    }
}

// Gives the file's bytes, or none if it cannot be opened. A frame that was not written therefore
// fails its comparison with a PNG instead of stopping the test.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    // fgetc's result stays an int until it is compared, because a byte of 0xFF in a char could be
    // mistaken for EOF and cut the file short.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(file);
    return bytes;
}

TEST_F(PatTool, RenderWritesEachFrameOfTheSequence) {
    // An 8 by 4 picture whose pixel (x, y) is 0xFF00XXYY scaled up.
    ImageData image;
    image.depth = 24;
    image.width = 8;
    image.height = 4;
    image.stride = 8;
    std::vector<std::uint32_t> argb(32);
    for (int y = 0; y < 4; ++y) {
        // Column and row land in different bytes and stay below 256 (at most 210 and 180), so no
        // two pixels are alike and a wrong source position shows. Pixel (3, 2) has 3 * 30 = 0x5A
        // and 2 * 60 = 0x78, giving 0xFF005A78.
        for (int x = 0; x < 8; ++x) argb[y * 8 + x] = 0xFF000000u | (x * 30) << 8 | (y * 60);
    }
    // The buffer takes four bytes a pixel even though the depth is 24: 32 pixels make 128 bytes.
    image.pixels.resize(argb.size() * 4);
    std::memcpy(image.pixels.data(), argb.data(), image.pixels.size());
    std::vector<std::uint8_t> bmp = EncodeBmpImage(image, nullptr);
    FILE* file = std::fopen((dir_ / "pic.bmp").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bmp.data(), 1, bmp.size(), file);
    std::fclose(file);

    PatternWriter writer;
    // The texture is named without a folder and was written next to effect.pat, so it has to be
    // found beside the pattern file.
    writer.AddTexture("pic.bmp");
    writer.BeginSequence(5);
    PatternWriter::Frame plain;
    // Cuts columns 2 to 4 of rows 1 and 2, which come out unscaled as a picture of 3 by 2.
    plain.rectX = 2, plain.rectY = 1, plain.rectWidth = 3, plain.rectHeight = 2;
    writer.AddFrame(plain);
    PatternWriter::Frame doubled;
    // Render mode 0 is expected to draw at twice the size: this rectangle of 2 by 2 gives a frame
    // of 4 by 4.
    doubled.rectWidth = 2, doubled.rectHeight = 2, doubled.renderMode = 0;
    writer.AddFrame(doubled);
    // Frames added from here on belong to the second part, where their numbering starts again at
    // 0.
    writer.AddPart();
    PatternWriter::Frame tinted;
    tinted.rectX = 4, tinted.rectWidth = 1, tinted.rectHeight = 1, tinted.renderMode = 2;
    tinted.blend.red = 0, tinted.blend.green = 255, tinted.blend.blue = 0;
    writer.AddFrame(tinted);
    ASSERT_TRUE(writer.WriteFile((dir_ / "effect.pat").string()));
    std::filesystem::create_directories(dir_ / "out");

    ToolResult result =
        RunTool(dir_, "render " + (dir_ / "effect.pat").string() + " 5 " + (dir_ / "out").string());
    ASSERT_EQ(result.exitCode, 0) << result.err;

    auto at = [&](int x, int y) { return argb[y * 8 + x]; };
    std::vector<std::uint32_t> first = {at(2, 1), at(3, 1), at(4, 1), at(2, 2), at(3, 2), at(4, 2)};
    // Doubling repeats a source pixel, without blending it with its neighbours: twice along the
    // row, and the row itself twice.
    std::vector<std::uint32_t> second = {at(0, 0), at(0, 0), at(1, 0), at(1, 0), at(0, 0), at(0, 0),
                                         at(1, 0), at(1, 0), at(0, 1), at(0, 1), at(1, 1), at(1, 1),
                                         at(0, 1), at(0, 1), at(1, 1), at(1, 1)};
    std::vector<std::uint32_t> third = {at(4, 0) & 0xFF00FF00u};
    // A file is named by id, part in two digits and frame in three, so the second part's first
    // frame is 5_01_000.png.
    EXPECT_EQ(ReadBytes(dir_ / "out" / "5_00_000.png"), EncodePng(first.data(), 3, 2, 3));
    EXPECT_EQ(ReadBytes(dir_ / "out" / "5_00_001.png"), EncodePng(second.data(), 4, 4, 4));
    EXPECT_EQ(ReadBytes(dir_ / "out" / "5_01_000.png"), EncodePng(third.data(), 1, 1, 1));

    // An id the file does not hold is refused, and its DIR not made.
    ToolResult missing = RunTool(
        dir_, "render " + (dir_ / "effect.pat").string() + " 6 " + (dir_ / "none").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "velmora-pat: ID 6: no sequence of that id in " +
                               (dir_ / "effect.pat").string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "none"));
}

// Arguments a user gets wrong: no command or an unknown one, an argument missing or one too
// many, a folder for the pattern file or for its texture, an id past 32 bits or not in the
// file, a missing texture. One line naming it and a non-zero exit each (the usage is only for
// --help), never an abort; a refused run makes no DIR, and a run that renders makes its DIR
// when it does not exist yet.
TEST_F(PatTool, WrongArgumentsFailWithOneLineAndDirIsMade) {
    PatternWriter writer;
    // The picture is not created in this test. The texture is missing for the first successful
    // parse below, and later a folder takes its name.
    writer.AddTexture("pic.bmp");
    writer.BeginSequence(5);
    PatternWriter::Frame frame;
    frame.rectWidth = frame.rectHeight = 2;
    writer.AddFrame(frame);
    const std::string pattern = (dir_ / "effect.pat").string();
    ASSERT_TRUE(writer.WriteFile(pattern));
    // Two levels are missing, so the tool has to make the parent as well. Checking for "new" alone
    // then shows whether a refused run made anything.
    const std::string out = (dir_ / "new" / "deeper").string();

    // One wrong command line. The text in said needs only to occur somewhere in the message; the
    // loop checks the prefix and the single line for every case.
    struct Case {
        std::string args;
        int exit_code;
        std::string said;
    };
    // 4294967301 is 2^32 + 5: cut to 32 bits it would become 5, an id the file does hold, and the
    // run would wrongly go ahead. The a.pat and b.pat of the argument-count cases do not exist, so
    // the count has to be checked before a file is opened. In the last case the effect file is
    // sound but is given to the fighter command, whose loader must reject it.
    const Case cases[] = {
        {"", 2,
         "velmora-pat: no command: dump, render, fdump or frender (--help prints the usage)"},
        {"draw " + pattern, 2, "velmora-pat: draw: not a command: dump, render, fdump or frender"},
        {"dump", 2, "velmora-pat: dump: FILE is missing (dump FILE)"},
        {"fdump a.pat b.pat", 2, "velmora-pat: fdump a.pat b.pat: b.pat is one argument too many"},
        {"render " + pattern + " 5", 2,
         "velmora-pat: render " + pattern + " 5: DIR is missing (render FILE ID DIR)"},
        {"frender a.pat 5 out extra", 2, "extra is one argument too many (frender FILE ID DIR)"},
        {"dump " + dir_.string(), 1, "FILE " + dir_.string() + ": is a folder, not a file"},
        {"render " + pattern + " 4294967301 " + out, 2, "not a sequence id"},
        {"render " + pattern + " -9999999999 " + out, 2, "not a sequence id"},
        {"render " + pattern + " 6 " + out, 2, "ID 6: no sequence of that id"},
        {"render " + pattern + " 5 " + pattern + "/frames", 1, "effect.pat is not a folder"},
        {"frender " + pattern + " 5 " + out, 1, "rejected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ToolResult result = RunTool(dir_, c.args);
        EXPECT_EQ(result.exitCode, c.exit_code);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.rfind("velmora-pat: ", 0), 0u) << result.err;
    }
    // Checked after the loop and before the run below, which makes this folder.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "new"));

    // A missing texture is named and fails the run, which still gives its (transparent)
    // frame, in the folder made for it.
    ToolResult textureMissing = RunTool(dir_, "render " + pattern + " 5 " + out);
    EXPECT_EQ(textureMissing.exitCode, 1);
    EXPECT_EQ(textureMissing.err.rfind("velmora-pat: ", 0), 0u) << textureMissing.err;
    EXPECT_NE(textureMissing.err.find("pic.bmp: No such file or directory"), std::string::npos)
        << textureMissing.err;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "new" / "deeper" / "5_00_000.png"));

    // A folder where the texture should be.
    std::filesystem::create_directory(dir_ / "pic.bmp");
    ToolResult result = RunTool(dir_, "render " + pattern + " 5 " + out);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("pic.bmp: a folder where a file should be"), std::string::npos)
        << result.err;
}

// Makes a frame with a picture of one pixel and the given numbers of boxes. Boxes of one kind all
// lie in the same place, so a dump must count them rather than the area they cover. Coordinates
// are left, top, right and bottom relative to the anchor, both ends included.
CharacterPatternWriter::Frame FighterFrame(int hurt, int attack) {
    CharacterPatternWriter::Frame frame;
    frame.rectWidth = 1;
    frame.rectHeight = 1;
    for (int i = 0; i < hurt; ++i) frame.hurtBoxes.push_back({-2, -2, -1, 0});
    for (int i = 0; i < attack; ++i) frame.attackBoxes.push_back({{1, -2, 2, -1}, {}});
    return frame;
}

TEST_F(PatTool, FighterDumpCountsPartsFramesAndBoxesPerId) {
    CharacterPatternWriter writer;
    writer.AddImage("pic.bmp");
    // The alias is added before the action it points to exists in the writer, and must still show
    // that action's figures.
    writer.AddAlias(3, 10);
    writer.BeginAction(10);
    writer.AddFrame(FighterFrame(2, 0));
    writer.AddFrame(FighterFrame(1, 1));
    writer.AddPart(true);
    CharacterPatternWriter::Frame copied = FighterFrame(1, 3);
    copied.frameFlags = 0x1000000;  // the attack boxes are the hurt boxes
    writer.AddFrame(copied);
    writer.BeginAction(-4);
    writer.AddFrame(FighterFrame(0, 0));
    const std::string path = (dir_ / "kid.pat").string();
    ASSERT_TRUE(writer.WriteFile(path));

    ToolResult result = RunTool(dir_, "fdump " + path);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Boxes are added up over a part's frames. In action 10 the first part has 2 + 1 = 3 hurt and
    // 0 + 1 = 1 attack boxes. The second part's frame was given 1 hurt and 3 attack boxes, but
    // with the flag set both kinds count 3.
    EXPECT_EQ(result.out,
              "id -4 parts 1 frames 1 loop 0 hurt 0 attack 0\n"
              "id 3 parts 2 frames 2,1 loop 0,1 hurt 3,3 attack 1,3\n"
              "id 10 parts 2 frames 2,1 loop 0,1 hurt 3,3 attack 1,3\n");

    std::vector<std::uint8_t> bytes = writer.Bytes();
    // One missing byte must be enough for the file to be rejected, with no line printed for the
    // actions before it.
    bytes.resize(bytes.size() - 1);
    const std::string truncated = (dir_ / "truncated.pat").string();
    FILE* file = std::fopen(truncated.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    for (const auto& [bad, exitCode] :
         {std::pair{truncated, 1}, std::pair{(dir_ / "missing.pat").string(), 2}}) {
        SCOPED_TRACE(bad);
        ToolResult rejected = RunTool(dir_, "fdump " + bad);
        EXPECT_EQ(rejected.exitCode, exitCode);
        EXPECT_EQ(rejected.out, "");
        EXPECT_EQ(std::count(rejected.err.begin(), rejected.err.end(), '\n'), 1);
    }
}

TEST_F(PatTool, FighterRenderOutlinesTheBoxesAroundThePicture) {
    // Differs from the blue, green and red of the outlines, so the map below can tell the picture
    // from a box.
    const std::uint32_t picture = 0xFF123456;
    ImageData image;
    image.depth = 24;
    image.width = image.height = image.stride = 1;
    image.pixels.resize(4);
    std::memcpy(image.pixels.data(), &picture, 4);
    std::vector<std::uint8_t> bmp = EncodeBmpImage(image, nullptr);
    FILE* file = std::fopen((dir_ / "pic.bmp").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bmp.data(), 1, bmp.size(), file);
    std::fclose(file);

    CharacterPatternWriter writer;
    writer.AddImage("pic.bmp");
    writer.BeginAction(7);
    CharacterPatternWriter::Frame frame = FighterFrame(1, 1);
    frame.pushBox = FrameBox{-2, -4, 2, -3};
    writer.AddFrame(frame);
    writer.AddPart();
    writer.AddFrame(FighterFrame(0, 0));
    ASSERT_TRUE(writer.WriteFile((dir_ / "kid.pat").string()));

    const std::string out = (dir_ / "out").string();
    ToolResult result = RunTool(dir_, "frender " + (dir_ / "kid.pat").string() + " 7 " + out);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The anchor sits at (4, 6): two pixels of margin round the boxes and the picture.
    const char* map[] = {
        ".........", ".........", "..BBBBB..", "..BBBBB..", "..GG.RR..",
        "..GG.RR..", "..GGC....", ".........", ".........",
    };
    // With the anchor at (4, 6), the hurt box from (-2, -2) to (-1, 0) covers columns 2 to 3 and
    // rows 4 to 6. Everything drawn spans -2 to 2 across and -4 to 0 down, five pixels each way,
    // and the margins make that 9 by 9. The boxes are two pixels thick one way, so their outlines
    // leave no hollow inside.
    std::vector<std::uint32_t> expected;
    for (const char* row : map) {
        for (const char* c = row; *c; ++c) {
            expected.push_back(*c == 'B'   ? 0xFF0000FFu
                               : *c == 'G' ? 0xFF00FF00u
                               : *c == 'R' ? 0xFFFF0000u
                               : *c == 'C' ? picture
                                           : 0u);
        }
    }
    EXPECT_EQ(ReadBytes(dir_ / "out" / "7_00_000.png"), EncodePng(expected.data(), 9, 9, 9));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "7_01_000.png"));

    // An id the file does not hold is refused, and its DIR not made.
    ToolResult missing =
        RunTool(dir_, "frender " + (dir_ / "kid.pat").string() + " 8 " + (dir_ / "none").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err,
              "velmora-pat: ID 8: no action of that id in " + (dir_ / "kid.pat").string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "none"));
}

// A missing picture fails the run in one line, as for effects, once every frame of the
// action is written with its boxes over a transparent picture.
TEST_F(PatTool, FighterRenderFailsOnAMissingPictureAfterWritingEveryFrame) {
    CharacterPatternWriter writer;
    writer.AddImage("gone.bmp");
    writer.BeginAction(7);
    writer.AddFrame(FighterFrame(1, 0));
    writer.AddPart();
    writer.AddFrame(FighterFrame(0, 0));
    ASSERT_TRUE(writer.WriteFile((dir_ / "kid.pat").string()));

    const std::string out = (dir_ / "out").string();
    ToolResult result = RunTool(dir_, "frender " + (dir_ / "kid.pat").string() + " 7 " + out);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("velmora-pat: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("gone.bmp: No such file or directory"), std::string::npos)
        << result.err;
    // Two frames are rendered, but the missing picture may be reported only once.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "7_00_000.png"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "7_01_000.png"));
}

// Every frame's file is claimed before the first is written: a later frame's name that is a
// pipe, or the same file as an earlier frame's, is refused in one line and nothing is written,
// for effects and fighters alike.
TEST_F(PatTool, EveryFrameIsClaimedBeforeTheFirstIsWritten) {
    PatternWriter effect;
    effect.BeginSequence(7);
    effect.AddFrames(1);
    effect.AddPart();
    effect.AddFrames(1);
    ASSERT_TRUE(effect.WriteFile((dir_ / "effect.pat").string()));
    CharacterPatternWriter fighter;
    // This picture does not exist either, yet the single line expected below is about DIR, so the
    // missing picture must not add a line of its own.
    fighter.AddImage("pic.bmp");
    fighter.BeginAction(7);
    fighter.AddFrame(FighterFrame(0, 0));
    fighter.AddPart();
    fighter.AddFrame(FighterFrame(0, 0));
    ASSERT_TRUE(fighter.WriteFile((dir_ / "kid.pat").string()));

    const std::filesystem::path out = dir_ / "out";
    const std::string first = (out / "7_00_000.png").string();
    const std::string second = (out / "7_01_000.png").string();
    // Ways to spoil the second frame's file. Opening a pipe for writing normally waits for a
    // reader, and this one has none, so a tool that simply opened it would hang. The hard link
    // gives one file two names, which only a check of file identity can notice, not a comparison
    // of paths.
    const struct {
        const char* what;
        int exitCode;
        std::function<void()> make;
    } seconds[] = {
        {"a pipe", 1, [&] { ASSERT_EQ(mkfifo(second.c_str(), 0644), 0); }},
        {"the first frame's file", 2, [&] { std::filesystem::create_hard_link(first, second); }},
    };
    for (const std::string& command :
         {"render " + (dir_ / "effect.pat").string(), "frender " + (dir_ / "kid.pat").string()}) {
        for (const auto& c : seconds) {
            SCOPED_TRACE(command + ", the second frame's file " + c.what);
            // Clears the previous round's files; mkfifo and create_hard_link both fail if the
            // second name is still there.
            std::filesystem::remove_all(out);
            std::filesystem::create_directory(out);
            FILE* kept = std::fopen(first.c_str(), "wb");
            ASSERT_NE(kept, nullptr);
            std::fputs("kept", kept);
            std::fclose(kept);
            // Has to come after the first file is written, since a hard link needs an existing
            // file to point to.
            c.make();

            ToolResult result = RunTool(dir_, command + " 7 " + out.string());
            EXPECT_EQ(result.exitCode, c.exitCode);
            EXPECT_EQ(result.err.rfind("velmora-pat: DIR " + second + ": ", 0), 0u) << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            // The old content proves that the first frame was not written before the second was
            // refused.
            EXPECT_EQ(ReadBytes(first), std::vector<std::uint8_t>({'k', 'e', 'p', 't'}));
            // Just the two files set up above may be left, so a temporary file forgotten by the
            // tool fails here. RunTool's stderr.txt lies one folder up and does not count.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out),
                                    std::filesystem::directory_iterator()),
                      2);
        }
    }
}

}  // namespace
