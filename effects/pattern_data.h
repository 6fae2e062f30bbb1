#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "effects/frame_data.h"

// One part of a sequence: a run of frames. The parts of a sequence form a ring through
// `next`; `prev` is null on the first part only.
class PatternData {
  public:
    PatternData() = default;
    virtual ~PatternData() = default;
    PatternData(const PatternData&) = delete;
    PatternData& operator=(const PatternData&) = delete;

    std::vector<FrameData> frames;
    std::uint8_t loop = 0;  // non-zero: the part repeats and never hands over
    PatternData* prev = nullptr;
    PatternData* next = this;
};

// Sequence id to the first part of that sequence; several ids may share one sequence.
using SequenceMap = std::map<std::int32_t, PatternData*>;

// The sequence played for an id that a pattern file lacks: one untextured frame of one
// tick, not looping. Shared by every object and never changed.
const PatternData& EmptySequence();
