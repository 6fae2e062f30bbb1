#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "battle/pattern/character_frame_data.h"
#include "engine/render/texture_handle.h"

// One part of a fighter action: a run of frames. The parts of an action form a ring through
// `next`; `prev` is null on the first part only.
class CharacterSequence {
  public:
    CharacterSequence() = default;
    virtual ~CharacterSequence() = default;
    CharacterSequence(const CharacterSequence&) = delete;
    CharacterSequence& operator=(const CharacterSequence&) = delete;

    std::vector<CharacterFrameData> frames;
    // The action's priority level (read from its first part); for an object's part its clash
    // strength.
    std::uint16_t level = 0;
    // The lowest level that cancels this part; for an object's part its clash class.
    std::uint16_t cancelLevel = 0;
    std::uint8_t loop = 0;  // non-zero: the part repeats
    CharacterSequence* prev = nullptr;
    CharacterSequence* next = this;
};

// Action id to the first part of that action; aliases share a first part.
using CharacterSequenceMap = std::map<std::int32_t, CharacterSequence*>;
// Owns the parts; a part never moves once added, since links and maps hold its address.
using CharacterSequenceStore = std::deque<CharacterSequence>;
// The texture handles a frame's `textureIndex` indexes.
using CharacterTextureList = std::vector<TextureHandle>;
