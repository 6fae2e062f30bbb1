// velmora-databuild run as a user would: damaged sources, folders for files, a full disk
// and an output folder holding someone else's files each end with one line naming the
// file (and line) and a non-zero exit, and never leave a half-made data set behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/pattern/character_pattern_reader.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int exit_code = -1;
    std::string err;
};

constexpr char kCommonSource[] =
    "picture,common000.bmp\nshape,stand,body,64,128,0\n"
    "frame,stand,stand,0x11,0,0,-20 -110 20 0,-24 -124 24 0;-5 -5 5 0,-,-\n"
    "seq,0,2,0,stand:2x8L stand:1x4\n";

// Every character id with a row, one stage and the screen's music.
std::string SelectScreenSource(int last_character = 21) {
    std::string text = "stage,99,Random,0\nmusic,600,0,0,60 62\n";
    for (int id = 0; id <= last_character; ++id) {
        text += "character," + std::to_string(id) + ",C" + std::to_string(id) + ",10\n";
    }
    return text;
}

// The smallest complete data set: every count the builder checks is met.
std::map<std::string, std::string> SmallDataSet() {
    std::string weather = "# index,red,green,blue\n";
    for (int i = 0; i < 22; ++i) weather += std::to_string(i) + ",10,20,30\n";
    const std::string pattern = "texture,effect000.bmp,0\nseq,1,3,2x4,0\n";
    return {
        {"se/tones.csv", "# first,last,base,cents,length,waveform\n0,127,220,10,5,0\n"},
        {"bgm/tunes.csv", "# number,bpm,waveform,loop,notes\n0,600,0,0,60 62\n"},
        {"csv/system/music.csv", "data/bgm/st00.ogg,Title\n"},
        {"csv/system/music_limit.csv", "0,1\n"},
        {"weather/pictures.csv", weather},
        {"effect/effect.csv", pattern},
        {"infoEffect/effect.csv", pattern},
        {"weather/effect/effect.csv", pattern},
        {"battle/combo.csv",
         "picture,combo000.bmp,192,72,30\nnumber,1000,16,120,3\nlabel,0,20,120,40,14,none,HITS\n"},
        {"battle/battleUpper.csv", "picture,u.bmp,192,48,0\ngauge,10,0,0,8,8,FF0000,rect,0,0\n"},
        {"battle/battleUnder.csv", "picture,d.bmp,192,48,0\nblock,60,0,0,8,8,00FF00,round,1\n"},
        {"battle/battleUpperStory.csv", "picture,us.bmp,192,48,0\nnumber,110,0,0,2\n"},
        {"battle/battleUnderStory.csv",
         "picture,ds.bmp,192,48,0\ngauge,20,0,0,8,8,0000FF,round,1,0\n"},
        {"character/common/common.csv", kCommonSource},
        {"menu/kit.csv",
         "layout,menu/w.dat,w.bmp,64,64\ngear,100,0,0,40,A08050\nanchor,1,2,3\n"
         "guide,2,決定：閉じる\n"},
        {"menu/battle_menus.csv",
         "pieces,menu/p.dat\nlabel,100,10,20,40,30,FFFFFF,戻る\npanel,0,0,0,8,8,506080\n"
         "list,menu/l.bmp,40,24,FFFFFF,なし|天候\npicture,menu/m.bmp,meter,20,4,50C070\n"},
        {"menu/title_menus.csv", "pieces,menu/r.dat\nanchor,100,0,0\n"},
        {"menu/deck_edit.csv", "picture,e.bmp,192,48,0\nnumber,130,0,0,1\n"},
        {"menu/player_menus.csv",
         "pieces,menu/q.dat\nlabel,100,10,20,40,30,FFFFFF,戻る\ngrid,menu/"
         "g.bmp,2,16,8,FFFFFF,a|b|c\n"},
        {"background/stages.csv", "# stage,form,y,ground,scenery,style\n0,flat,0,1,2,3,4,5,6,0\n"},
        {"scene/select/select.csv", SelectScreenSource()},
        {"scene/select/layouts.csv", "layout,scene/s.dat,s.bmp,64,64\nanchor,100,0,0\n"},
        {"scene/art.csv",
         "canvas,scene/p.bmp,16,16,1\nfill,0,0,4,4,FF102030\ngradient,0,0,16,8,000000,FFFFFF\n"
         "circle,8,8,3,FFFFFFFF\ngear,0,0,16,A08050\nhills,12,2,1,FF000000\n"
         "text,-1,0,12,FFFFFF,決定\nlayout,scene/p.dat\nsprite,1,p.bmp,0,0\nanchor,2,3,4\n"
         "copy,scene/t.txt\npercharacter,scene/r_%s.txt,scene/t.txt\n"
         "tune,bgm/op,600,0,0,60 62\n"},
        {"scene/t.txt", "end:4\n"},
        {"background/pictures.csv", "data/background/BG02/a%02d.bmp,2,8,8,panel,1,2,3\n"},
    };
}

