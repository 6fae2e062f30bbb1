// Object action 980: emitters that the status step places around a fighter while the drift
// is on (part 0, lifetime in `params`[1]) and the particles they release (part 1).
#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kEmitterPart = 0;
constexpr std::int16_t kParticlePart = 1;

void UpdateEmitter(CharacterObjectExBase& emitter) {
    if (emitter.Param(1) <= static_cast<float>(emitter.partTicks)) {
        Die(emitter);
        return;
    }
    if (emitter.partTicks % 2 == 0) {
        const float angle =
            emitter.values[0] + static_cast<float>(emitter.partTicks) * emitter.values[1];
        Spawn(emitter, kObjectDriftParticle, emitter.x, emitter.y, emitter.facing, emitter.layer,
              angle, 1.0f, kParticlePart);
    }
    // The emitter neither moves nor animates, but it ages: its lifetime and the turning
    // angle of its particles count in `partTicks`.
    ++emitter.partTicks;
}

void UpdateParticle(CharacterObjectExBase& particle) {
    if (particle.counters[0] == 0) {
        FadeIn(particle, 5);
    } else if (FadeOut(particle, 4)) {
        return;
    }
    ScaleUp(particle, 0.0025f);
    particle.rotationZ += 2.0f;
    particle.vx *= 0.99f;
    particle.vy = particle.vy + 0.01f > 2.0f ? 2.0f : particle.vy + 0.01f;
    if (!particle.params.empty()) particle.params[0] += 3.0f;
    particle.values[0] += 0.05f;
    Move(particle);
}

}  // namespace

void CharacterObjectExBase::InitDriftParticle() {
    if (Param(2) > 0.0f) GotoPart(ClampWide<std::int16_t>(TruncWide(Param(2))));
    if (part == kEmitterPart) {
        values[0] = DrawF(360);
        values[1] = 2.0f + DrawF(10) * 0.01f;
        const CharacterEx& fighter = Owner(*this);
        counters[0] = ClampWide<std::int16_t>(TruncWide(x - fighter.x));
        counters[1] = ClampWide<std::int16_t>(TruncWide(y - fighter.y));
    } else if (part == kParticlePart) {
        SetVelocityPolar(Param(0), Param(1));
        vy = 1.0f;
        SetAlpha(*this, 0);
        SetScale(*this, 0.2f + DrawF(5) * 0.01f);
        values[0] = 0.0f;
    }
}

void CharacterObjectExBase::UpdateDriftParticle() {
    if (part == kEmitterPart) {
        UpdateEmitter(*this);
    } else if (part == kParticlePart) {
        UpdateParticle(*this);
    }
}
