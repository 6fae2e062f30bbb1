// The bomb 820 of 540-543: the bomb (part 0) with its glow (7), lobbed by its charge and
// bursting where it lands into a blast (8-10 by level), a flash (6) and twelve sparkles (5);
// and the aura (11) behind the fighter during the air throw. The rising shot's burst makes
// sparkles of it too.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace skill_bomb_objects_local {

using namespace qolbey;
using namespace object_kit;
using fighter_kit::SkillLevel;
using Object = QolbeyObject;

// The same index as kThrowIndex of the throw itself, so the bomb reads its level from the skill
// that threw it.
constexpr std::int8_t kBombIndex = 2;
// Spawns name the part as a float in the third parameter, and several write it as a literal (5.0f,
// 6.0f, 7.0f, and 11.0f in the air throw). Renumbering a part here means changing those too.
constexpr int kBombFlying = 0;
constexpr int kBombSparkle = 5;
constexpr int kBombFlash = 6;
constexpr int kBombGlow = 7;
constexpr int kBombFirstBlast = 8;
constexpr int kBombLastBlast = 10;
constexpr int kBombAura = 11;
constexpr std::int32_t kEffectLanding = 127;
constexpr int kSoundBlast = 8;

// One object number serves the bomb, its glow, the burst and the aura. The part is settled by
// GotoStartPart, so the tests on o.part have to come after it.
void EnterSkillBomb(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBombIndex;
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kBombFlying) {
        // params[1] is the throw's stored charge divided by 40. With no charge the bomb leaves at
        // 3 across and 6 up; a charge of 60 arrives as 1.5 and gives 12 and 15.
        o.vx = 6.0f * o.params[1] + 3.0f;
        o.vy = 6.0f * o.params[1] + 6.0f;
        // The glow has to be a child, since its update reads the bomb's place through o.parent.
        SpawnChild(o, kObjectSkillBomb, o.x, o.y, o.facing, -1, 0.0f, 0.0f, 7.0f);
        o.castsShadow = true;
        o.shadowOffset = -6.0f;
    }
    if (o.part == kBombSparkle) {
        SetScale(o, 1.0f + static_cast<float>(RandomU32() % 100) * 0.01f);
        o.rotationZ = static_cast<float>(RandomU32() % 360);
    }
    if (o.part == kBombAura) {
        o.rotationY = 80.0f;
        // Starts invisible; Aura adds 20 a frame, so it is fully opaque on the 13th update.
        SetAlpha(o, 0);
    }
}

// The blast's part by the throw's level: 8 at level 0, 9 at 1-2, 10 at 3-4.
float BlastPart(const Qolbey& owner) {
    const int level = SkillLevel(owner, kBombIndex);
    return level == 0 ? 8.0f : (level <= 2 ? 9.0f : 10.0f);
}

// Called by Fly at the floor. Die comes last because the effects, the blast and the sparkles all
// take their place and facing from the bomb.
void Explode(Object& o) {
    Qolbey& owner = o.Owner();
    o.vx = o.vy = 0.0f;
    o.CreateEffect(kEffectLanding, o.x, o.y, o.facing, static_cast<std::uint8_t>(-1));
    o.CreateEffect(kEffectLanding, o.x, o.y, static_cast<std::int8_t>(-o.facing),
                   static_cast<std::uint8_t>(-1));
    for (float part : {BlastPart(owner), 6.0f}) {
        const float params[3] = {0.0f, 0.0f, part};
        owner.CreateObject(kObjectSkillBomb, o.x, o.y, o.facing, 1, params, 3);
    }
    owner.PlayCharacterSound(kSoundBlast);
    for (int i = 0; i < 12; ++i) {
        // Each sparkle starts from its own 30-degree sector, so number 3 starts at 90 degrees
        // before the random turn. This spreads the twelve round the whole circle.
        const float angle = static_cast<float>(30 * i) + static_cast<float>(RandomInt(30));
        const float speed = 15.0f + static_cast<float>(RandomInt(50)) * 0.1f;
        Spawn(o, kObjectSkillBomb, o.x, o.y, o.facing, LayerForAngle(angle), angle, speed, 5.0f);
    }
    Die(o);
}

