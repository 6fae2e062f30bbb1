#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether the loaders read the packed variants (".cv0", ".cv1", ".cv2", ".cv3", ".pal")
// instead of the plain files. The game always turns it on at start-up.
bool IsPackedDataEnabled();
void SetPackedDataEnabled(bool enabled);

// The name with its last four characters (the extension with its dot) replaced by
// the four-character packed extension; none when the name is shorter than that.
std::optional<std::string> PackedName(std::string_view name, std::string_view packed_extension);
