// The set-ups of the common battle effects (their table is in effect_programs.cpp). Every
// draw from the shared generator is its own statement, in the order the replays and network
// play depend on.
#include "effects/common_sound.h"
#include "effects/effect_draws.h"
#include "effects/effect_object.h"
#include "effects/effect_sounds.h"
#include "engine/core/cos_table.h"

using effect_draws::R;
using effect_draws::SR;
using effect_draws::SU;
using effect_draws::U;

void EffectObject::EnterDoubleScale() {
    ScaleUniformly(2.0f);
}

// Same turn as EnterRandomTurn but drawn through U instead of R; the two are kept apart because
// the kind of draw is part of the random sequence.
void EffectObject::EnterRandomTurnWord() {
    rotationZ = static_cast<float>(U(360));
}

void EffectObject::EnterUpright() {
    rotationZ = 90.0f;
}

void EffectObject::EnterTinyScale() {
    ScaleUniformly(0.1f);
}

void EffectObject::EnterSpark() {
    // Size first, then vx, then vy: the order of the draws is fixed. A draw of 150 gives a size of
    // 1.6.
    ScaleUniformly(static_cast<float>(U(200)) * 0.01f + 0.1f);
    vx = static_cast<float>(SU(60) - 30);
    vy = static_cast<float>(SU(60) - 30);
}

void EffectObject::EnterStreak() {
    scaleX = static_cast<float>(U(1400)) * 0.01f + 2.0f;
    scaleY = static_cast<float>(U(300)) * 0.01f + 1.0f;
    float angle = static_cast<float>(U(360));
    float speed = static_cast<float>(U(20) + 5);
    vx = CosDeg(angle) * speed;
    vy = SinDeg(angle) * speed;
    // The rotation runs opposite to the angle of the velocity: at angle 90 and speed 10 the streak
    // moves by vy 10 and is turned to -90. EnterShot keeps the same relation by negating vy
    // instead.
    rotationZ = -angle;
}

void EffectObject::EnterLimitAura() {
    ScaleUniformly(3.0f);
    // Starts at the same value as the scale, because UpdateAura computes the scale from this
    // factor and shrinks it to 1.0.
    effectParamA = 3.0f;
    effectParamB = 0.0f;
    rotationZ = static_cast<float>(R(360));
}

void EffectObject::EnterSpinPuff() {
    // Turns with the fighter's spin (action 214); without a parent there is nothing to
    // follow.
    if (parent && parent->action == 214) {
        // Parts 3 and 4 take the fighter's angle plus half a turn; in other parts of the spin the
        // rotation is left alone.
        if (parent->part == 1 || parent->part == 2) {
            rotationZ = parent->rotationZ;
        } else if (parent->part == 3 || parent->part == 4) {
            rotationZ = parent->rotationZ + 180.0f;
        }
    }
}

void EffectObject::EnterTiltedGlow() {
    rotationX = 80.0f;
}

void EffectObject::EnterRisingSparks() {
    scaleX = static_cast<float>(R(15)) * 0.1f + 0.5f;
    // Starts invisible, matching the sine in UpdateInvulnerableSparks, which begins at 0.
    SetAlpha(0);
    scaleY = static_cast<float>(R(10)) * 0.1f + 1.0f;
}

void EffectObject::EnterLimitRing() {
    ScaleUniformly(1.0f);
    effectParamA = 1.0f;
    effectParamB = 0.0f;
    rotationZ = static_cast<float>(R(360));
}

void EffectObject::EnterCardRush() {
    rotationZ = static_cast<float>(R(360));
    ScaleUniformly(2.0f);
}

void EffectObject::EnterBlastRing() {
    // The growth that UpdateBlastRing halves for each step and then lets decay.
    effectParamA = 1.0f;
    rotationZ = static_cast<float>(R(360));
    rotationX = static_cast<float>(SR(140) - 70);
    rotationY = static_cast<float>(SR(140) - 70);
}

void EffectObject::EnterFadeIn() {
    SetAlpha(0);
    // Zero selects the fade-in phase of UpdateFadeInRise; together with alpha 0 it gives the full
    // rise and fall.
    effectParamA = 0.0f;
}

void EffectObject::EnterCardBurnt() {
    rotationZ = static_cast<float>(R(360));
    vy = static_cast<float>(R(30)) * 0.1f + 6.0f;
    vx = static_cast<float>(R(50)) * 0.1f + 10.0f;
    // The debris and the flash draw in their own set-ups, so they are spawned after the card's own
    // three draws.
    Spawn(2, 162);
    Spawn(2, 163);
    Spawn(2, 164);
    Spawn(1, 165);
    PlayCommonSound(effect_sound::kCardBurnt);
}

void EffectObject::EnterEmber() {
    rotationZ = static_cast<float>(R(360));
    vy = 0.0f;
}

void EffectObject::EnterDebris() {
    rotationZ = static_cast<float>(R(360));
    ScaleUniformly(static_cast<float>(R(60)) * 0.01f + 0.7f);
    // The fade step for UpdateDebris, kept whole because it is cast to an integer there; the 4
    // keeps it from being zero, which would never fade the piece.
    effectParamA = static_cast<float>(R(6) + 4);
    effectParamB = static_cast<float>(7 - SR(14));
    vy = static_cast<float>(R(120)) * 0.1f + 2.0f;
    vx = static_cast<float>(R(300)) * 0.1f + 20.0f;
}

void EffectObject::EnterRandomTurn() {
    rotationZ = static_cast<float>(R(360));
}

void EffectObject::EnterSmallOrb() {
    ScaleUniformly(static_cast<float>(R(100)) * 0.01f + 0.5f);
    rotationZ = static_cast<float>(R(360));
}

void EffectObject::EnterFadeInTilted() {
    // Effects 301 and 306 to 309 share this set-up but have no program, so their creator has to
    // raise the alpha.
    SetAlpha(0);
    rotationZ = 10.0f;
}

void EffectObject::EnterShot() {
    float speed = action == 302 ? 60.0f : 50.0f;
    // Drawn first, since both velocity parts derive from it. At 80 degrees effect 302 gets a vx of
    // about 10.4 and a vy of about -59.1.
    rotationZ = static_cast<float>(80 - SR(25));
    vx = CosDeg(rotationZ) * speed;
    vy = SinDeg(rotationZ) * -speed;
}

void EffectObject::EnterFadeInLeaning() {
    SetAlpha(0);
    rotationZ = static_cast<float>(R(15) + 30);
}
