#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/pack/packed_variant.h"

// Each returns false with a one-line reason on failure.

// The regular files below folder (links followed) that `pack` stores: every one but an
// older archive that is ARCHIVE itself, so that packing a folder into an archive inside it
// again never stores the archive in itself.
bool ListFilesToPack(const std::string& folder, const std::string& archive,
                     std::vector<std::string>* files, std::string* error);

// Packs the files (below folder, as ListFilesToPack gives them) into a new archive, in name
// order, each stored in the form the game reads (see ToPackedVariant).
bool PackFiles(const std::string& folder, const std::vector<std::string>& files,
               const std::string& archive, std::string* error);

// Writes the archive's entry names, one per line, in table order.
bool ListArchive(const std::string& archive, std::FILE* out, std::string* error);

// Reads every entry and turns it back into its plain file (see ToPlainFile), named below
// folder. Entry names that would leave the folder, and entries that cannot all come back as
// files below it, are refused, so that an archive that cannot come back whole writes nothing.
bool ReadPlainFiles(const std::string& archive, const std::string& folder,
                    std::vector<NamedBytes>* plains, std::string* error);

// Writes the plain files below folder, making the folders they go in.
bool WritePlainFiles(const std::string& folder, const std::vector<NamedBytes>& plains,
                     std::string* error);