class DatabuildTool : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [name, text] : SmallDataSet()) dir_.Write("data/" + name, text);
    }

    // steps: the builder's steps to run (VELMORA_DATABUILD_STEPS), empty for the whole set.
    ToolRun Run(const std::string& environment = "", const std::string& steps = "") const {
        if (!steps.empty()) return Run(environment + "VELMORA_DATABUILD_STEPS=" + steps + " ");
        const std::string err_file = dir_.File("stderr.txt");
        const std::string command = environment + ToolCommand("velmora-databuild") + " " +
                                    dir_.File("data") + " " + dir_.File("out") + " 2>" + err_file;
        const int status = std::system(command.c_str());
        ToolRun run;
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const std::vector<uint8_t> err = ReadFileBytes(err_file);
        run.err.assign(err.begin(), err.end());
        return run;
    }

    TempDir dir_;
};

TEST_F(DatabuildTool, BuildsTheSmallSetAndRebuildsOverItsOwnOutput) {
    dir_.Write("data/csv/extra.csv", std::string_view("1\n"));
    dir_.Write("data/scenario/kel/win.txt", std::string_view("Label:common0\n"));
    ToolRun run = Run();
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/se/127.wav")));
    EXPECT_TRUE(fs::exists(dir_.File("out/c/data/bgm/st00.ogg")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/csv/extra.csv")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/scenario/kel/win.txt")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/character/common/common.pat")));
    EXPECT_TRUE(fs::exists(dir_.File("out/b/data/background/BG02/a01.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/character/common/palette000.bmp")));
    // Every fighter folder gets its eight palettes and its stand figure.
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/character/grubbar/palette007.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/scene/select/character/tavren/stand.pat")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/stand/cradda.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/c/data/bgm/select.ogg")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/infoeffect/st00.bmp")));
    // A layout of pieces: one picture per object beside it; a list; a meter.
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/menu/p.dat")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/menu/p_00.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/menu/p_01.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/menu/l.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/menu/m.bmp")));
    // The scenes' art: pictures, layouts, copied and per-character scripts, named tunes.
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/scene/p.bmp")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/scene/p.dat")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/scene/t.txt")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/scene/r_cradda.txt")));
    EXPECT_TRUE(fs::exists(dir_.File("out/c/data/bgm/op.ogg")));
    EXPECT_TRUE(fs::exists(dir_.File("out/c/data/bgm/op.sfl")));

    // A second run replaces its own files and drops the one it no longer makes.
    fs::remove(dir_.File("data/csv/extra.csv"));
    run = Run();
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(fs::exists(dir_.File("out/a/data/csv/extra.csv")));
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/csv/system/music.csv")));
}

