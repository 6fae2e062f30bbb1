// The spells' waves: the wave shower 851 (a charge orb at the hand that looses weaving wave
// bullets, 601 and 651) and the great spirit 854 (604) that drifts toward the opponent and
// sends rising waves and rings up around it.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr float kShowerLeft = -200.0f;
constexpr float kShowerRight = 1480.0f;
constexpr float kWaveTop = 1000.0f;
// Shrunk this far, an orb that has closed is gone.
constexpr float kClosedScale = 0.01f;

// A spark that arcs down from the wave that spent itself.
void SpentSpark(Object& o) {
    // The spark takes the wave's own action with part 2, so the update function of either spell
    // sends it to ArcingSpark.
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 360.0f, DrawF(7) + 7.0f, 2.0f);
}

bool ArcingSpark(Object& o) {
    if (FadeOut(o, 13)) return false;
    HeadingMotion(o);
    o.vy += o.values[0];
    // The amount added to vy itself grows by 0.2 a call, so the path bends more sharply the longer
    // the spark lives.
    o.values[0] += 0.2f;
    return true;
}

// Opening: the scale swells to 1 as w0 shrinks; c0 becomes 1 once open.
void Open(Object& o, float scaleFactor) {
    // w0 must start at 1, as the enter functions set it. The scale factors are then 0, 0.15,
    // 0.2775 and so on; w0 falls to 0.005 or less on the 33rd call, which ends the opening.
    SetScale(o, (1.0f - o.values[0]) * scaleFactor);
    o.values[0] *= 0.85f;
    if (o.values[0] <= 0.005f) {
        o.values[0] = 0.0f;
        o.counters[0] = 1;
    }
}

// 851.
void EnterShower(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == 1) {
        o.AttachRibbonTrail(kObjectTrail, 20.0f, 10, 1, 2);
        o.vx = o.Param(1);
        o.hitsLeft = 1;
        // A random start time gives each wave its own place in the weave, so waves loosed one
        // after another do not swing in step.
        o.partTicks = static_cast<std::int32_t>(Draw(360));
        SetScale(o, DrawF(50) * 0.01f + 1.0f);
        o.values[1] = DrawF(5) + 3.0f;
    } else if (o.part == 2) {
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(50) * 0.01f + 1.0f);
    } else if (o.part == 4) {
        SetScale(o, 0.0f);
        o.values[0] = 1.0f;
    }
}

// A wave that leaves the stage bounds goes without a spark, while one that has used up its hit
// leaves one. The hit count is read again after CheckGrazed, so a wave spent there ends in the
// same frame.
bool WaveBullet(Object& o) {
    if (o.x > kShowerRight || o.x < kShowerLeft) {
        Die(o);
        return false;
    }
    if (o.hitsLeft > 0) {
        o.vx += 0.05f;
        // Two parts add up: the weave, which repeats every 120 frames, and a steady drift from the
        // heading. At part time 30 with values[1] = 5 and heading 30 this is 5 - 2.5 = 2.5.
        o.vy = SinDeg(static_cast<float>(o.partTicks) * 3.0f) * o.values[1] +
               SinDeg(-o.Param(0)) * 5.0f;
    }
    o.CheckGrazed(10);
    if (o.hitsLeft > 0) return true;
    SpentSpark(o);
    Die(o);
    return false;
}

bool OwnerShowering(const Object& o) {
    const CharacterEx& owner = o.Owner();
    // Covers the ground spell 601 and the air spell 651; in both the orb goes with part 1 up to
    // tick 48.
    return (owner.action == 601 || owner.action == 651) && owner.part == 1 && owner.partTicks <= 48;
}

// The orb rides on the hand while the shower lasts, loosing a wave every 5 frames; then it
// closes.
bool ChargeOrb(Object& o) {
    if (o.counters[0] == 0) Open(o, 1.0f);
    if (o.counters[0] <= 1) {
        if (OwnerShowering(o)) {
            o.FollowOwner(105, 146);
        } else {
            // The frame that starts the closing still runs the check below, so one last wave can
            // leave when its tick is a multiple of 5.
            o.counters[0] = 2;
        }
        if (o.partTicks % 5 == 0) {
            // Headings spread evenly around 0: a draw of 10 gives 20 and a draw of 50 gives -20.
            const float heading = 30.0f - DrawF(60);
            const float speed = DrawF(40) * 0.1f + 2.0f;
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 1.0f);
        }
        return true;
    }
    // Shrinking by a fifth each frame, an orb of scale 1 falls below kClosedScale on the 21st
    // step.
    ScaleBy(o, 0.8f);
    if (o.scaleX >= kClosedScale) return true;
    Die(o);
    return false;
}

void UpdateShower(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part == 1) {
        goesOn = WaveBullet(o);
    } else if (o.part == 2) {
        goesOn = ArcingSpark(o);
    } else if (o.part == 4) {
        goesOn = ChargeOrb(o);
    }
    if (goesOn) MovingTail(o);
}

