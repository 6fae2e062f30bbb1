#pragma once

// The name the engine's one-line notes on rejected files and archives begin with: the game's
// own, "velmora", unless a tool that runs the engine gives its own, so that its every line
// names the program that printed it.
const char* DiagnosticsName();
void SetDiagnosticsName(const char* name);
