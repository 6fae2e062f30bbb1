#pragma once

class QolbeyObject;

// The explosion a falling star (859) or a kicked bomb (864) ends in, with the parts of its
// own id it runs in: the blast (part 1), its sparks (2), its glow (3) and the after-glow
// the blast leaves (4). The blast ends where its animation runs into part 2, the
// after-glow where it runs into part 5.
namespace qolbey {

inline constexpr int kStarBlastPart = 1;
inline constexpr int kStarBurstSparkPart = 2;
inline constexpr int kStarGlowPart = 3;
inline constexpr int kStarAfterGlowPart = 4;

// Where the object meets the floor: effect 127 both ways, the blast and its glow through
// the owner, the camera shaken, sound 40, twenty sparks all round; the object ends.
void ExplodeIntoStarBlast(QolbeyObject& o);
// The set-up of the explosion's parts (the blast armed for one hit, sparks of random size
// and turn); other parts are left alone.
void EnterStarBlastPart(QolbeyObject& o);
// One frame of an explosion part, its animation step included; false for other parts.
bool UpdateStarBlastPart(QolbeyObject& o);

}  // namespace qolbey
