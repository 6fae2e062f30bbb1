#pragma once

#include "devtools/battle/character_pattern_writer.h"

// What the contact code accepts in the hit data of an attack frame. A value outside these
// is a data error the builder refuses: it would make the hit silently do less than it says
// (never stagger, never fill the combo limit, leave an effect that never ends).

// A frame that can hit: it has attack boxes, attack flags or damage.
bool IsAttackFrame(const CharacterPatternWriter::Frame& frame);

// The reaction a grounded defender takes: 0 (chosen by the hit level) or a common hit
// reaction (the ground reactions 50-67, the air and knock-down reactions, 140-149).
bool IsGroundHitReaction(int action);
// The reaction an airborne or finished defender takes: 0 (the plain fall 70) or one of the
// common air and knock-down reactions.
bool IsAirHitReaction(int action);
// The battle effect shown on a hit: one of the hit bursts 1-8, which end by themselves.
bool IsHitBurst(int effect);