// A fighter's description may be split into "NAME-*.csv" parts read after NAME.csv in name
// order: the parts use what the main file defines, and a complaint names the part's own line.
TEST_F(DatabuildTool, AFighterDescriptionSplitIntoPartsBuildsAsOneFile) {
    dir_.Write("data/character/kel/kel.csv", std::string_view(kCommonSource));
    dir_.Write("data/character/kel/kel-b.csv", std::string_view("# moves\nseq,5,5,0,stand:1x4\n"));
    dir_.Write("data/character/kel/kel-a.csv", std::string_view("seq,4,4,0,stand:1x4\n"));
    ToolRun run = Run("", "fighters");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/character/kel/kel.pat")));

    dir_.Write("data/character/kel/kel-b.csv", std::string_view("# moves\nseq,4,4,0,stand:1x4\n"));
    run = Run("", "fighters");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("character/kel/kel-b.csv:2: action 4 twice"), std::string::npos)
        << run.err;
}

// Tavren's own description builds; with one hit left at a value no attack may have (a jab
// that would never stagger) the build stops at that row of its file.
TEST_F(DatabuildTool, ATavrenHitThatWouldNeverStaggerIsRefusedAtItsRow) {
    const fs::path tavren = fs::path(VELMORA_DATA_SOURCES) / "character" / "tavren";
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(tavren)) {
        const std::vector<uint8_t> bytes = ReadFileBytes(entry.path().string());
        const std::string text(bytes.begin(), bytes.end());
        dir_.Write("data/character/tavren/" + entry.path().filename().string(),
                   std::string_view(text));
        if (entry.path().filename() == "tavren.csv") {
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        }
    }
    ToolRun run = Run("", "fighters");
    ASSERT_EQ(run.exit_code, 0) << run.err;

    // The near jab's stagger (the tenth cell of its hit row) set to 0.
    const auto jab = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("hit,hitNear,", 0) == 0;
    });
    ASSERT_NE(jab, lines.end());
    std::vector<std::string> cells;
    std::istringstream row(*jab);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 16u);
    cells[9] = "0";
    std::string damaged;
    for (const std::string& cell : cells) damaged += (damaged.empty() ? "" : ",") + cell;
    *jab = damaged;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    dir_.Write("data/character/tavren/tavren.csv", std::string_view(text));
    fs::remove_all(dir_.File("out"));
    run = Run("", "fighters");
    EXPECT_EQ(run.exit_code, 1);
    const std::string row_number = std::to_string(jab - lines.begin() + 1);
    EXPECT_NE(run.err.find("character/tavren/tavren.csv:" + row_number +
                           ": the stagger 0 is outside 1 to 1000"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(DatabuildTool, RefusesAnOutputFolderHoldingFilesItDidNotMake) {
    dir_.Write("out/notes.txt", std::string_view("mine"));
    const ToolRun run = Run();
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("notes.txt"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(ReadFileBytes(dir_.File("out/notes.txt")).size(), 4u);
    EXPECT_FALSE(fs::exists(dir_.File("out/a")));

    // Also once the builder has used the folder.
    fs::remove(dir_.File("out/notes.txt"));
    ASSERT_EQ(Run("", "tables").exit_code, 0);
    dir_.Write("out/a/data/stray.bmp", std::string_view("x"));
    EXPECT_EQ(Run().exit_code, 1);
    EXPECT_TRUE(fs::exists(dir_.File("out/a/data/stray.bmp")));

    // A name holding a line break is shown as \n: the refusal took two lines.
    fs::remove(dir_.File("out/a/data/stray.bmp"));
    dir_.Write("out/a/two\nlines.txt", std::string_view("x"));
    const ToolRun broken = Run();
    EXPECT_EQ(broken.exit_code, 1);
    EXPECT_EQ(broken.err, "velmora-databuild: " + dir_.File("out") +
                              " holds a/two\\nlines.txt, which velmora-databuild did not make; "
                              "give it a new or empty folder\n");
}

// A run killed mid-write leaves its writer's temporary files; the next run removes those
// beside its own files and its list, and still refuses anyone else's.
TEST_F(DatabuildTool, RemovesTheLeftoversOfAnInterruptedRun) {
    ASSERT_EQ(Run("", "tables").exit_code, 0);
    const std::vector<uint8_t> list = ReadFileBytes(dir_.File("out/.velmora-databuild"));
    std::istringstream lines(std::string(list.begin(), list.end()));
    std::string header, first;
    ASSERT_TRUE(std::getline(lines, header) && std::getline(lines, first));
    const fs::path ours(first);
    const std::string ended = ".999999999.4.0.tmp";  // no process has this id
    const std::string leftovers[] = {
        "out/" + (ours.parent_path() / ("." + ours.filename().string() + ended)).string(),
        "out/..velmora-databuild" + ended};  // the writer puts a dot before the name
    for (const std::string& name : leftovers) dir_.Write(name, std::string_view("half"));

    ToolRun run = Run("", "tables");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(dir_.File(name))) << name;

    // A temporary beside a file the builder did not make is not its own.
    dir_.Write("out/.notes.txt" + ended, std::string_view("mine"));
    run = Run("", "tables");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(".notes.txt"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(dir_.File("out/.notes.txt" + ended)));
}

// The builder removes only what lies in its folder: a list naming a file below a link out of
// the folder (or a file that is now a link) does not lead it out, and the run is refused
// before the build, the file outside kept. A stale name below a link removed the file the
// link led to.
TEST_F(DatabuildTool, AStaleListNeverLeadsARemovalOutOfTheFolder) {
    ASSERT_EQ(Run("", "tables").exit_code, 0);
    const std::vector<uint8_t> built = ReadFileBytes(dir_.File("out/.velmora-databuild"));
    std::string list(built.begin(), built.end());
    list += "link/v.txt\nv.txt\n";
    dir_.Write("out/.velmora-databuild", list);
    dir_.Write("outside/v.txt", std::string_view("not the builder's"));
    const struct {
        const char* link;
        const char* to;
    } links[] = {{"link", "outside"}, {"v.txt", "outside/v.txt"}};
    for (const auto& c : links) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(dir_.File(c.to), dir_.File(std::string("out/") + c.link));
        const ToolRun run = Run("", "tables");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, "velmora-databuild: " + dir_.File("out") + " holds " + c.link +
                               ", which velmora-databuild did not make; give it a new or empty "
                               "folder\n");
        EXPECT_EQ(ReadFileBytes(dir_.File("outside/v.txt")).size(), 17u);
        fs::remove(dir_.File(std::string("out/") + c.link));
    }
}

