#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tools/gated_outputs/gated_output_fixtures.h"
#include "tools/gated_outputs/gated_output_rows.h"
#include "tools/tool_process.h"

namespace fs = std::filesystem;

namespace {

std::vector<GatedOutputRow> EveryToolsRows() {
    std::vector<GatedOutputRow> rows;
    for (auto rowsOf : {PlayGatedOutputRows, RenderGatedOutputRows, PatGatedOutputRows,
                        SimGatedOutputRows, SmokeGatedOutputRows, PackGatedOutputRows,
                        FilesGatedOutputRows, DatabuildGatedOutputRows}) {
        for (GatedOutputRow& row : rowsOf()) rows.push_back(std::move(row));
    }
    return rows;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Quoted(const std::string& text) {
    return "'" + Replaced(text, "'", "'\\''") + "'";
}

// What the target of one case is, and whether the run may write it.
enum class Target {
    kInput,
    kSymbolicLink,
    kHardLink,
    kPipe,
    kDevice,
    kLongName,
    kLinkedFolder,
    kLinkElsewhere,  // a symbolic link to a file no run reads: written through, the link kept
    kProcessFiles,   // /proc/self/fd/2 (the run's standard error, a file), or /proc/self/fd for
                     // a folder: no place to write, refused as a bad name
    kStickyOthers,   // another user's file in a sticky folder, the run made as a third user
};

// The user the sticky-folder cases run as: one that owns nothing the table made.
constexpr const char* kOtherUser = "65534";
// The file a kLinkElsewhere case's link names, and what it holds before the run.
constexpr const char* kElsewhere = "elsewhere/old.out";
constexpr const char* kElsewhereText = "old\n";
// The file of another owner in a kStickyOthers case's folder, and what it holds.
constexpr const char* kStickyText = "another owner's\n";

// How a case spells one of the program's own files: by its own name, through a symbolic link
// or a hard link at the output, or below a symbolic link to its folder.
constexpr Target kOwnFileSpellings[] = {Target::kInput, Target::kSymbolicLink, Target::kHardLink,
                                        Target::kLinkedFolder};

struct GateCase {
    const GatedOutputRow* row;
    std::string what;  // for the trace: "--hashes -> hard link to quit.txt"
    Target target;
    std::string scratch;
    std::string output;  // as {OUT} is replaced
    std::string command;
    std::string prefix;
    std::string longName;  // the name a long-name case may write
    // The program folder the case's tool is started from, when not the table's: a run that may
    // go through plays the game, whose saves write the player's files of its folder.
    std::string program;
};

// The bytes of every input of a row, and of the folder's own files, before a run.
std::map<std::string, std::vector<uint8_t>> Snapshot(const std::vector<std::string>& paths) {
    std::map<std::string, std::vector<uint8_t>> bytes;
    for (const std::string& path : paths) bytes[path] = ReadFileBytes(path);
    return bytes;
}

// The names below a folder, links not followed.
std::set<std::string> NamesBelow(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.insert(fs::relative(it->path(), folder).string());
    return names;
}

class GatedOutputsTable {
  public:
    GatedOutputsTable(const TempDir& root, const std::string& program)
        : root_(root), program_(program) {}

    // Every case of a row: its output pointed at each input directly, through a link of each
    // kind, at a pipe and a device; a file output at names of 240 to 255 bytes too.
    void AddCases(const GatedOutputRow& row) {
        for (const std::string& named : row.inputs) {
            const std::string input = Replaced(named, "{PROGRAM}", program_);
            if (row.madeName.empty()) {
                Add(row, Target::kInput, "the input " + named, named, "");
            } else if (row.command.find(named) != std::string::npos) {
                // The input lies in the folder under the name the run writes there.
                Add(row, Target::kInput, "the input " + named + " in the folder", "out", named);
            }
            Add(row, Target::kSymbolicLink, "a symbolic link to " + named, input, "");
            Add(row, Target::kHardLink, "a hard link to " + named, input, "");
        }
        Add(row, Target::kPipe, "a pipe", "", "");
        Add(row, Target::kLinkElsewhere, "a symbolic link to a file elsewhere", kElsewhere, "");
        Add(row, Target::kProcessFiles, "a process's descriptors", "", "");
        if (row.madeName.empty()) {
            Add(row, Target::kDevice, "a device", "/dev/null", "");
            for (size_t length : {240u, 247u, 255u}) {
                Add(row, Target::kLongName, "a name of " + std::to_string(length) + " bytes",
                    std::string(length, 'n'), "");
            }
        }
    }

    // The row's output pointed at each of the program's own files and at its own program, each
    // spelt one of the ways in turn (the next row starts one further on), so that every tool
    // meets every file and every spelling without a run for each of the three together. An
    // output made in a folder is pointed at one by a link in the folder, or, where the name
    // it writes is the file's own, by the folder itself.
    void AddOwnFileCases(const GatedOutputRow& row, size_t rowIndex) {
        std::vector<std::string> own(std::begin(kOwnProgramFiles), std::end(kOwnProgramFiles));
        own.push_back(row.tool);
        for (size_t k = 0; k < own.size(); ++k) {
            const std::string& name = own[k];
            if (std::count(row.ownFilesWritten.begin(), row.ownFilesWritten.end(), name)) continue;
            Target spelling = kOwnFileSpellings[(rowIndex + k) % std::size(kOwnFileSpellings)];
            const bool byFolder = fs::path(name).filename().string() == row.madeName;
            if (!row.madeName.empty() && !byFolder &&
                (spelling == Target::kInput || spelling == Target::kLinkedFolder)) {
                spelling = spelling == Target::kInput ? Target::kSymbolicLink : Target::kHardLink;
            }
            const std::string path = program_ + "/" + name;
            const std::string what = "the program's own " + name;
            switch (spelling) {
                case Target::kInput:
                    Add(row, spelling, what,
                        row.madeName.empty() ? path : fs::path(path).parent_path().string(), "",
                        true);
                    break;
                case Target::kLinkedFolder:
                    Add(row, spelling, what + " through a linked folder",
                        fs::path(path).parent_path().string(),
                        row.madeName.empty() ? fs::path(name).filename().string() : "");
                    break;
                default:
                    Add(row, spelling,
                        std::string(spelling == Target::kHardLink ? "a hard link"
                                                                  : "a symbolic link") +
                            " to " + what,
                        path, "");
                    break;
            }
        }
    }

    // A row's case in a sticky folder: {OUT} (or, for a folder's output, the file the run
    // writes in it) is a file of the table's user that anyone may write, in a folder of mode
    // 1777, and the run is made as another user, whom the folder keeps from replacing it.
    void AddStickyCase(const GatedOutputRow& row) {
        Add(row, Target::kStickyOthers, "another user's file in a sticky folder", "", "");
    }

    const std::vector<GateCase>& Cases() const { return cases_; }

  private:
    // `pointed` is what the target names; `movedInput` the input moved into the folder, or for
    // a linked folder the name below it. An `own` case names the program's file (or, for a
    // folder's output, its folder) as it is.
    void Add(const GatedOutputRow& row, Target target, const std::string& what,
             const std::string& pointed, const std::string& movedInput, bool own = false) {
        GateCase c;
        c.row = &row;
        c.what = row.tool + " " + row.prefix + " " + row.command + ": {OUT} -> " + what;
        c.target = target;
        c.scratch = root_.File("case-" + std::to_string(cases_.size()));
        fs::create_directories(c.scratch);
        WriteGatedOutputFixtures(c.scratch);
        const bool inFolder = !row.madeName.empty();
        std::string place = "target";  // where a link or pipe is made, from the scratch folder
        const std::string folderOut = target == Target::kStickyOthers ? "sticky" : "out";
        if (own) {
            c.output = pointed;
        } else if (target == Target::kLinkedFolder) {
            place = "linked";
            c.output = movedInput.empty() ? place : place + "/" + movedInput;
        } else if (target == Target::kProcessFiles) {
            c.output = inFolder ? "/proc/self/fd" : "/proc/self/fd/2";
        } else if (target == Target::kStickyOthers && !inFolder) {
            place = "sticky/target";
            c.output = place;
        } else if (inFolder) {
            place = folderOut + "/" + row.madeName;
            fs::create_directories(fs::path(c.scratch + "/" + place).parent_path());
            c.output = folderOut;
        } else if (target == Target::kInput || target == Target::kDevice ||
                   target == Target::kLongName) {
            c.output = pointed;
        } else {
            c.output = place;
        }
        if (!row.writtenName.empty()) {
            std::ofstream(c.scratch + "/" + row.writtenName, std::ios::binary)
                << Replaced(Replaced(row.writtenText, "{OUT}", c.output), "{PROGRAM}", program_);
        }
        std::string command = row.command;
        switch (target) {
            case Target::kInput:
                if (inFolder && !own) {
                    fs::copy_file(c.scratch + "/" + movedInput, c.scratch + "/" + place);
                    command = Replaced(command, movedInput, place);
                }
                break;
            case Target::kLinkedFolder:
            case Target::kSymbolicLink:
                fs::create_symlink(fs::absolute(fs::path(c.scratch) / pointed),
                                   c.scratch + "/" + place);
                break;
            case Target::kHardLink:
                fs::create_hard_link(fs::path(c.scratch) / pointed, c.scratch + "/" + place);
                break;
            case Target::kPipe:
                mkfifo((c.scratch + "/" + place).c_str(), 0644);
                break;
            case Target::kDevice:
                break;
            case Target::kLongName:
                c.longName = pointed;
                break;
            case Target::kLinkElsewhere:
                c.program = c.scratch + "/program";
                MakeOwnProgramFolder(c.program, fs::current_path().string());
                WriteTextFile(c.scratch + "/" + pointed, kElsewhereText);
                fs::create_symlink(fs::absolute(fs::path(c.scratch) / pointed),
                                   c.scratch + "/" + place);
                break;
            case Target::kProcessFiles:
                break;
            case Target::kStickyOthers:
                MakeSticky(c.scratch, place);
                break;
        }
        c.command = Replaced(Replaced(command, "{OUT}", Quoted(c.output)), "{PROGRAM}", program_);
        c.prefix = Replaced(Replaced(row.prefix, "{OUT}", Quoted(c.output)), "{PROGRAM}", program_);
        if (target == Target::kStickyOthers) {
            c.prefix += " setpriv --reuid=" + std::string(kOtherUser) + " --regid=" + kOtherUser +
                        " --clear-groups";
        }
        cases_.push_back(std::move(c));
    }

    // The file `place` below the scratch folder, of the table's user and mode 666, in folders
    // of mode 1777 from the first below the scratch folder; everything above them searchable.
    static void MakeSticky(const std::string& scratch, const std::string& place) {
        const fs::path file = fs::path(scratch) / place;
        fs::create_directories(file.parent_path());
        WriteTextFile(file.string(), kStickyText);
        fs::permissions(file, fs::perms(0666));
        for (fs::path folder = file.parent_path(); folder != fs::path(scratch);
             folder = folder.parent_path()) {
            fs::permissions(folder, fs::perms(01777));
        }
        for (fs::path folder = scratch; folder != folder.root_path();
             folder = folder.parent_path()) {
            if (folder == fs::temp_directory_path()) break;
            fs::permissions(folder, fs::perms::others_exec | fs::perms::others_read,
                            fs::perm_options::add);
        }
    }

    const TempDir& root_;
    std::string program_;
    std::vector<GateCase> cases_;
};

// What a program's replacement or rewriting changes, without reading its megabytes.
std::map<std::string, std::vector<long long>> ProgramStamps(const std::string& folder) {
    std::map<std::string, std::vector<long long>> stamps;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        struct stat status {};
        const std::string name = entry.path().filename().string();
        if (name.rfind("velmora", 0) != 0 || ::stat(entry.path().c_str(), &status) != 0) continue;
        stamps[name] = {static_cast<long long>(status.st_ino), status.st_size,
                        status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }
    return stamps;
}

ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Runs every case side by side from the program folder and checks each: refused in one line
// before any work (nothing on standard output, or only the line of the refused work for a tool
// that goes on), or, where the case allows, written whole; every input and every file of the
// program keeps its bytes. A run that blocked on a pipe is ended after two minutes and fails
// its case.
void RunAndCheckCases(const std::vector<GatedOutputRow>& rows, const std::vector<GateCase>& cases,
                      const std::string& program) {
    // Each of the program's files once, however many rows read it: reading an archive costs
    // seconds sanitized.
    std::set<std::string> watchedOnce;
    for (const char* own : kOwnProgramFiles) watchedOnce.insert(program + "/" + own);
    for (const GatedOutputRow& row : rows) {
        for (const std::string& input : row.inputs) {
            if (input.rfind("{PROGRAM}", 0) == 0)
                watchedOnce.insert(Replaced(input, "{PROGRAM}", program));
        }
    }
    const std::vector<std::string> watched(watchedOnce.begin(), watchedOnce.end());
    const auto programBytes = Snapshot(watched);
    const auto programStamps = ProgramStamps(program);
    std::vector<ToolInvocation> runs;
    std::vector<std::string> folders;
    std::vector<std::map<std::string, std::vector<uint8_t>>> before;
    std::vector<std::set<std::string>> namesBefore;
    for (const GateCase& c : cases) {
        std::vector<std::string> own;
        for (const std::string& input : c.row->inputs) {
            if (input.rfind("{PROGRAM}", 0) != 0) own.push_back(c.scratch + "/" + input);
        }
        before.push_back(Snapshot(own));
        namesBefore.push_back(NamesBelow(c.scratch));
        runs.push_back({c.program.empty() ? c.row->tool : c.program + "/" + c.row->tool,
                        c.command + " 2>" + Quoted(c.scratch + ".err"),
                        c.prefix + " timeout -k 5 120"});
        folders.push_back(c.scratch);
    }

    std::vector<ToolOutput> outputs;
    {
        // The tools started are those of the program's folder.
        const ScopedCurrentDir programFolder(program);
        outputs = RunToolsSideBySide(runs, "", folders);
    }

    for (size_t k = 0; k < cases.size(); ++k) {
        const GateCase& c = cases[k];
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> errBytes = ReadFileBytes(c.scratch + ".err");
        const std::string err(errBytes.begin(), errBytes.end());
        const bool refused = outputs[k].status == 1 || outputs[k].status == 2;
        const std::string linkPlace = c.row->madeName.empty() ? "target" : "out/" + c.row->madeName;
        if (c.target == Target::kLongName && outputs[k].status == 0) {
            // Written whole: the file is there and no temporary file is left beside it.
            EXPECT_TRUE(fs::exists(c.scratch + "/" + c.longName)) << err;
            std::set<std::string> names = NamesBelow(c.scratch);
            names.erase(c.longName);
            for (const std::string& name : names) {
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            }
        } else if (c.target == Target::kLinkElsewhere && outputs[k].status == 0) {
            // Written through: the link is kept, naming the file it named, which was written,
            // and no temporary file is left beside either.
            const std::string link = c.scratch + "/" + linkPlace;
            EXPECT_TRUE(fs::is_symlink(link));
            std::error_code noLink;
            EXPECT_EQ(fs::read_symlink(link, noLink),
                      fs::absolute(fs::path(c.scratch) / kElsewhere));
            const std::vector<uint8_t> written = ReadFileBytes(c.scratch + "/" + kElsewhere);
            EXPECT_NE(std::string(written.begin(), written.end()), kElsewhereText);
            for (const std::string& name : NamesBelow(c.scratch)) {
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            }
        } else {
            EXPECT_TRUE(refused) << "exit " << outputs[k].status << ": " << err;
            EXPECT_EQ(err.rfind(c.row->tool + ": ", 0), 0u) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_TRUE(std::regex_match(outputs[k].output, std::regex(c.row->refusedOutput)))
                << outputs[k].output;
            EXPECT_EQ(NamesBelow(c.scratch), namesBefore[k]);
            // Refused by the check, not failed after the work: a name that leads nowhere to
            // write is a bad name (for a tool that goes on, its line of the refused run says
            // so), and a sticky folder's file is refused before the system refuses the rename.
            if (c.target == Target::kProcessFiles) {
                if (c.row->refusedOutput.empty()) {
                    EXPECT_EQ(outputs[k].status, 2) << err;
                } else {
                    EXPECT_NE(outputs[k].output.find(" exit 2\n"), std::string::npos) << err;
                }
            }
            if (c.target == Target::kStickyOthers) {
                EXPECT_EQ(err.find(std::strerror(EPERM)), std::string::npos) << err;
            }
        }
        EXPECT_EQ(Snapshot([&] {
                      std::vector<std::string> paths;
                      for (const auto& [path, bytes] : before[k]) paths.push_back(path);
                      return paths;
                  }()),
                  before[k]);
        if (c.target == Target::kPipe) {
            EXPECT_EQ(fs::symlink_status(c.scratch + "/" + linkPlace).type(), fs::file_type::fifo);
        }
        if (c.target == Target::kStickyOthers) {
            const std::string file =
                c.row->madeName.empty() ? "sticky/target" : "sticky/" + c.row->madeName;
            const std::vector<uint8_t> kept = ReadFileBytes(c.scratch + "/" + file);
            EXPECT_EQ(std::string(kept.begin(), kept.end()), kStickyText);
        }
    }
    EXPECT_EQ(Snapshot(watched), programBytes);
    EXPECT_EQ(ProgramStamps(program), programStamps);
}

// The table of every tool's rows, run from a program folder of the table's own.
struct TableRun {
    std::vector<GatedOutputRow> rows = EveryToolsRows();
    TempDir root;
    std::string program = root.File("program");
    GatedOutputsTable table{root, program};

    TableRun() { MakeOwnProgramFolder(program, fs::current_path().string()); }
    void RunAndCheck() { RunAndCheckCases(rows, table.Cases(), program); }
};

// Every output of every tool, pointed at what the run reads (directly, through a symbolic or a
// hard link, for a folder's output the input lying there under the name the run writes), at a
// pipe, at a device, at a process's descriptors (/proc/self/fd/2, /proc/self/fd) and at names
// too long to write beside a temporary file: each is refused in one line before any work or,
// for a long name, written whole. Pointed at a symbolic link to a file no run reads, each is
// written through (the link kept, the file it names written, no temporary file left) or
// refused in one line.
TEST(GatedOutputs, EveryOutputIsRefusedBeforeTheWorkOrWrittenWholeAndNoInputChanges) {
    TableRun run;
    for (const GatedOutputRow& row : run.rows) run.table.AddCases(row);
    run.RunAndCheck();
}

// Every output of every tool, pointed at each of the program's own files (an archive and a
// stand-in, configex482.ini, the tool's own program, the player's settings, progress, a profile
// and a replay), each spelt one of four ways: every one refused before the work, none written.
// A test of its own, so that the tools' shares run the two halves side by side.
TEST(GatedOutputs, EveryOutputOverOneOfTheProgramsOwnFilesIsRefusedBeforeTheWork) {
    TableRun run;
    for (size_t k = 0; k < run.rows.size(); ++k) run.table.AddOwnFileCases(run.rows[k], k);
    run.RunAndCheck();
}

// Every output of every tool at a file of another owner that anyone may write, in a sticky
// folder (mode 1777, as /tmp), the run made as a third user: the rename over it would fail
// after the work, so each is refused in one line before it, and the file keeps its bytes.
// Only a privileged test can make a run as another user.
TEST(GatedOutputs, InAStickyFolderAnotherOwnersFileIsRefusedBeforeTheWork) {
    if (geteuid() != 0) GTEST_SKIP() << "a run as another user needs a privileged test";
    if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no setpriv";
    TableRun run;
    for (const GatedOutputRow& row : run.rows) run.table.AddStickyCase(row);
    run.RunAndCheck();
}

// Where writing one of the program's own files is the command's job (velmora-files writing the
// player's file of its kind, velmora-pack packing the game's archives as the build does), the
// file is written: exit 0, nothing on standard error, a new file in its place (the writer's,
// renamed over it). Each run has a program folder of its own, as each writes what another
// reads.
TEST(GatedOutputs, ACommandWhoseJobIsToWriteAProgramsOwnFileWritesIt) {
    const TempDir root;
    std::vector<ToolInvocation> runs;
    std::vector<std::string> folders;
    std::vector<std::string> targets;
    std::vector<ino_t> before;
    for (const GatedOutputRow& row : EveryToolsRows()) {
        for (const std::string& own : row.ownFilesWritten) {
            const std::string name = "case-" + std::to_string(runs.size());
            const std::string scratch = root.File(name);
            const std::string program = scratch + "/program";
            MakeOwnProgramFolder(program, fs::current_path().string());
            WriteGatedOutputFixtures(scratch);
            targets.push_back(program + "/" + own);
            before.push_back(InodeOf(targets.back()));
            runs.push_back({name + "/program/" + row.tool,
                            Replaced(Replaced(row.command, "{OUT}", Quoted(targets.back())),
                                     "{PROGRAM}", program) +
                                " 2>&1"});
            folders.push_back(scratch);
        }
    }
    ASSERT_FALSE(runs.empty());
    std::vector<ToolOutput> outputs;
    {
        // The tools started are those of each case's program folder.
        const ScopedCurrentDir cases(root.Path());
        outputs = RunToolsSideBySide(runs, "", folders);
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        SCOPED_TRACE(runs[k].name + " " + runs[k].args);
        EXPECT_EQ(outputs[k].status, 0) << outputs[k].output;
        EXPECT_EQ(outputs[k].output, "");
        EXPECT_NE(InodeOf(targets[k]), before[k]);
    }
}

// A run that mounts the archives of another data folder than the program's keeps its outputs
// off that folder's own files too: its settings, the player's files there, its archives.
TEST(GatedOutputs, AnOutputOverTheOwnFilesOfTheDataFolderARunMountsIsRefused) {
    const TempDir root;
    MakeOwnProgramFolder(root.File("program"), fs::current_path().string());
    MakeOwnProgramFolder(root.File("data"), fs::current_path().string());
    const std::vector<ToolInvocation> runs = {
        {"program/velmora-sim", "--data data --frames 2 --png 1 data/score482.dat"},
        {"program/velmora-sim", "--data data --frames 2 --record data/replay/vs/0001.rep"},
        {"program/velmora-smoke", "data --frames 2 --png data/configex482.ini"},
        {"program/velmora-smoke", "data --frames 2 --png data/zk482b.dat"},
    };
    std::vector<std::string> watched;
    for (const char* own : kOwnProgramFiles) watched.push_back(root.File("data/") + own);
    watched.push_back(root.File("data/zk482b.dat"));
    const auto bytes = Snapshot(watched);
    std::vector<ToolOutput> outputs;
    {
        const ScopedCurrentDir here(root.Path());
        outputs = RunToolsSideBySide(runs, " 2>&1", std::vector<std::string>(runs.size(), "."));
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        SCOPED_TRACE(runs[k].name + " " + runs[k].args);
        EXPECT_EQ(outputs[k].status, 2) << outputs[k].output;
        EXPECT_NE(outputs[k].output.find("names the same file as"), std::string::npos);
        EXPECT_EQ(std::count(outputs[k].output.begin(), outputs[k].output.end(), '\n'), 1);
    }
    EXPECT_EQ(Snapshot(watched), bytes);
}

}  // namespace
