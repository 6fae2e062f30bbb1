#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// Writes the line the tools print for a frame's state hash: PREFIX "frame N hash H" and a
// newline, N in decimal and H as 16 lowercase hexadecimal digits (what printf's
// "%sframe %lld hash %016llx\n" prints). A run printing every frame writes one a frame:
// put together by hand and written with one call, it costs a tenth of printf's reading of
// its format.
void WriteHashLine(std::FILE* file, std::string_view prefix, std::int64_t frame,
                   std::uint64_t hash);
