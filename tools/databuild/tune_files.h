#pragma once

#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// A placeholder tune as the sources describe it: notes one a beat, looping from a beat to
// the end.
struct TuneSource {
    int tempo = 0;
    int waveform = 0;
    int loopBeat = 0;
    std::vector<int> notes;
};

// Reads the four cells BEATS_PER_MINUTE,WAVEFORM,LOOP_BEAT,NOTES of a row (NOTES: note
// numbers 12 to 120 separated by spaces); a bad cell fails the row.
void ReadTuneCells(SourceRow* cells, TuneSource* tune);
// Appends NAME + "ogg" and its loop points NAME + "sfl"; false when the encoder refuses.
bool AddTuneFiles(const TuneSource& tune, const std::string& name, std::vector<BuiltFile>* out);
