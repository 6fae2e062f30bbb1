#pragma once

#include <cstdio>
#include <string>

// Each returns false with a one-line reason on failure.

// Packs every regular file below folder into a new archive, in name order, each stored
// in the form the game reads (see ToPackedVariant).
bool PackFolder(const std::string& folder, const std::string& archive, std::string* error);

// Writes the archive's entry names, one per line, in table order.
bool ListArchive(const std::string& archive, std::FILE* out, std::string* error);

// Writes every entry back below folder as a plain file (see ToPlainFile). Entry names
// that would leave the folder are refused.
bool ExtractArchive(const std::string& archive, const std::string& folder, std::string* error);