// 854.
void EnterGreatSpirit(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    switch (o.part) {
        case 1: {
            const float width = DrawF(10) + 10.0f;
            const auto history = static_cast<std::int32_t>(Draw(10) + 5);
            o.AttachRibbonTrail(kObjectTrail, width, history, 1, 2);
            o.vy = o.Param(1);
            o.hitsLeft = 1;
            o.partTicks = static_cast<std::int32_t>(Draw(360));
            SetScale(o, DrawF(100) * 0.01f + 1.0f);
            o.values[1] = DrawF(5) + 3.0f;
            break;
        }
        case 2:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(50) * 0.01f + 1.0f);
            break;
        case 3:
            o.rotationZ = DrawF(360);
            // Half the draws turn the ring one way and half the other; SpiritRing adds this value
            // to the rotation every frame.
            o.values[1] = Draw(100) < 50 ? 1.0f : -1.0f;
            break;
        case 4:
            SetScale(o, 0.0f);
            o.values[0] = 1.0f;
            // The second float is the spirit's full size. It starts at 1 and GreatSpirit adds 0.01
            // a frame, so the spirit keeps growing after it has opened.
            o.values[1] = 1.0f;
            break;
        case 5:
            EnterScatter(o);
            EnterScatter(o);
            break;
        default:
            break;
    }
}

// Unlike the shower's wave, a rising wave with no hits left is not ended: it keeps its last
// velocity and goes when it passes kWaveTop.
bool RisingWave(Object& o) {
    if (o.y > kWaveTop) {
        Die(o);
        return false;
    }
    if (o.hitsLeft > 0) {
        // The weave widens as values[1] gains 0.1 a frame, so a swing of 4 becomes 10 after 60
        // frames. A heading of -60 adds a steady 2.5 along the facing.
        o.vy += 0.05f;
        o.vx = o.facing * (CosDeg(-o.Param(0)) * 5.0f +
                           SinDeg(static_cast<float>(o.partTicks) * 3.0f) * o.values[1]);
        o.values[1] += 0.1f;
    }
    o.CheckGrazed(10);
    return true;
}

bool SpiritRing(Object& o) {
    HeadingMotion(o);
    // The speed drops by 0.5 a frame and stops at 0.5, so the 25 that SendWaves gives is used up
    // after 49 frames. The ring then creeps on until its alpha runs out.
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.vy *= 0.2f;
    o.rotationZ += o.values[1];
    ScaleUp(o, 0.02f);
    // Checked before the subtraction, so the alpha cannot go below 0: from 255 it reaches 5 after
    // 50 frames and the ring dies on the next.
    if (Alpha(o) < 6) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - 5);
    return true;
}

void SendWaves(Object& o) {
    const float heading = -60.0f - DrawF(60);
    const float speed = DrawF(120) * 0.1f + 10.0f;
    // The spread grows with the spirit: a draw of 50 puts the wave 50 away at size 1 and 75 away
    // at size 1.5.
    const float dx = (100.0f - DrawF(200)) * o.values[1];
    Spawn(o, o.action, o.x + dx, o.y, o.facing, kLayerFront, heading, speed, 1.0f);
    // Calls come 3 ticks apart, so each ring leaves about 15 degrees further round than the last,
    // with a small random shift.
    const float angle = DrawF(6) + static_cast<float>(o.partTicks) * 5.0f;
    Spawn(o, o.action, o.x, o.y, o.facing, angle <= 180.0f ? kLayerFront : kLayerBack, angle, 25.0f,
          3.0f);
}

bool GreatSpirit(Object& o) {
    // States 0 and 1 share this branch, and only 2 closes the spirit. Once w0 is 0 the scale is
    // simply values[1].
    if (o.counters[0] < 2) {
        SetScale(o, (1.0f - o.values[0]) * o.values[1]);
        o.values[0] *= 0.85f;
        o.values[1] += 0.01f;
        if (o.values[0] <= 0.005f) {
            o.values[0] = 0.0f;
            o.counters[0] = 1;
        }
        // The spirit closes on its 210th frame at the latest, sooner if CheckOwnerHit reports true
        // or either fighter has no health left.
        if (++o.counters[1] > 209 || o.CheckOwnerHit(0, 0, 0)) o.counters[0] = 2;
        if (o.Owner().hp <= 0 || (o.target && o.target->hp <= 0)) o.counters[0] = 2;
        if (o.partTicks >= 20 && o.partTicks % 3 == 0) SendWaves(o);
    } else {
        ScaleBy(o, 0.8f);
        if (o.scaleX < kClosedScale) {
            Die(o);
            return false;
        }
    }
    // Runs while closing as well. At 0.1 a frame it takes 20 frames from rest to reach the limit
    // of 2; without a target the speed is left alone.
    if (o.target) {
        if (o.target->x < o.x) o.vx -= 0.1f * o.facing;
        if (o.target->x > o.x) o.vx += 0.1f * o.facing;
        o.vx = std::clamp(o.vx, -2.0f, 2.0f);
    }
    return true;
}

void UpdateGreatSpirit(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case 1:
            goesOn = RisingWave(o);
            break;
        case 2:
            goesOn = ArcingSpark(o);
            break;
        case 3:
            goesOn = SpiritRing(o);
            break;
        case 4:
            goesOn = GreatSpirit(o);
            break;
        default:
            break;
    }
    if (goesOn) MovingTail(o);
}

constexpr HalmetObject::Entry kHalmetWaveSpellObjects[] = {
    {kObjectWaveShower, kObjectWaveShower, EnterShower, UpdateShower},
    {kObjectGreatSpirit, kObjectGreatSpirit, EnterGreatSpirit, UpdateGreatSpirit},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> WaveSpellObjects() {
    return kHalmetWaveSpellObjects;
}

}  // namespace halmet
