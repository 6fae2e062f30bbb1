#pragma once

#include <string>
#include <vector>

// One command line a tool must refuse, as the table of hostile arguments runs it: from a fresh
// scratch folder holding only the fixtures below, with nothing else to work on.
//   folder/     an empty folder (where a file is asked for)
//   notes.txt   a short text file that is no file of the game's (where a folder, an archive,
//               a picture or a replay is asked for)
//   quit.txt    a play script that quits at once, "0 quit"
// The refusal is one line on standard error, "TOOL: ...", naming `named`; nothing on standard
// output (no work was done), the exit code `exitCode`, and the scratch folder as it was.
struct HostileArgumentRow {
    std::string tool;   // "velmora-sim"
    std::string args;   // shell words, '' for an empty argument
    int exitCode = 2;   // 2 for a refused argument, 1 for a file that exists but cannot be used
    std::string named;  // what the line names: the argument, the value, or both
};

// Exit codes of the two kinds of refusal.
constexpr int kRefusedArgument = 2;
constexpr int kUnusableFile = 1;

// Each tool's rows, in a file of their own.
std::vector<HostileArgumentRow> DatabuildHostileRows();
std::vector<HostileArgumentRow> EffectReplayHostileRows();
std::vector<HostileArgumentRow> FilesHostileRows();
std::vector<HostileArgumentRow> NetHostileRows();
std::vector<HostileArgumentRow> PackHostileRows();
std::vector<HostileArgumentRow> PatHostileRows();
std::vector<HostileArgumentRow> PlayHostileRows();
std::vector<HostileArgumentRow> RenderHostileRows();
std::vector<HostileArgumentRow> SimHostileRows();
std::vector<HostileArgumentRow> SmokeHostileRows();
