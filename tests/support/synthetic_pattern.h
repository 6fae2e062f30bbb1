#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/pattern/character_sequence.h"

// A fighter pattern built in memory for module tests: actions, their parts (linked in a
// ring as the pattern reader links them) and each part's frames with duration, flags,
// boxes, the three frame points and the three frame values. Calls chain:
//
//   SyntheticPattern pattern;
//   pattern.Action(300).Level(1).Frame(3).Frame(4).Flags(frame_flag::kCancelWindow)
//          .Part().Loop().Frame(2).AttackBox({0, -100, 60, -40}).Points({{{40, 80}}});
//   fighter.sequenceMap = &pattern.map;
class SyntheticPattern {
  public:
    // Starts action `id` with its first part (level and cancel level 0, not looping).
    SyntheticPattern& Action(std::int32_t id);
    // Another id for the current action (it shares the first part).
    SyntheticPattern& Alias(std::int32_t id);
    // The next part of the current action.
    SyntheticPattern& Part();
    // The current part's numbers (an action's level is read from its first part).
    SyntheticPattern& Level(std::uint16_t level);
    SyntheticPattern& CancelLevel(std::uint16_t level);
    SyntheticPattern& Loop(bool loops = true);

    // A frame of the current part lasting `duration` ticks; the calls below describe it.
    SyntheticPattern& Frame(std::int16_t duration = 1);
    SyntheticPattern& Flags(std::uint32_t frameFlags);
    SyntheticPattern& AttackFlags(std::uint32_t attackFlags);
    SyntheticPattern& Damage(std::int16_t damage);
    SyntheticPattern& PushBox(FrameBox box);
    SyntheticPattern& HurtBox(FrameBox box);
    SyntheticPattern& AttackBox(FrameBox box);
    // Up to three (x forward, y) points, in order.
    SyntheticPattern& Points(std::initializer_list<FramePoint> points);
    // Up to three frame values, in order.
    SyntheticPattern& Values(std::initializer_list<std::int16_t> values);

    // The current frame, for anything the calls above do not set.
    CharacterFrameData& CurrentFrame();

    CharacterSequenceStore store;
    CharacterSequenceMap map;

  private:
    CharacterSequence* first_ = nullptr;
    CharacterSequence* part_ = nullptr;
};
