#pragma once

#include <string>
#include <string_view>

// The name the engine's one-line notes on rejected files and archives begin with: the game's
// own, "velmora", unless a tool that runs the engine gives its own, so that its every line
// names the program that printed it.
const char* DiagnosticsName();
void SetDiagnosticsName(const char* name);

// The text of a one-line note with its line breaks shown as \n and \r: a file name may hold
// one, and the note must stay one line.
std::string OneLine(std::string_view text);