// A file of the last run that is one of the sources (a hard link) is refused before the build,
// with nothing in OUT_DIR changed: it was refused only when its turn to be written came, after
// the list and the files before it, and a leftover of an interrupted write was removed first.
TEST_F(DatabuildTool, ABuiltFileThatIsASourceIsRefusedBeforeTheBuild) {
    ASSERT_EQ(Run("", "tables").exit_code, 0);
    const std::vector<uint8_t> list = ReadFileBytes(dir_.File("out/.velmora-databuild"));
    std::istringstream lines(std::string(list.begin(), list.end()));
    std::string header, first;
    ASSERT_TRUE(std::getline(lines, header) && std::getline(lines, first));
    const std::string source = dir_.File("data/csv/system/music.csv");
    const std::vector<uint8_t> source_bytes = ReadFileBytes(source);
    fs::remove(dir_.File("out/" + first));
    fs::create_hard_link(source, dir_.File("out/" + first));
    const std::string leftover = "out/..velmora-databuild.999999999.4.0.tmp";
    dir_.Write(leftover, std::string_view("half"));

    const ToolRun run = Run("", "tables");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "velmora-databuild: the built file " + dir_.File("out/" + first) +
                           ": names the same file as the source " + source + "\n");
    EXPECT_EQ(ReadFileBytes(source), source_bytes);
    EXPECT_EQ(ReadFileBytes(dir_.File("out/.velmora-databuild")), list);
    EXPECT_TRUE(fs::exists(dir_.File(leftover)));
}

