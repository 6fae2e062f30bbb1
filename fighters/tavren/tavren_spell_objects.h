#pragma once

#include <cmath>
#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/tavren/tavren_object.h"

// Small steps the spell objects share.
namespace tavren {

// A float converted to an integer toward plus infinity, whatever the thread's rounding
// mode (the conversions the spell objects' colour swings are defined with).
inline std::int32_t ToIntUpward(float value) {
    return static_cast<std::int32_t>(std::ceil(value));
}

// The red and green bytes of the object's colour (alpha and blue kept).
void SetRedGreen(TavrenObject& o, std::int32_t value);
// Fade `step`: released when alpha is below the step (true then), else alpha falls by it;
// with `redGreen` the red and green bytes fall by it as well (the bytes wrap).
bool Fade(TavrenObject& o, std::int32_t step, bool redGreen = false);
// Outside the box (inclusive bounds): released, true then.
bool ReleaseOutside(TavrenObject& o, float left, float right, float bottom, float top);

// The homing orb with a slow start (853), launched by the story's satellites as well.
enum class HomingOrb {
    kSpell,
    // The satellite's orb also explodes when its owner is hit (without the camera shake,
    // going on with the frame), and is disarmed whenever it explodes.
    kLaunchedSatellite,
};
// Its entry: small, armed, at speed 15.
void ArmHomingOrb(TavrenObject& o);
// It brakes while turning toward the target, then homes in faster and faster and explodes
// on contact. One update before the animation step; true when the frame ended here.
bool FlyHomingOrb(TavrenObject& o, HomingOrb kind);

// The wandering orb with its beam, a child in part 3 (857); the story's expanding orb 920
// has the same beam.
enum class BeamOrb {
    kSpell,
    // The story's beam also fades when its owner is hit, grows twice as wide, and while it
    // hits runs the clash check and re-arms after 19 frames of contact.
    kStory,
};
// The entry of both parts: the orb makes its beam, the beam takes its length.
void EnterOrbWithBeam(TavrenObject& o);
// One update: the orb's own program in parts 0 and 1, the beam's in part 3.
void UpdateOrbWithBeam(TavrenObject& o, BeamOrb kind, void (*updateOrb)(TavrenObject&));

// The object groups of the spells, each in its own file.
std::span<const TavrenObject::Entry> ExplodingOrbObjects();
std::span<const TavrenObject::Entry> BarrierObjects();
std::span<const TavrenObject::Entry> BeamAndBallObjects();
std::span<const TavrenObject::Entry> ChainOrbObjects();

}  // namespace tavren
