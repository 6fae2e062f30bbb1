#pragma once

#include <string>

// Writes the fixtures every case of the table of gated outputs may read into `folder`.
void WriteGatedOutputFixtures(const std::string& folder);

// The program's own files the table points outputs at, below the program's folder: an archive
// and a stand-in, the program's settings, the player's settings, progress, a profile and a
// replay in a subfolder (the tool of a row, its program, is added by the table).
extern const char* const kOwnProgramFiles[7];

// A program folder of the table's own, as a player's install: `build`'s programs and
// archives hard-linked (copied across file systems), its "configex482.ini" and the predecessor's
// stand-ins, and the player's files of kOwnProgramFiles. The tools run from it, so what a run
// writes there would be the table's alone.
void MakeOwnProgramFolder(const std::string& folder, const std::string& build);
