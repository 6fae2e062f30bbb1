#pragma once

#include <cstdint>
#include <span>

#include "fighters/qolbey/qolbey_object.h"

// The standing beam Qolbey's beam 803 and laser 826 share: it grows from its holder's hand
// by a growth that speeds up, hits through a box laid along it every third frame until its
// hits are used or it loses a clash, and thins away once the holder lets go.
namespace qolbey {

// An attack that holds the beam while its part is below `partsBelow`, and its hand.
struct BeamHolder {
    std::int16_t first;
    std::int16_t last;
    std::int16_t partsBelow;
    float ahead;
    float up;
};

struct BeamForm {
    float boxFrom;  // where the hit box starts, along the beam
    std::span<const BeamHolder> holders;
    bool sparksWhenOwnerHit;  // a holder that is hit leaves sparks along the beam
};

// The beam has let go (`counters`[0] set).
bool BeamEnded(const QolbeyObject& beam);
// One frame of the beam: its length in `values`[1], its texture scroll in `values`[0], its
// growth in `growth`; the animation step and the sprite cut to the length follow.
void UpdateStandingBeam(QolbeyObject& o, float& growth, const BeamForm& form);

}  // namespace qolbey
