#pragma once

#include <string>
#include <string_view>

// Splits a path, without its drive ("C:"), into the directory with its trailing
// separator ("/" or "\") and the file name with its extension. Either output may be
// null.
void SplitFileName(std::string_view path, std::string* directory, std::string* name);
