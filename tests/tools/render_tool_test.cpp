#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devtools/layout/design_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/palette.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/playerdata/card_list.h"
#include "support/built_archives.h"
#include "support/png_picture.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace {

struct ToolResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs velmora-render (built beside the tests' working folder); its standard output and error
// go through files in the folder.
ToolResult RunTool(const TempDir& dir, const std::string& args) {
    std::string out_file = dir.File("stdout.txt");
    std::string err_file = dir.File("stderr.txt");
    std::string command =
        ToolCommand("velmora-render") + " " + args + " >" + out_file + " 2>" + err_file;
    ToolResult result;
    int status = std::system(command.c_str());
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<uint8_t> out = ReadFileBytes(out_file);
    result.out.assign(out.begin(), out.end());
    std::vector<uint8_t> err = ReadFileBytes(err_file);
    result.err.assign(err.begin(), err.end());
    return result;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

int CountLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RenderTool, TextBecomesAPictureOfItsExtent) {
    TempDir dir;
    std::string out = dir.File("text.png");
    ToolResult result =
        RunTool(dir, "text " + Quoted("<color ff0000>体力</color>ＨＰ") + " " + out);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    PngPicture picture;
    ASSERT_TRUE(ReadPng(out, &picture));
    EXPECT_GT(picture.width, 4u * 24u - 8u);
    EXPECT_LT(picture.width, 4u * 24u + 8u);
    bool red = false;
    bool white = false;
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) {
            red |= picture.At(x, y) == 0xFFFF0000u;
            white |= picture.At(x, y) == 0xFFFFFFFFu;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
}

TEST(RenderTool, LayoutIsDrawnOnTheScreenWithEveryObjectShown) {
    TempDir dir;
    ImageData image;
    image.depth = 32;
    image.width = image.stride = 8;
    image.height = 4;
    image.pixels.resize(8 * 4 * 4);
    for (size_t i = 0; i < 8 * 4; ++i) {
        const uint32_t red = 0xFFFF0000u;
        std::memcpy(&image.pixels[i * 4], &red, 4);
    }
    dir.Write("ui/red.bmp", EncodeBmpImage(image, nullptr));
    CDesignWriter writer;
    uint32_t red = writer.AddTexture("red.bmp", {0, 0, 8, 4});
    writer.AddSprite(0, red, 100, 50);
    writer.AddSprite(3, red, 200, 60);  // hidden in the game until shown
    dir.Write("ui/hud.dat", writer.Bytes());

    std::string out = dir.File("layout.png");
    ToolResult result = RunTool(dir, "layout " + dir.File("ui/hud.dat") + " " + out);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    PngPicture picture;
    ASSERT_TRUE(ReadPng(out, &picture));
    ASSERT_EQ(picture.width, 640u);
    ASSERT_EQ(picture.height, 480u);
    EXPECT_EQ(picture.At(100, 50), 0xFFFF0000u);
    EXPECT_EQ(picture.At(107, 53), 0xFFFF0000u);
    EXPECT_EQ(picture.At(108, 50), 0xFF000000u);
    EXPECT_EQ(picture.At(99, 50), 0xFF000000u);
    EXPECT_EQ(picture.At(200, 60), 0xFFFF0000u);
    EXPECT_EQ(picture.At(0, 0), 0xFF000000u);
}

// A refused argument exits 2, a file that is there but is no layout 1.
TEST(RenderTool, BadInputFailsWithOneLine) {
    TempDir dir;
    dir.Write("broken.dat", std::vector<uint8_t>{0, 0, 0, 0, 9, 0, 0, 0});
    const std::string out = dir.File("out.png");
    const struct {
        std::string args;
        int exit_code;
    } cases[] = {
        {"", 2},
        {"text", 2},
        {"paint x " + out, 2},
        {"text " + Quoted("\xff\xfe") + " " + out, 2},
        {"text " + Quoted("<br>") + " " + out, 2},
        {"layout " + dir.File("missing.dat") + " " + out, 2},
        {"layout " + dir.File("broken.dat") + " " + out, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        ToolResult result = RunTool(dir, c.args);
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_EQ(CountLines(result.err), 1) << result.err;
        EXPECT_TRUE(ReadFileBytes(out).empty());
    }
}

// A fighter's sheet is an 8-bit picture (velmora-pack extract gives every one so): trail and
// cutin colour it by its own colour table, colour 0 transparent, as the game colours it by
// the fighter's palette.
TEST(RenderTool, TrailAndCutInTakeAnEightBitPictureInItsOwnColours) {
    TempDir dir;
    ImageData image;
    image.depth = 8;
    // Wide enough to reach into the screen from where the cut-in stops, 64 pixels outside.
    image.width = image.stride = 128;
    image.height = 48;
    image.pixels.assign(128 * 48, 1);
    for (uint32_t x = 0; x < 128; ++x) image.pixels[x] = 0;  // a transparent top row
    Palette colours;
    colours.depth = 32;
    colours.colours.assign(Palette::kColourCount, 0xFF000000u);
    colours.colours[1] = 0xFFFF0000u;
    dir.Write("sheet.bmp", EncodeBmpImage(image, &colours));

    for (const char* command : {"trail", "cutin"}) {
        SCOPED_TRACE(command);
        const std::string out = dir.File(std::string(command) + ".png");
        const std::string options = std::string(command) == "cutin" ? " --updates 31" : "";
        ToolResult result =
            RunTool(dir, std::string(command) + " " + dir.File("sheet.bmp") + " " + out + options);
        ASSERT_EQ(result.exit_code, 0) << result.err;
        PngPicture picture;
        ASSERT_TRUE(ReadPng(out, &picture));
        // The cut-in is drawn half see-through over the grey screen: red shows through it.
        bool red = false, black = false;
        for (uint32_t y = 0; y < picture.height; ++y) {
            for (uint32_t x = 0; x < picture.width; ++x) {
                const uint32_t pixel = picture.At(x, y);
                red |= (pixel >> 16 & 0xFF) > (pixel >> 8 & 0xFF) + 0x60;
                black |= pixel == 0xFF000000u;
            }
        }
        EXPECT_TRUE(red);
        EXPECT_FALSE(black);  // colour 0 is not drawn black
    }
}

// trail and cutin colour an 8-bit picture by its own colour table, and leave the palette alone
// for any other: a 24-bit picture drew with "rejected ...: not a readable palette" on standard
// error and exit 0. An 8-bit picture whose table holds fewer than the 256 colours of a palette
// cannot be coloured as the game colours a sheet: refused in one line before the work.
TEST(RenderTool, TrailAndCutInTakeAPaletteOnlyFromAnEightBitPicture) {
    TempDir dir;
    ImageData image;
    image.depth = 24;
    image.width = image.stride = 8;
    image.height = 8;
    image.pixels.assign(8 * 8 * 4, 0x80);
    dir.Write("photo.bmp", EncodeBmpImage(image, nullptr));
    // An 8-bit picture whose table holds two colours.
    image.depth = 8;
    image.pixels.assign(8 * 8, 1);
    std::vector<uint8_t> sheet = EncodeBmpImage(image, nullptr);
    constexpr size_t kTableAt = 54, kKept = 2 * 4;
    sheet.erase(sheet.begin() + kTableAt + kKept, sheet.begin() + kTableAt + 1024);
    const auto put32 = [&sheet](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) sheet[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put32(2, static_cast<uint32_t>(sheet.size()));
    put32(10, static_cast<uint32_t>(kTableAt + kKept));
    put32(46, 2);  // colours used
    dir.Write("two_colours.bmp", sheet);

    for (const char* command : {"trail", "cutin"}) {
        SCOPED_TRACE(command);
        const std::string out = dir.File(std::string(command) + ".png");
        ToolResult result =
            RunTool(dir, std::string(command) + " " + dir.File("photo.bmp") + " " + out);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_TRUE(std::filesystem::exists(out));

        const std::string refused = dir.File(std::string(command) + "_refused.png");
        result =
            RunTool(dir, std::string(command) + " " + dir.File("two_colours.bmp") + " " + refused);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, "velmora-render: PICTURE.bmp " + dir.File("two_colours.bmp") +
                                  ": an 8-bit picture without the 256 colours of a palette\n");
        EXPECT_FALSE(std::filesystem::exists(refused));
    }
}

TEST(RenderTool, EveryMissingPictureOfALayoutIsNamedAndFailsTheRun) {
    TempDir dir;
    CDesignWriter writer;
    writer.AddSprite(0, writer.AddTexture("gone.bmp", {0, 0, 8, 4}), 10, 10);
    writer.AddSprite(0, writer.AddTexture("lost.bmp", {0, 0, 8, 4}), 20, 20);
    dir.Write("ui/hud.dat", writer.Bytes());
    const std::string out = dir.File("layout.png");
    const ToolResult result = RunTool(dir, "layout " + dir.File("ui/hud.dat") + " " + out);
    EXPECT_NE(result.exit_code, 0);
    EXPECT_EQ(CountLines(result.err), 2) << result.err;
    EXPECT_NE(result.err.find("gone.bmp"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("lost.bmp"), std::string::npos) << result.err;
    EXPECT_TRUE(ReadFileBytes(out).empty());
}

TEST(RenderTool, TextAfterALineBreakIsDrawnInFull) {
    TempDir dir;
    const std::string out = dir.File("text.png");
    // "g" and "y" reach below the line; the second line must keep them.
    const ToolResult result = RunTool(dir, "text " + Quoted("上<br>下gy<br>jp") + " " + out);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    PngPicture picture;
    ASSERT_TRUE(ReadPng(out, &picture));
    EXPECT_GT(picture.height, 8u + 2u * 24u);  // a third line below the ruby room and two lines
    // Lit pixels in the lowest line's cell.
    bool third_line = false;
    for (uint32_t y = 8u + 2u * 24u; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) third_line |= picture.At(x, y) == 0xFFFFFFFFu;
    }
    EXPECT_TRUE(third_line);
}

// The timeline command draws with the archives the build made beside the tool.
TEST(RenderTool, TimelineIsDrawnAtEachGivenTime) {
    TempDir dir;
    dir.Write("intro.txt", std::string("# a red square fading in, a weather picture beside it\n"
                                       "rect:1,100,100,0,0,1\n"
                                       "r:1,0,0,255,0\ng:1,0,0,0,0\nb:1,0,0,0,0\n"
                                       "alpha:1,0,2,255,0\n"
                                       "pic:2,data/weather/00.bmp,0,0,1\n"
                                       "x:2,0,0,300,0\nalpha:2,2,0,255,0\n"
                                       "end:4\n"));
    const ToolResult result = RunTool(
        dir, "timeline " + dir.File("intro.txt") + " " + dir.File("out") + " --ms 1000,0,500");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    PngPicture start, half, full;
    ASSERT_TRUE(ReadPng(dir.File("out/intro_000000.png"), &start));
    ASSERT_TRUE(ReadPng(dir.File("out/intro_000500.png"), &half));
    ASSERT_TRUE(ReadPng(dir.File("out/intro_001000.png"), &full));
    ASSERT_EQ(full.width, 640u);
    ASSERT_EQ(full.height, 480u);
    EXPECT_EQ(start.At(50, 50), 0xFF000000u);
    EXPECT_NEAR(static_cast<int>((half.At(50, 50) >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(full.At(50, 50), 0xFFFF0000u);
    EXPECT_EQ(full.At(150, 50), 0xFF000000u);
    // The weather picture shows from beat 2 on.
    EXPECT_EQ(half.At(310, 10), 0xFF000000u);
    EXPECT_NE(full.At(310, 10), 0xFF000000u);
}

TEST(RenderTool, TimelineFaultsFailWithoutPictures) {
    TempDir dir;
    dir.Write("ok.txt", std::string("rect:1,10,10,0,0,1\nend:4\n"));
    dir.Write("lost.txt", std::string("pic:1,data/none/gone.bmp,0,0,1\nend:4\n"));
    const std::string out = dir.File("out");
    const struct {
        std::string args;
        int lines;
    } cases[] = {
        {"timeline", 1},
        {"timeline " + dir.File("ok.txt"), 1},
        {"timeline " + dir.File("ok.txt") + " " + out + " --ms", 1},
        {"timeline " + dir.File("ok.txt") + " " + out + " --ms 1,,2", 1},
        {"timeline " + dir.File("ok.txt") + " " + out + " --ms 1,-2", 1},
        {"timeline " + dir.File("ok.txt") + " " + out + " --at 1", 1},
        {"timeline " + dir.File("missing.txt") + " " + out, 1},
        {"timeline " + dir.File("ok.txt") + " " + dir.File("ok.txt") + " --ms 1", 1},
        {"timeline " + dir.File("lost.txt") + " " + out, 2},  // the picture, then the count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolResult result = RunTool(dir, c.args);
        EXPECT_NE(result.exit_code, 0);
        EXPECT_EQ(CountLines(result.err), c.lines) << result.err;
        // The folder is made only once the timeline is ready to draw.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // A time at or past the end draws the timeline as it last stood and says so, on standard
    // output: the run succeeded, and standard error stays empty.
    const ToolResult late =
        RunTool(dir, "timeline " + dir.File("ok.txt") + " " + out + " --ms 5000");
    EXPECT_EQ(late.exit_code, 0) << late.err;
    EXPECT_EQ(late.err, "");
    EXPECT_NE(late.out.find("5000 ms is at or past the end"), std::string::npos) << late.out;
    EXPECT_FALSE(ReadFileBytes(dir.File("out/ok_005000.png")).empty());
}

}  // namespace

TEST(RenderTool, AMenuIsDrawnOverTheStageAsItsDoorsSlideIn) {
    TempDir dir;
    const std::string opening = dir.File("practice_opening.png");
    const std::string open = dir.File("practice.png");
    ToolResult result = RunTool(dir, "menu practice " + opening + " --frames 2");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    result = RunTool(dir, "menu practice " + open + " --stage 1");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    PngPicture half;
    PngPicture full;
    ASSERT_TRUE(ReadPng(opening, &half));
    ASSERT_TRUE(ReadPng(open, &full));
    ASSERT_EQ(full.width, 640u);
    ASSERT_EQ(full.height, 480u);
    // Below the rows the stage shows between the doors only while they slide in.
    EXPECT_NE(half.At(300, 340), full.At(300, 340));
    for (const std::string& args :
         {"menu nothing " + dir.File("x.png"), "menu pause " + dir.File("x.png") + " --frames 0",
          "menu pause " + dir.File("x.png") + " --stage"}) {
        SCOPED_TRACE(args);
        result = RunTool(dir, args);
        EXPECT_NE(result.exit_code, 0);
        EXPECT_EQ(CountLines(result.err), 1) << result.err;
    }
}

namespace {

// The scenario command plays a script over a battle and writes the frame before each press.
TEST(RenderTool, ScenarioIsDrawnAtEveryAdvance) {
    TempDir dir;
    dir.Write("quote.txt", std::string("Sleep:40\nWindowColor:255,0,0,255\nHello@\nEnd:\n"));
    const ToolResult result =
        RunTool(dir, "scenario " + dir.File("quote.txt") + " " + dir.File("out") +
                         " --frames 200 --advance-every 30");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    PngPicture sleeping, page;
    ASSERT_TRUE(ReadPng(dir.File("out/quote_000030.png"), &sleeping));
    ASSERT_TRUE(ReadPng(dir.File("out/quote_000060.png"), &page));
    // The press on frame 60 ends the script.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out/quote_000090.png")));
    ASSERT_EQ(page.width, 640u);
    // The window: (8, 392) to (632, 472) in the colour the script gave it.
    EXPECT_NE(sleeping.At(620, 470), 0xFF0000FFu);
    EXPECT_EQ(page.At(620, 470), 0xFF0000FFu);
    EXPECT_NE(page.At(620, 474), 0xFF0000FFu);
    // The page's text starts at x 32.
    bool text = false;
    for (uint32_t y = 400; y < 440; ++y) {
        for (uint32_t x = 32; x < 100; ++x) text |= page.At(x, y) != 0xFF0000FFu;
    }
    EXPECT_TRUE(text);
}

TEST(RenderTool, ScenarioFaultsFailWithOneLine) {
    TempDir dir;
    dir.Write("ok.txt", std::string("Hello@\n"));
    const std::string out = dir.File("out");
    const std::string ok = dir.File("ok.txt");
    for (const std::string& args :
         {std::string("scenario"), "scenario " + ok,
          "scenario " + dir.File("missing.txt") + " " + out,
          "scenario " + ok + " " + out + " --frames 0", "scenario " + ok + " " + out + " --frames",
          "scenario " + ok + " " + out + " --advance-every x",
          "scenario " + ok + " " + out + " --at 1"}) {
        SCOPED_TRACE(args);
        const ToolResult result = RunTool(dir, args);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(CountLines(result.err), 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// The pictures of timeline and scenario are named after FILE: a name of 229 bytes or more (the
// writer's temporary name beside it would not fit the file system) is refused before anything
// is drawn and OUT_DIR made, exit 2. They were drawn, the folder made, and the first write
// failed; a name of 228 bytes is written.
TEST(RenderTool, APictureNameTooLongIsRefusedBeforeTheWork) {
    TempDir dir;
    const struct {
        const char* command;
        const char* script;
        const char* options;
    } kCommands[] = {
        {"timeline", "rect:1,10,10,0,0,1\nend:4\n", " --ms 0"},
        {"scenario", "Hello@\nEnd:\n", " --frames 30 --advance-every 30"},
    };
    for (const auto& c : kCommands) {
        for (const size_t picture : {size_t{229}, size_t{228}}) {
            SCOPED_TRACE(std::string(c.command) + " " + std::to_string(picture));
            // "<stem>_<six digits>.png"
            const std::string stem(picture - 11, 's');
            dir.Write(stem + ".txt", std::string(c.script));
            const std::string out = dir.File(std::string(c.command) + std::to_string(picture));
            const ToolResult result =
                RunTool(dir, std::string(c.command) + " " + dir.File(stem + ".txt") + " " + out +
                                 c.options);
            if (picture == 228) {
                EXPECT_EQ(result.exit_code, 0) << result.err;
                EXPECT_TRUE(std::filesystem::exists(
                    out + "/" + stem +
                    (std::string(c.command) == "timeline" ? "_000000.png" : "_000030.png")));
                continue;
            }
            EXPECT_EQ(result.exit_code, 2) << result.err;
            EXPECT_EQ(CountLines(result.err), 1) << result.err;
            EXPECT_NE(result.err.find("the name is too long for the file system"),
                      std::string::npos)
                << result.err;
            EXPECT_FALSE(std::filesystem::exists(out));
        }
    }
}

// A file without a command (empty, or comments and blank lines only) would play nothing:
// refused as a file that cannot be used, and OUT_DIR is not made.
TEST(RenderTool, AScenarioWithoutACommandIsRefused) {
    TempDir dir;
    dir.Write("empty.txt", std::string());
    dir.Write("comments.txt", std::string("# a note\n\n# another\n"));
    for (const char* name : {"empty.txt", "comments.txt"}) {
        SCOPED_TRACE(name);
        const ToolResult result =
            RunTool(dir, "scenario " + dir.File(name) + " " + dir.File("out"));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(CountLines(result.err), 1) << result.err;
        EXPECT_NE(result.err.find("holds no scenario command"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
    }
}

// A card table of the built archives: a fighter folder's own, or the common one.
std::map<std::int32_t, CardData> BuiltCardTable(const std::string& folder) {
    SetPackedDataEnabled(true);
    EXPECT_TRUE(MountBuiltArchives());
    std::map<std::int32_t, CardData> cards;
    if (folder == kCommonCardFolder) {
        LoadCardTable(kCommonCardFolder, kCommonCardTable, nullptr, &cards);
    } else {
        LoadCardTable(folder, "data/csv/" + folder + "/spellcard.csv", nullptr, &cards);
    }
    // Later tests in this process read data files from the disk again.
    ResetPackageManager();
    SetPackedDataEnabled(false);
    return cards;
}

// The ids of the cards a list of the deck editor shows (mode: deck_maps.h), read from the
// built archives.
std::set<std::string> ListedCardIds(const std::string& folder, int mode) {
    const std::map<std::int32_t, CardData> common = BuiltCardTable(kCommonCardFolder);
    std::map<std::int32_t, CardData> fighter;
    if (folder != kCommonCardFolder) fighter = BuiltCardTable(folder);
    std::set<std::string> ids;
    for (DeckListEntry entry : BuildDeckList(mode, common, fighter, DeckMap{})) {
        ids.insert(std::to_string(entry->first) + ".png");
    }
    return ids;
}

TEST(RenderTool, TheDeckEditorIsDrawnWithEachCardOfAListSelected) {
    struct Case {
        const char* folder;
        std::vector<int> modes;
    };
    for (const Case& c :
         {Case{"common", {kDeckListCommon}}, Case{"wirrac", {kDeckListSkill, kDeckListSpell}}}) {
        SCOPED_TRACE(c.folder);
        TempDir dir;
        const ToolResult result =
            RunTool(dir, std::string("deck ") + c.folder + " " + dir.File("out"));
        ASSERT_EQ(result.exit_code, 0) << result.err;
        std::set<std::string> expected;
        for (int mode : c.modes) expected.merge(ListedCardIds(c.folder, mode));
        ASSERT_GT(expected.size(), 1u);
        std::set<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(dir.File("out"))) {
            written.insert(entry.path().filename().string());
        }
        EXPECT_EQ(written, expected);
        // Each picture shows its own card: the description panel (from (360, 132)) differs.
        PngPicture first, second;
        ASSERT_TRUE(ReadPng(dir.File("out/" + *expected.begin()), &first));
        ASSERT_TRUE(ReadPng(dir.File("out/" + *std::next(expected.begin())), &second));
        ASSERT_EQ(first.width, 640u);
        bool differs = false;
        for (uint32_t y = 132; y < 180; ++y) {
            for (uint32_t x = 360; x < 580; ++x) differs |= first.At(x, y) != second.At(x, y);
        }
        EXPECT_TRUE(differs);
    }
    TempDir dir;
    for (const char* folder : {"nobody", "Wirrac", "../common", "", "grubbar"}) {
        SCOPED_TRACE(folder);
        const ToolResult result = RunTool(dir, "deck " + Quoted(folder) + " " + dir.File("out"));
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(CountLines(result.err), 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
    }
}

// A 4-connected piece of a picture's ink (any channel above 32), by its bounding box (right
// and bottom exclusive).
struct InkPiece {
    uint32_t left, top, right, bottom;
    uint32_t Width() const { return right - left; }
    uint32_t Height() const { return bottom - top; }
};

std::vector<InkPiece> InkPieces(const PngPicture& picture) {
    auto inked = [&picture](uint32_t x, uint32_t y) {
        const uint32_t p = picture.At(x, y);
        return ((p >> 16) & 0xFF) > 32 || ((p >> 8) & 0xFF) > 32 || (p & 0xFF) > 32;
    };
    std::vector<bool> seen(static_cast<size_t>(picture.width) * picture.height);
    std::vector<InkPiece> pieces;
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) {
            if (seen[y * picture.width + x] || !inked(x, y)) continue;
            InkPiece piece{x, y, x + 1, y + 1};
            std::vector<std::pair<uint32_t, uint32_t>> open = {{x, y}};
            seen[y * picture.width + x] = true;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                piece.left = std::min(piece.left, px);
                piece.top = std::min(piece.top, py);
                piece.right = std::max(piece.right, px + 1);
                piece.bottom = std::max(piece.bottom, py + 1);
                const std::pair<uint32_t, uint32_t> next[] = {
                    {px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx >= picture.width || ny >= picture.height) continue;
                    if (seen[ny * picture.width + nx] || !inked(nx, ny)) continue;
                    seen[ny * picture.width + nx] = true;
                    open.push_back({nx, ny});
                }
            }
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// Every card of a list is drawn whole and apart: a half-size card picture (taller than a
// name row, narrower than a glyph run) stands on its own for each card, each showing its
// own card, and neither banner (the pieces wider than a cell) lies over a cell's picture
// or name. Qolbey's list has the most cards; the common list's 21st cell sat under the
// left banner.
TEST(RenderTool, TheCardListShowsEveryCardClearOfTheBanners) {
    constexpr uint32_t kCellWidth = 160;
    constexpr uint32_t kNameBottom = 32;  // below the picture's top
    for (const char* folder : {"qolbey", "vossel", "common"}) {
        SCOPED_TRACE(folder);
        TempDir dir;
        const std::string out = dir.File("cards.png");
        const ToolResult result = RunTool(dir, std::string("cards ") + folder + " " + out);
        ASSERT_EQ(result.exit_code, 0) << result.err;
        PngPicture picture;
        ASSERT_TRUE(ReadPng(out, &picture));
        EXPECT_EQ(picture.width, 640u);
        EXPECT_GE(picture.height, 480u);
        std::vector<InkPiece> cards;
        std::vector<InkPiece> banners;
        for (const InkPiece& piece : InkPieces(picture)) {
            if (piece.Width() > kCellWidth) banners.push_back(piece);
            if (piece.Height() > 16 && piece.Height() <= 40 && piece.Width() <= 40) {
                cards.push_back(piece);
            }
        }
        EXPECT_EQ(cards.size(), BuiltCardTable(folder).size());
        EXPECT_EQ(banners.size(), 2u);
        std::set<std::vector<uint32_t>> shown;
        for (const InkPiece& card : cards) {
            std::vector<uint32_t> pixels;
            for (uint32_t y = card.top; y < card.bottom; ++y) {
                for (uint32_t x = card.left; x < card.right; ++x)
                    pixels.push_back(picture.At(x, y));
            }
            shown.insert(pixels);
            for (const InkPiece& banner : banners) {
                const bool apart =
                    banner.right <= card.left || banner.left >= card.left + kCellWidth - 4 ||
                    banner.bottom <= card.top || banner.top >= card.top + kNameBottom;
                EXPECT_TRUE(apart)
                    << "a banner lies over the cell at " << card.left << ", " << card.top;
            }
        }
        EXPECT_EQ(shown.size(), cards.size()) << "two cells show the same picture";
    }
}

}  // namespace
