#pragma once

#include <string_view>

#include "engine/io/file_buffer.h"

// Reads a whole data file into the buffer. False when it cannot be opened or read.
bool ReadTextFile(FileBuffer* buffer, std::string_view path);
// As ReadTextFile, then unscrambles the bytes of a packed text or table file.
bool ReadPackedText(FileBuffer* buffer, std::string_view path);

// A script or text file: the plain ".txt", or its packed ".cv0" when packed data is on.
bool LoadTextFile(FileBuffer* buffer, std::string_view path);
// A table: the plain ".csv", or its packed ".cv1" when packed data is on.
bool LoadCsvFile(FileBuffer* buffer, std::string_view path);
