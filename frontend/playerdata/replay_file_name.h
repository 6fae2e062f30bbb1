#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

// The local time replay names and the header's date come from; tests fix it. Null gives
// the system's local time back.
using ReplayTimeSource = std::function<std::tm()>;
void SetReplayTimeSource(ReplayTimeSource source);
std::tm ReplayLocalTime();

// The template of the key ("file_vs" or "file_story") in section "replay" of
// "configex482.ini" with its tokens replaced: "%h" hour, "%min" minute, "%sec" second,
// "%y" year mod 100, "%m" month, "%d" day (in this order, each two digits), "%p1" player
// 1's name, "%p2" player 2's name (not for a story run), "%c1" player 1's character
// folder ("_story" appended for a story run), "%c2" player 2's (not for a story run). A
// missing name leaves its token. The names are made safe file names first.
void ExpandReplayNameTemplate(std::string* out, const char* key, const char* player1,
                              const char* player2);

// A relative path made from template text that stays below the folder it is joined to:
// split at "/" and "\" (never inside a two-byte character), empty parts dropped, each
// part a safe file name (so "." and ".." become underscores), the whole cut to
// kReplayNameLimit bytes on a character boundary.
constexpr std::size_t kReplayNameLimit = 200;
std::string MakeSafeReplayPath(std::string_view text);

// The path of a new replay file, "/"-separated: "replay/" and the expanded template of
// "configex482.ini", or by default "replay/yymmdd_hhmm_<c1>_<c2>" for a versus game and
// "replay/story/yymmdd_hhmm_<c1>_story" for a story run; then ".rep", or "_0.rep",
// "_1.rep" ... when that file exists. Empty when no free name is found.
void ChooseReplayFileName(std::string* out, const char* player1, const char* player2);
