// velmora-sim: runs a battle headless (no window, no sound device) on the built archives and
// prints per-frame state hashes, for the determinism checks and the replay tools.
//   velmora-sim [--data DIR] [--p1 ID] [--p2 ID] [--seed N] [--frames N] [--stage N]
//               [--cpu LEVEL] [--script FILE] [--hand IDS] [--every] [--actions]
//               [--record FILE | --replay FILE] [--png FRAME OUT.png]
//               [--story-hand IDS --difficulty D]
// ID is a character id 0-21 or "test" (the test fighter, the default for both). --cpu LEVEL
// (0-3) lets the CPU drive both sides (without --frames the run goes on until the match ends,
// for at most 360000 frames); otherwise the script drives them: lines
// "FRAME SIDE WORD" (decimal frame from 0, side 1 or 2, the input word in hex), a side keeping
// its last word until its next line. DIR defaults to the folder of the program; N frames
// default to 600. With --every it prints "frame N hash H" after each frame (H: 16 lowercase
// hex digits); with --actions it prints, before the last line, "side S actions ID ID ..." for
// each side: the sorted ids of the actions the side was in at the end of any frame. It always
// ends with "final frame N hash H", N the last frame run. A versus match ends where it reaches
// its win quote: that frame is not run in a replay, so it is not printed. A value an option
// cannot take (a stage the stage table does not hold), a card its fighters' tables do not
// hold, an unknown option, a missing value, a path that names nothing or options that cannot
// go together: one line naming them and why, exit 2 (--help alone: the usage on standard
// output, exit 0); a file that exists but cannot be used (a folder where a file goes, an
// output that cannot be written, a bad script or replay) or a character without a fighter
// module: one line and exit 1. Every path is checked before the battle starts.
// --record FILE writes the ".rep" of the run after it; not with --cpu, as a replay keeps only
// the words of players at the keys, nor with --hand, as it keeps the players' decks and not a
// hand dealt over and over (each refused with one line and exit 2). --replay FILE plays a
// one-match ".rep" instead, as the game plays it back (its fighters, decks, stage, music, seed,
// difficulty and input words; the options that set those, and --hand, are ignored), until its
// words run out, or for N frames when --frames is given, printing the same lines; a story's
// replay is refused (its scenes play only in the game). --hand IDS (card ids 0-299 separated by
// commas, each in either fighter's card table or the common one) keeps both fighters' hands
// full of those cards, dealt in order over and over, each costing one card, to try cards in a
// run; without it the fighters hold no cards.
// --png FRAME OUT.png draws the battle as the game shows it (stage, fighters and HUD) offscreen
// after frame FRAME's update and writes the 640x480 picture; the run then ends there unless
// --frames asks for more. Every run has the stage's backgrounds and the weather cycle; the
// picture changes no state, so the hashes are those of the run without it. A battle that
// ends before FRAME is an error (exit 1).
// --story-hand IDS (pattern card ids of side 2's story card table, separated by commas) fights
// one story stage under the story battle manager: side 2 is the story opponent holding those cards,
// front card first, their health and time from its story card table, at difficulty D (0-3, default
// 0); side 1 plays as the script or --cpu say (--cpu then must name D too, or one line says so).
// Without --frames the stage runs to its end, as a CPU match does. It takes neither --hand nor
// --record or --replay.
// velmora-sim --fighters prints one line "ID FOLDER RUNS" per built fighter module (RUNS: its
// run list in scripts/sim_scripts/, or "-") and ends; the cross-check reads it.
// velmora-sim --runs FILE plays the runs listed in FILE in one process (tools/sim/run_list.h).
// Both take no other argument.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "engine/io/diagnostics_name.h"
#include "fighters/fighter_descriptor.h"
#include "platform/file_system.h"
#include "tools/sim/checked_runs.h"
#include "tools/sim/run_list.h"
#include "tools/sim/sim_arguments.h"

namespace {

int ListFighters() {
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        const char* runs = descriptor->simRuns;
        std::printf("%u %s %s\n", static_cast<unsigned>(descriptor->characterId),
                    descriptor->folder, runs ? runs : "-");
    }
    return 0;
}

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

int RunSim(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") return PrintSimUsage();
    if (args.size() == 1 && args[0] == "--fighters") return ListFighters();
    if (args.size() == 2 && args[0] == "--runs") {
        if (const int refused = CheckInputFile("velmora-sim", "--runs", args[1])) return refused;
        return RunListedSimulations(args[1], ProgramFolder());
    }
    return PlayCheckedSimRun(CheckSimRuns({args}, ProgramFolder()).front());
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-sim");
    return FinishStandardOutput("velmora-sim", RunSim(argc, argv));
}