// A hit row gives its frame the hit data wherever it stands: the frames of a sequence above
// it stagger and stun as much as those of one below it (frames once went out without them,
// and their hits never made a standing opponent reel).
TEST_F(DatabuildTool, AHitRowReachesTheFramesOfSequencesAboveAndBelowIt) {
    dir_.Write("data/character/kel/kel.csv", std::string_view(kCommonSource));
    dir_.Write("data/character/kel/kel-spells.csv",
               std::string_view("shape,star,orb,16,16,90\n"
                                "frame,star,star,0,0x400008,150,-,-,-8 -8 8 8,-\n"
                                "seq,5,5,0,star:2x4L\n"
                                "hit,star,14,4,300,200,900,1,4,100,5,25,0,0,6,13\n"
                                "seq,6,6,0,star:1x4\n"));
    ToolRun run = Run("", "fighters");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<uint8_t> bytes = ReadFileBytes(dir_.File("out/a/data/character/kel/kel.pat"));
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures;
    std::string error;
    ASSERT_TRUE(ReadCharacterPattern(bytes.data(), bytes.size(), "", nullptr,
                                     {&map, &store, &textures}, &error))
        << error;
    for (int id : {5, 6}) {
        SCOPED_TRACE("sequence " + std::to_string(id));
        ASSERT_TRUE(map.count(id));
        ASSERT_FALSE(map.at(id)->frames.empty());
        for (const CharacterFrameData& frame : map.at(id)->frames) {
            EXPECT_EQ(frame.damage, 150);
            EXPECT_EQ(frame.hitStunFrames, 14);
            EXPECT_EQ(frame.staggerValue, 100);
            EXPECT_EQ(frame.hitLevel, 1);
        }
    }
}

