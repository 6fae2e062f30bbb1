// The per-frame programs of the common battle effects. Every draw from the shared generator
// is its own statement, in the order the replays and network play depend on.
#include <algorithm>

#include "effects/common_sound.h"
#include "effects/effect_draws.h"
#include "effects/effect_object.h"
#include "effects/fighter_state.h"
#include "engine/core/cos_table.h"

using effect_draws::R;
using effect_draws::SR;
using effect_draws::SU;
using effect_draws::U;

namespace {

constexpr std::uint32_t kRedGreen = kRedChannel | kGreenChannel;
constexpr std::uint32_t kGreenBlue = kGreenChannel | kBlueChannel;
constexpr bool kDieAtOrBelow = false;
constexpr bool kDieBelow = true;

}  // namespace

void EffectObject::UpdateHitBurst() {
    if (FirstTick()) {
        rotationZ = static_cast<float>(U(360));
        switch (action) {
            case 1:
            case 5:
                Spawn(4, 101);
                break;
            case 2:
            case 6:
                Spawn(6, 101);
                SpawnStreakPairs(3);
                break;
            case 3:
                Spawn(1, 100);
                Spawn(8, 101);
                SpawnStreakPairs(6);
                break;
            case 4:
                Spawn(1, 104);
                Spawn(10, 101);
                SpawnStreakPairs(6);
                break;
            case 7:
                Spawn(1, 100);
                Spawn(8, 101);
                SpawnStreakPairs(3);
                break;
            case 8:
                Spawn(1, 100);
                Spawn(10, 101);
                SpawnStreakPairs(5);
                break;
            default:
                break;
        }
    }
    if (action == 7 || action == 8) GrowUniformly(0.1f);
    PlayOnce();
}