// False when the bomb is gone.
bool Fly(Object& o) {
    // A hit here ends the bomb without Explode, so there is no blast, flash or sparkle.
    if (o.CheckOwnerHit(0, 5, 10)) {
        Die(o);
        return false;
    }
    o.rotationZ += 8.0f;
    // An uncharged bomb's upward speed of 6 is used up after 8 frames, and from then on it falls.
    o.vy -= 0.75f;
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return false;
    }
    if (o.partTicks % 3 == 0) {
        const float angle = static_cast<float>(RandomU32() % 360);
        const float look = static_cast<float>(RandomU32() % 4);
        Spawn(o, kObjectPuff, o.x, o.y, o.facing, 1, angle, 5.0f, look);
    }
    // Tested before Move, so it judges the place reached last frame; the bomb bursts on the update
    // after it has come down to the floor.
    if (FloorUnder(o) >= o.y) {
        Explode(o);
        return false;
    }
    Move(o);
    return true;
}

// The aura follows the fighter through the throw, then fades.
bool Aura(Object& o) {
    const Qolbey& owner = o.Owner();
    o.rotationZ += 2.0f;
    // counters[0] is 0 while the aura rides and 1 once it fades. Nothing sets it back, so a later
    // throw needs a new aura.
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(Alpha(o) + 20, 255));
        const bool throwing = owner.action == 542 || owner.action == 543;
        // Frame 4 of part 2 lets the aura go, the same frame at which UpdateAirThrow raises the
        // fighter's gravity.
        if (throwing && (owner.part <= 1 || (owner.part == 2 && owner.frame <= 3))) {
            o.x = owner.x;
            o.y = owner.y;
        } else {
            o.counters[0] = 1;
        }
        return true;
    }
    if (Alpha(o) < 15) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - 15);
    return true;
}

// Alpha is tested before the step is taken, so it can't drop below zero: with a step of 30, 255
// goes down to 15 in eight frames and the ninth kills the object.
bool Fade(Object& o, std::int32_t step, bool lowerColour) {
    if (Alpha(o) < step) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - step);
    if (lowerColour) LowerChannels(o, step, true, true, false);
    return true;
}

// Each part has its own branch. goesOn is false when the branch has already killed the object or
// turned it into its burst, and then the animation step must be skipped.
void UpdateSkillBomb(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part == kBombFlying) {
        goesOn = Fly(o);
    } else if (o.part == kBombSparkle) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        // The speed drops after the velocity was taken from it, so the first frame moves at the
        // full spawn speed. The floor of 0.5 keeps the sparkle drifting until it has faded.
        o.params[1] = std::max(o.params[1] * 0.95f, 0.5f);
        o.x += o.vx * o.facing;
        // Only a quarter of the vertical speed is used, which flattens the round burst into a wide
        // one.
        o.y += o.vy * 0.25f;
        ScaleUp(o, 0.01f);
        goesOn = Fade(o, 4, ((o.color >> 8) & 0xFFu) >= 4);
    } else if (o.part == kBombFlash) {
        ScaleUp(o, 0.4f);
        goesOn = Fade(o, 30, true);
    } else if (o.part == kBombGlow) {
        const Object* bomb = o.parent;
        // The glow ends with its bomb: it dies when the parent is gone or has gone on to part 2 or
        // later.
        if (!bomb || bomb->part >= 2) {
            Die(o);
            return;
        }
        o.x = bomb->x;
        o.y = bomb->y;
    } else if (o.part >= kBombFirstBlast && o.part <= kBombLastBlast) {
        // The blast tests for grazes and bullets in its frames 0 and 1; its later frames leave
        // both checks out.
        if (o.frame <= 1) {
            o.CheckGrazed(0);
            o.CheckBulletClash(10);
        }
    } else if (o.part == kBombAura) {
        goesOn = Aura(o);
    }
    if (!goesOn) return;
    if (StepOrDie(o)) return;
    // A sparkle or flash lives one animation frame; a blast ends as it runs into the next.
    if (o.part >= 1 && o.part <= 6 && o.frameTimer == 0) Die(o);
    if (PartJustBegun(o, 9) || PartJustBegun(o, 10) || PartJustBegun(o, 11)) Die(o);
}

constexpr Object::Entry kSkillBombObjectsEntries[] = {
    {kObjectSkillBomb, kObjectSkillBomb, EnterSkillBomb, UpdateSkillBomb},
};

}  // namespace skill_bomb_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SkillBombObjects() {
    return skill_bomb_objects_local::kSkillBombObjectsEntries;
}

}  // namespace qolbey