// Each damaged source names itself (and the line) in one line on stderr. A case runs only
// the step of the build that reads the source.
TEST_F(DatabuildTool, DamagedSourcesFailWithOneLineNamingFileAndRow) {
    struct Case {
        std::string file;
        std::string text;  // empty: the file becomes a folder
        std::string said;
        bool whole = false;  // also run the whole build, which must stop at the same line
    };
    std::string weather21;
    for (int i = 0; i < 21; ++i) weather21 += std::to_string(i) + ",10,20,30\n";
    const Case cases[] = {
        {"weather/pictures.csv", weather21, "weather/pictures.csv: weather 21 has no picture"},
        {"weather/pictures.csv", weather21 + "20,1,2,3\n", "weather/pictures.csv:22: weather 20"},
        {"bgm/tunes.csv", "# tunes\n0,600,0,0\n", "bgm/tunes.csv:2: 5 cells expected, 4 found"},
        {"bgm/tunes.csv", "0,600,0,5,60 62\n", "bgm/tunes.csv:1: the loop beat is past the end"},
        {"bgm/tunes.csv", "0,6x0,0,0,60\n", "bgm/tunes.csv:1: the tempo \"6x0\" is not a whole"},
        {"bgm/tunes.csv", "1,600,0,0,60\n", "csv/system/music.csv: row 1: tune 0 has no row"},
        {"se/tones.csv", "0,126,220,10,5,0\n", "se/tones.csv: sound 127 is missing"},
        {"se/tones.csv", "0,127,220,10,5,0\n5,5,220,10,5,0\n", "se/tones.csv:2: sound 5 is made"},
        {"effect/effect.csv", "texture,e.bmp,0\n\nseq,1,3,2x4\n", "effect/effect.csv:3: 5 cells"},
        {"effect/effect.csv", "texture,e.bmp,0\nseq,1,3,2y4,0\n",
         "effect/effect.csv:2: the frames"},
        {"infoEffect/effect.csv", "seq,1,3,2x4,0\n", "infoEffect/effect.csv:1: the texture row"},
        {"infoEffect/effect.csv", "texture,e.bmp,0\nseq,1,3,2x4,0,left\n",
         "infoEffect/effect.csv:2: the anchor must be"},
        {"infoEffect/effect.csv", "texture,e.bmp,0\nseq,1,3,2x4,0,centre,line\n",
         "infoEffect/effect.csv:2: the form must be \"cell\" or \"band\""},
        {"background/stages.csv", "0,round,0,1,2,3,4,5,6,0\n",
         "background/stages.csv:1: unknown form \"round\""},
        {"background/stages.csv", "0,flat,0,1,2,3,4,5,6,0\n0,whole,0,1,2,3,4,5,6,0\n",
         "background/stages.csv:2: stage 0 twice"},
        {"background/pictures.csv", "data/background/BG02/a.bmp,1,8,8,star,1,2,3\n",
         "background/pictures.csv:1: unknown shape \"star\""},
        {"background/pictures.csv", "data/background/BG02/a%s.bmp,2,8,8,panel,1,2,3\n",
         "background/pictures.csv:1: a frame number in a path is written %02d or %03d"},
        {"background/pictures.csv", "data/background/BG02/a.bmp,2,8,8,panel,1,2,3\n",
         "background/pictures.csv:1: a set of frames needs a frame number"},
        {"battle/combo.csv", "picture,c.bmp,192,72,30\nsprite,1,0,0,99\n",
         "battle/combo.csv:2: the box 99 is outside"},
        {"battle/combo.csv", "picture,c.bmp,192,72,30\nlabel,2100,0,0,64,12,blue,HIT\n",
         "battle/combo.csv:2: the plate must be RRGGBB or none"},
        {"menu/kit.csv", "gear,100,0,0,40,A08050\n", "menu/kit.csv:1: a layout row must come"},
        {"menu/kit.csv", "layout,menu/w.dat,w.bmp,64,64\ngear,100,0,0,80,A08050\n",
         "menu/kit.csv:2: no room left on the sheet w.bmp"},
        {"menu/kit.csv", "layout,menu/w.dat,w.bmp,64,64\npanel,1,0,0,8,8,red\n",
         "menu/kit.csv:2: bad colour"},
        {"menu/battle_menus.csv", "pieces\n", "menu/battle_menus.csv:1:"},
        {"menu/battle_menus.csv", "list,menu/l.bmp,40,2,FFFFFF,a|b\n",
         "menu/battle_menus.csv:1: the cell height"},
        {"menu/battle_menus.csv", "pieces,menu/p.dat\nlabel,1,0,0,8,8,FFFFFF\n",
         "menu/battle_menus.csv:2:"},
        {"menu/player_menus.csv", "grid,menu/g.bmp,0,16,8,FFFFFF,a\n",
         "menu/player_menus.csv:1: the columns"},
        {"character/common/common.csv", "picture,c.bmp\nshape,s,blob,8,8,0\n",
         "character/common/common.csv:2: unknown form \"blob\""},
        // Only a figure of a paletted picture wears a cloak (its key index of the palette).
        {"character/common/common.csv", "picture,c.bmp\nshape,s,body,8,8,0,255\n",
         "character/common/common.csv:2: only a figure"},
        {"character/common/common.csv", "paletted\npicture,c.bmp\nshape,s,orb,8,8,40,255\n",
         "character/common/common.csv:3: only a figure"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,0,1 2 3,-,-,-\n",
         "character/common/common.csv:3: boxes must be"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0x1z,0,0,-,-,-,-\n",
         "character/common/common.csv:3: flags must be"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,0,-,-,-,-,4\n",
         "character/common/common.csv:3: the picture shift must be"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,0,-,-,-,-\nseq,1,1,0,g:1x1\n",
         "character/common/common.csv:4: unknown frame \"g\""},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,0,-,-,-,-\nseq,1,1,0,f:1x1\n"
         "seq,1,1,0,f:2x2L\n",
         "character/common/common.csv:5: action 1 twice"},
        // Every frame that attacks needs its hit, with values a hit may have.
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0x400000,150,-,-,-4 -4 4 4,-\n"
         "seq,1,1,0,f:1x1\n",
         "character/common/common.csv:3: frame f attacks (attack boxes, attack flags or damage) "
         "but has no hit row"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,150,-,-,-,-\n"
         "hit,f,10,2,200,0,920,0,3\nseq,1,1,0,f:1x1\n",
         "character/common/common.csv:4: 16 cells expected, 9 found"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,150,-,-,-,-\n"
         "hit,f,10,2,200,0,920,0,3,100,5,30,40,0,5,13\nseq,1,1,0,f:1x1\n",
         "character/common/common.csv:4: the ground reaction must be 0 or a common hit reaction"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,150,-,-,-,-\n"
         "hit,f,10,2,200,0,920,0,3,100,5,30,0,50,5,13\nseq,1,1,0,f:1x1\n",
         "character/common/common.csv:4: the air reaction must be 0 or a common air reaction"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,150,-,-,-,-\n"
         "hit,f,10,2,200,0,920,0,3,100,5,30,0,0,0,13\nseq,1,1,0,f:1x1\n",
         "character/common/common.csv:4: the hit effect must be a hit burst 1-8"},
        {"character/common/common.csv",
         "picture,c.bmp\nshape,s,orb,8,8,0\nframe,f,s,0,0,150,-,-,-,-\n"
         "hit,f,10,2,200,0,920,0,3,100,0,30,0,0,5,13\nseq,1,1,0,f:1x1\n",
         "character/common/common.csv:4: the limit 0 is outside 1 to 100"},
        {"scene/select/select.csv", SelectScreenSource(20),
         "scene/select/select.csv: character 21 has no row"},
        {"scene/select/select.csv", SelectScreenSource() + "character,3,Again,0\n",
         "scene/select/select.csv:25: a character twice"},
        {"scene/select/select.csv", "stage,99,Random\n", "scene/select/select.csv:1: 4 cells"},
        {"scene/art.csv", "fill,0,0,1,1,FF000000\n", "scene/art.csv:1: a canvas row must come"},
        {"scene/art.csv", "canvas,scene/a.bmp,8,8,1\nfill,0,0,1,1,123456\n",
         "scene/art.csv:2: colours are eight hex digits"},
        {"scene/art.csv", "layout,scene/a.dat\nsprite,1,nope.bmp,0,0\n",
         "scene/art.csv:2: picture \"nope.bmp\" is not made"},
        {"scene/art.csv", "percharacter,scene/r.txt,scene/t.txt\n",
         "scene/art.csv:1: the pattern needs %s"},
        {"scene/art.csv", "canvas,scene/a.bmp,8,8,1\nspiral,1,2\n",
         "scene/art.csv:2: unknown row kind \"spiral\"", true},
        {"se/tones.csv", "", "se/tones.csv: a folder where a file should be"},
        {"bgm/tunes.csv", "", "bgm/tunes.csv: a folder where a file should be"},
    };
    // The step of the build that reads each source.
    const std::map<std::string, std::string> step_of = {
        {"se/tones.csv", "sounds"},
        {"bgm/tunes.csv", "tunes"},
        {"effect/effect.csv", "patterns"},
        {"infoEffect/effect.csv", "patterns"},
        {"character/common/common.csv", "common"},
        {"weather/pictures.csv", "weather"},
        {"background/stages.csv", "stages"},
        {"background/pictures.csv", "stages"},
        {"battle/combo.csv", "layouts"},
        {"menu/kit.csv", "layouts"},
        {"menu/battle_menus.csv", "layouts"},
        {"menu/title_menus.csv", "layouts"},
        {"menu/player_menus.csv", "layouts"},
        {"menu/deck_edit.csv", "layouts"},
        {"scene/select/select.csv", "select"},
        {"scene/art.csv", "art"},
    };
    const std::map<std::string, std::string> good = SmallDataSet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.said);
        const std::string path = dir_.File("data/" + c.file);
        fs::remove(path);
        if (c.text.empty()) {
            fs::create_directory(path);
        } else {
            dir_.Write("data/" + c.file, c.text);
        }
        std::vector<std::string> steps = {step_of.at(c.file)};
        if (c.whole) steps.push_back("");
        for (const std::string& step : steps) {
            const ToolRun run = Run("", step);
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_FALSE(fs::exists(dir_.File("out"))) << "nothing is written from a bad source";
        }
        fs::remove_all(path);
        dir_.Write("data/" + c.file, good.at(c.file));
    }
}

