#pragma once

#include <cstdint>
#include <initializer_list>

class Vindra;

// The steps Vindra's attack files share.
namespace vindra {

// HitResult 0 and `hits` hits left: the attack may connect.
void Arm(Vindra& t, std::int16_t hits);
// Frame `n` of the current part on its first tick.
bool AtFrame(const Vindra& t, int n);
// Part `n` began through the animation on this frame (tested after the step).
bool Reached(const Vindra& t, int n);
// Asks the next circling blade of skill 510 to launch.
void RequestOrbitLaunch(Vindra& t);
// `button` let go: the held form is no longer wanted.
void ReleaseClearsHold(Vindra& t, int button);
// Object `id` at (dx along the facing, dy up) from the fighter, on the front layer.
void SpawnAt(Vindra& t, std::int16_t id, float dx, float dy, std::initializer_list<float> params);
// Battle effect `id` at (dx along the facing, dy up) from the fighter.
void EffectAt(Vindra& t, std::int32_t id, float dx, float dy);
// The C throws' cost: spirit, contact (the throw may be cancelled at once) and card gauge.
void PayForThrow(Vindra& t);

}  // namespace vindra
