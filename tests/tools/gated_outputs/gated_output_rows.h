#pragma once

#include <string>
#include <vector>

// One output a tool's run writes, as the table of gated outputs points it at what the run must
// not write over. Each case runs from a scratch folder of its own holding the fixtures below;
// `command` holds {OUT} where the output's path goes (in `prefix` too, for an output named in
// the environment).
//   quit.txt        a play script that quits at once, "0 quit"
//   notes.txt       a short text file that is no file of the game's
//   picture.bmp     an 8 by 4 picture of 24 bits
//   layout.dat      a layout showing picture.bmp
//   effect.pat      an effect pattern file: sequence 1, one frame cut from picture.bmp
//   fighter.pat     a fighter pattern file: action 1, one frame cut from picture.bmp
//   timeline.txt    a timeline script of one rectangle
//   scenario.txt    a scenario script of one page
//   sim_script.txt  a velmora-sim script of a few input words
//   sim.rep         a replay of a versus match of fighters 0 and 1, 200 frames of standing
//   packme/a.txt    the one file of a folder to pack
//   arch.dat        an archive of two entries that come back as a.txt and arch.dat
//   game.dat        an archive of one entry, zk482a.dat: the name of the game's archive
//   p.pf            a profile as the game writes one
//   data/csv/t.csv  the one source of a data set built with VELMORA_DATABUILD_STEPS=tables
//   (a tool's own fixtures: gated_output_fixtures.cpp)
// {PROGRAM} stands for the folder the tools and the game's archives are in: one of the table's
// own, holding the program's own files (gated_output_fixtures.h), at each of which every
// output is pointed too.
struct GatedOutputRow {
    std::string tool;     // "velmora-sim"
    std::string command;  // "--p1 0 --p2 1 --frames 3000000 --record {OUT}"
    // What the run reads, as the command names them from the scratch folder (a fixture's name,
    // "{PROGRAM}/zk482a.dat"): the output is pointed at each, directly, through a symbolic link
    // and through a hard link, and each must keep its bytes.
    std::vector<std::string> inputs;
    std::string prefix = "";  // shell words before the command: "VELMORA_PLAY_FRAME_LOG={OUT}"
    // For an output the run makes in a folder: {OUT} is that folder ("out", made empty), and
    // this the name of a file the run writes there ("frame-000010.png", "a/data/x.csv").
    std::string madeName = "";
    // An input that names the output itself (a list of runs), written in the scratch folder
    // before the run: its name (one of `inputs` too) and its text, {OUT} replaced unquoted.
    std::string writtenName = "";
    std::string writtenText = "";
    // What standard output holds when the output is refused, a regular expression: nothing,
    // unless the tool reports the refused work there and goes on ("run 1 exit [12]\n").
    std::string refusedOutput = "";
    // The program's own files (as kOwnProgramFiles names them) that writing is the command's
    // job: `velmora-files defaults config` writes the player's settings.
    std::vector<std::string> ownFilesWritten = {};
};

// Each tool's rows, in a file of their own.
std::vector<GatedOutputRow> PlayGatedOutputRows();
std::vector<GatedOutputRow> RenderGatedOutputRows();
std::vector<GatedOutputRow> PatGatedOutputRows();
std::vector<GatedOutputRow> SimGatedOutputRows();
std::vector<GatedOutputRow> SmokeGatedOutputRows();
std::vector<GatedOutputRow> PackGatedOutputRows();
std::vector<GatedOutputRow> FilesGatedOutputRows();
std::vector<GatedOutputRow> DatabuildGatedOutputRows();