// A step name the builder does not know is refused before anything is made.
TEST_F(DatabuildTool, RefusesAnUnknownStep) {
    const ToolRun run = Run("", "tables,pictures");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("unknown step \"pictures\""), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_.File("out")));
}

// A full disk used to give exit 0 and an empty "music.csv": now it fails, says why, and
// the files of the last good run stay as they were.
TEST_F(DatabuildTool, AFullDiskFailsAndKeepsTheLastGoodFiles) {
    ASSERT_EQ(Run().exit_code, 0);
    const std::string music = dir_.File("out/a/data/csv/system/music.csv");
    const std::vector<uint8_t> good = ReadFileBytes(music);
    ASSERT_FALSE(good.empty());
    dir_.Write("data/csv/system/music.csv", std::string_view("data/bgm/st00.ogg,Renamed\n"));

    // The failing runs make only the tables, where music.csv is.
    for (const char* fault : {"write:28", "close:28", "sync:5"}) {
        SCOPED_TRACE(fault);
        const ToolRun run = Run(std::string("VELMORA_WRITE_FAULT=") + fault + " ", "tables");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("cannot"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(ReadFileBytes(music), good);
        // The half-made run leaves a folder the next run still takes as its own.
    }
    ASSERT_EQ(Run().exit_code, 0);
    EXPECT_NE(ReadFileBytes(music), good);
}

// The determinism check fails on one changed byte of the builder's files or of the archive it
// packs again, and on a file only one build made. A stand-in builder copies the folder it is
// given, so the check runs on a few small files.
TEST(DatabuildDeterminismCheck, FailsOnOneChangedByte) {
    TempDir dir;
    dir.Write("data/a/data/one.txt", std::string_view("first"));
    dir.Write("data/b/data/two.txt", std::string_view("second"));
    dir.Write("data/c/data/bgm/st00.ogg", std::string_view("a tune"));
    dir.Write("copy.sh", std::string_view("#!/bin/sh\nmkdir -p \"$2\" && cp -R \"$1\"/. \"$2\"\n"));
    fs::permissions(dir.File("copy.sh"), fs::perms::owner_all);
    fs::create_directories(dir.File("built"));
    fs::copy(dir.File("data"), dir.File("built/data-built"), fs::copy_options::recursive);
    for (const char* archive : {"a", "b"})
        dir.Write(std::string("built/zk482") + archive + ".dat", "x");
    const std::string archive_c = dir.File("built/zk482c.dat");
    ASSERT_EQ(
        std::system((ToolCommand("velmora-pack") + " pack " + dir.File("data/c") + " " + archive_c)
                        .c_str()),
        0);
    const auto check = [&dir]() {
        const std::string command =
            "cmake -DDATABUILD=" + dir.File("copy.sh") +
            " -DPACK=./velmora-pack -DDATA=" + dir.File("data") + " -DWORK=" + dir.File("work") +
            " -DBUILT=" + dir.File("built") + " -P " VELMORA_DATABUILD_CHECK " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(check(), 0);

    // Each damage is undone before the next.
    dir.Write("built/data-built/b/data/two.txt", std::string_view("secomd"));
    EXPECT_NE(check(), 0) << "a changed byte of a built file";
    dir.Write("built/data-built/b/data/two.txt", std::string_view("second"));
    dir.Write("built/data-built/b/data/three.txt", std::string_view(""));
    EXPECT_NE(check(), 0) << "a file only one build made";
    fs::remove(dir.File("built/data-built/b/data/three.txt"));
    std::vector<uint8_t> packed = ReadFileBytes(archive_c);
    packed[packed.size() / 2] ^= 1;
    dir.Write("built/zk482c.dat", packed);
    EXPECT_NE(check(), 0) << "a changed byte of the archive";
    packed[packed.size() / 2] ^= 1;
    dir.Write("built/zk482c.dat", packed);
    EXPECT_EQ(check(), 0);
}

}  // namespace
