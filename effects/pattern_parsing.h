#pragma once
// Pieces shared by the effect and fighter pattern readers (and their writers in devtools).

#include <cstdint>

namespace pattern_parsing {

// The record ids that are not sequence ids: an alias record maps a new id to an existing one,
// a next-part record adds a part to the sequence begun last.
constexpr std::int32_t kAliasRecord = -1;
constexpr std::int32_t kNextPartRecord = -2;

// Thrown inside a reader when the file is malformed; the reader reports `what` and
// leaves its store unchanged.
struct ParseFailure {
    const char* what;
};

inline void Require(bool ok, const char* what) {
    if (!ok) throw ParseFailure{what};
}

// The renderer's blend mode for a frame's stored blend value.
inline std::uint32_t BlendModeOf(std::int16_t fileBlend) {
    switch (fileBlend) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 3;
        default:
            return 0;  // unknown: the frame keeps whatever blend is current
    }
}

}  // namespace pattern_parsing
