#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One file as stored in an archive or on disk: its name ("/"-separated) and bytes.
struct NamedBytes {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The form the game reads from an archive: ".txt" as ".cv0", ".csv" as ".cv1", ".wav"
// as ".cv3", a palette picture (a ".bmp" whose file name starts with "palette") as
// ".pal" at depth 16, any other ".bmp" as ".cv2"; every other file unchanged. False,
// with a reason, when a picture or sound cannot be read.
bool ToPackedVariant(const NamedBytes& plain, NamedBytes* packed, std::string* error);

// The way back: ".cv0" to ".txt", ".cv1" to ".csv", ".cv2" to ".bmp", ".cv3" to ".wav"
// and ".pal" to a 16 x 16 ".bmp" showing the palette. Pictures and sounds come back in
// our writers' form; an 8-bit picture gets a grey colour table, since the game colours
// it with the current palette. An entry that cannot be turned back stays as it is.
NamedBytes ToPlainFile(const NamedBytes& entry);