// Growing and fading flashes: first-tick actions, per-tick changes, the fade, one step.
void EffectObject::UpdateFlash() {
    bool first = FirstTick();
    switch (action) {
        case 53:
            if (first) {
                PlayCommonSound(38);
                Spawn(1, 104);
                Spawn(16, 101);
                SpawnStreakPairs(8);
                Spawn(6, 200);
                Spawn(10, 201);
            }
            rotationZ += 5.0f;
            Grow(0.3f);
            if (Fade(10, 10, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 54:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
            if (first) {
                if (action == 54) PlayCommonSound(25);
                if (action == 64) PlayCommonSound(50);
                Spawn(1, 104);
                Spawn(action == 54 ? 8 : 16, 101);
                SpawnStreakPairs(action == 54 ? 4 : 8);
            }
            Grow(0.3f);
            if (Fade(10, 10, kDieAtOrBelow)) return;
            break;
        case 58:
        case 59:
            GrowUniformly(0.4f);
            if (Fade(20, 20, kDieAtOrBelow)) return;
            break;
        case 61:
            if (first) PlayCommonSound(43);
            Grow(0.3f);
            if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 62:
            if (first) {
                PlayCommonSound(45);
                Spawn(1, 113);
            }
            Grow(0.2f);
            if (Fade(25, 25, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 63:
            if (first) {
                PlayCommonSound(43);
                Spawn(1, 60, -1);
            }
            scaleX += 0.1f;
            scaleY += 0.15f;
            break;
        case 69:
        case 70:
            if (first) PlayCommonSound(action == 69 ? 35 : 53);
            Grow(0.3f);
            if (Fade(15, 15, kDieAtOrBelow, kGreenBlue)) return;
            rotationZ -= 25.0f;
            break;
        case 100:
            GrowUniformly(0.5f);
            if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 104:
            GrowUniformly(1.25f);
            if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 105:
            GrowUniformly(0.15f);
            if (Fade(15, 15, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 60:
        case 106:
            GrowUniformly(0.4f);
            if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 113:
            Grow(0.4f);
            if (Fade(15, 15, kDieAtOrBelow, kRedGreen)) return;
            break;
        case 125:
            GrowUniformly(0.2f);
            if (Fade(25, 25, kDieBelow, kRedGreen)) return;
            break;
        case 135:
        case 142:
            GrowUniformly(0.3f);
            if (Fade(15, 15, kDieBelow)) return;
            break;
        case 141:
            scaleX *= 0.85f;
            scaleY = scaleX;
            if (Fade(15, 15, kDieBelow, kRedGreen)) return;
            break;
        case 150:
        case 152:
        case 154:
            GrowUniformly(0.15f);
            if (Fade(15, 15, kDieBelow)) return;
            break;
        case 165:
            if (Fade(15, 15, kDieBelow)) return;
            rotationZ -= 15.0f;
            GrowUniformly(0.3f);
            break;
        default:
            break;
    }
    PlayOnce();
}

// Effects 112 and 137 follow their parent and fade once the fighter may recover.
void EffectObject::UpdateAura() {
    if (!parent) {
        Die();
        return;
    }
    x = parent->x;
    y = parent->y + 100.0f;
    effectParamA = std::max(effectParamA - 0.3f, 1.0f);
    effectParamB += 3.0f;
    if (action == 137) {
        rotationZ += 1.0f;
        scaleX = (1.1f + 0.1f * SinDeg(effectParamB)) * effectParamA;
    } else {
        scaleX = (1.0f + 0.1f * SinDeg(effectParamB)) * effectParamA;
        rotationZ -= 1.0f;
    }
    scaleY = scaleX;
    if (frame == 0) {
        // Only a fighter has a combo limit and an owner to ask.
        const auto* fighter = dynamic_cast<const IFighterState*>(parent);
        if (fighter && (fighter->GetLimit() < 100 || parent->action == 99) &&
            fighter->GetOwnerRecoveryInvulTimer() <= 0) {
            frame = 1;  // the picture of frame 0 stays until the next frame change
            frameTimer = 0;
            return;
        }
    } else if (frame == 1) {
        if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
    }
    PlayOnce();
}

void EffectObject::UpdateOrb() {
    bool big = action == 200;
    if (FirstTick()) {
        float speed = static_cast<float>(big ? R(10) + 5 : R(8) + 4);
        float angle = static_cast<float>(-SR(180));
        SetVelocityPolar(angle, speed);
    }
    rotationZ += big ? 6.0f : -12.0f;
    vy -= big ? 0.5f : 0.25f;
    if (R(100) < (big ? 20u : 10u)) Spawn(1, 202);
    if (vy < 0.0f && y < 0.0f) {
        if (R(100) < 20) vy = -vy * 0.5f;
        partTicks = 60;
    }
    if (partTicks > 60) {
        if (Alpha() < 15) {
            FeedWeather(big ? 40 : 5);
            Die();
            return;
        }
        LowerChannels(15, kAlphaChannel);
    }
    x += facing * vx;
    y += vy;
    PlayOnce();
}

void EffectObject::UpdateAction() {
    switch (action) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            UpdateHitBurst();
            return;
        case 9:
        case 10:
        case 11:
        case 12:
            if (FirstTick()) rotationZ = static_cast<float>(SU(40) - 20);
            PlayOnce();
            return;
        case 13:
            if (FirstTick()) {
                Spawn(1, 105);
                rotationZ = static_cast<float>(U(360));
                Spawn(4, 102);
            }
            PlayOnce();
            return;
        case 14:
            if (FirstTick()) {
                rotationZ = static_cast<float>(U(360));
                Spawn(1, 106);
                Spawn(6, 102);
            }
            PlayOnce();
            return;
        case 15:
        case 16:
        case 38:
            if (FirstTick()) rotationZ = static_cast<float>(U(360));
            PlayOnce();
            return;
        case 50:
            if (FirstTick()) Spawn(4, 101);
            PlayOnce();
            return;
        case 51:
            if (FirstTick()) Spawn(4, 103);
            PlayOnce();
            return;
        case 52:
            if (FirstTick()) {
                PlayCommonSound(37);
                Spawn(3, 101);
            }
            PlayOnce();
            return;
        case 126:
        case 127:
        case 128:
        case 129:
        case 138:
            PlayOnce();
            return;
        case 53:
        case 54:
        case 58:
        case 59:
        case 60:
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
        case 69:
        case 70:
        case 100:
        case 104:
        case 105:
        case 106:
        case 113:
        case 125:
        case 135:
        case 141:
        case 142:
        case 150:
        case 152:
        case 154:
        case 165:
            UpdateFlash();
            return;
        case 71:
            if (FirstTick()) PlayCommonSound(54);
            if (frame == 0) {
                scaleX *= 0.8f;
                scaleY = scaleX;
            } else if (frame == 1) {
                GrowUniformly(0.3f);
                rotationZ -= 25.0f;
                if (Fade(15, 15, kDieAtOrBelow, kBlueChannel)) return;
            }
            PlayOnce();
            return;
        case 101:  // spark
            vy -= 1.0f;
            x += vx;
            y += vy;
            if (vy < 0.0f && y < 0.0f && U(100) < 15) vy = -vy * 0.5f;
            if (Fade(20, 20, kDieAtOrBelow, kRedGreen)) return;
            scaleX *= 0.8f;
            scaleY = scaleX;
            PlayOnce();
            return;
        case 102:  // streaks
        case 103:
            x += facing * vx;
            y += vy;
            if (Fade(10, 10, kDieAtOrBelow)) return;
            scaleY *= 0.98f;
            scaleX += 0.05f;
            PlayOnce();
            return;
        case 112:
        case 137:
            UpdateAura();
            return;
        case 115:
            if (FirstTick()) {
                rotationZ = static_cast<float>(U(360));
                ScaleUniformly(2.0f);
            }
            rotationZ += 2.0f;
            if (frame == 41 && Fade(5, 5, kDieBelow)) return;
            PlayOnce();
            return;
        case 123:
        case 124:
            if (FirstTick()) {
                if (action == 123) {
                    vy = -10.0f;
                } else {
                    vx = -10.0f;
                }
            }
            if (Fade(15, 15, kDieBelow, kRedGreen)) return;
            if (action == 123) {
                y += vy;
            } else {
                x += facing * vx;
            }
            PlayOnce();
            return;
        case 131:
        case 132:
        case 133:
        case 134:
        case 139: {  // rising
            bool fading = partTicks >= 60;
            if (FirstTick()) vy = 20.0f;
            vy = std::max(vy - 1.0f, 1.0f);
            scaleX = std::min(scaleX + 0.1f, 1.0f);
            scaleY = scaleX;
            if (fading && Fade(15, 15, kDieAtOrBelow)) return;
            y += vy;
            PlayOnce();
            return;
        }
        case 136:
            scaleX -= 0.005f;
            scaleY += 0.02f;
            y += 15.0f;
            SetAlpha(
                static_cast<std::uint32_t>(static_cast<int>(SinDegInt(6 * partTicks) * 255.0f)));
            if (6 * partTicks >= 180) {
                Die();
                return;
            }
            PlayOnce();
            return;
        case 140:
            scaleX += effectParamA * 0.5f;
            effectParamA *= 0.94f;
            scaleY = scaleX;
            if (Fade(5, 5, kDieBelow, kRedGreen)) return;
            PlayOnce();
            return;
        case 151:
        case 153:
        case 155:
            if (effectParamA == 0.0f) {
                if (Alpha() >= 240) {
                    SetAlpha(255);
                    effectParamA = 1.0f;
                } else {
                    SetAlpha(Alpha() + 15u);
                }
            } else if (Fade(15, 15, kDieBelow)) {
                return;
            }
            y += 10.0f;
            PlayOnce();
            return;
        case 160:  // ember
            if (partTicks >= 25 && Fade(15, 15, kDieBelow)) return;
            if (partTicks % 6 == 0) Spawn(1, 161, -1);
            rotationZ += 6.0f;
            vy -= 0.3f;
            vx *= 0.96f;
            Bounce();
            x += facing * vx;
            y += vy;
            PlayOnce();
            return;
        case 161:
            if (Fade(15, 15, kDieBelow)) return;
            vy -= 0.005f;
            y += vy;
            PlayOnce();
            return;
        case 162:  // debris
        case 163:
        case 164: {
            auto step = static_cast<std::uint32_t>(static_cast<int>(effectParamA));
            if (Fade(step, step, kDieBelow)) return;
            rotationZ += effectParamB;
            vy -= 0.3f;
            vx *= 0.92f;
            Bounce();
            x += facing * vx;
            y += vy;
            PlayOnce();
            return;
        }
        case 200:  // weather orbs
        case 201:
            UpdateOrb();
            return;
        case 202:
            if (FirstTick()) SetVelocityPolar(static_cast<float>(-SR(360)), 1.0f);
            vy -= 0.05f;
            if (scaleX > 0.0f) {
                scaleX -= 0.01f;
                scaleY -= 0.01f;
            }
            if (Alpha() < 15) {
                Die();
                return;
            }
            LowerChannels(15, kAlphaChannel);
            LowerChannels(10, kGreenChannel | kBlueChannel);
            x += facing * vx;
            y += vy;
            PlayOnce();
            return;
        case 300:
            StepAnimation();
            return;
        default:
            return;  // no program: the creator drives and ends it
    }
}
