// The exploding units and their burst pieces: the thrown unit 815 of skills 520-523 flies
// in an arc and bursts on the floor, or sticks to the opponent and bursts 120 frames later (a
// unit shot down bursts silently and flies back); the lobbed unit 816 of skills 525 and 526
// bursts near the opponent's middle on its way down, or on the floor. The burst is a core
// that fades to red, a flickering ring and a shock ring.
#include <algorithm>

#include "battle/stage_services.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kThrownFlight = 0;
constexpr std::int16_t kSpentBody = 1;
constexpr std::int16_t kBurstCore = 2;
constexpr std::int16_t kBurstRing = 3;
constexpr std::int16_t kShockRing = 4;
constexpr std::int16_t kStuckCore = 5;
constexpr std::int16_t kStuck = 6;
constexpr std::int8_t kThrownSkillIndex = 1;
constexpr std::int8_t kLobbedSkillIndex = 5;
constexpr int kOwnSoundBurst = 6;
constexpr std::int32_t kStuckFrames = 120;

// Only the core is spawned here, under the unit's own action id; the core's entry then spawns the
// two rings through EnterBurstPiece.
void MakeBurst(Object& o, std::int16_t corePart) {
    ShakeCamera(5.0f);
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, corePart);
    o.PlayCharacterSound(kOwnSoundBurst);
}

// One action id serves both the flying unit and its burst pieces, so the start part has to be set
// before the branch. In flight, params 0 and 1 are an angle and a speed, and the body gets a hit
// of its own from skill level 2 up.
void EnterThrownUnit(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kThrownSkillIndex;
    GotoStartPart(o);
    if (o.part == kThrownFlight) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (o.Owner().effectiveSkillLevels[kThrownSkillIndex] >= 2) o.hitsLeft = 1;
    } else {
        EnterBurstPiece(o);
    }
}

void EnterLobbedUnit(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kLobbedSkillIndex;
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kThrownFlight) {
        // Here params 0 and 1 are plain velocities, not the angle and speed of the thrown unit.
        o.vx = o.params[0];
        o.vy = o.params[1];
        // This replaces the 1 set above, so in flight the body can hit at level 4 alone, while
        // burst pieces keep their hit.
        o.hitsLeft = o.Owner().effectiveSkillLevels[kLobbedSkillIndex] == 4 ? 1 : 0;
    } else {
        EnterBurstPiece(o);
    }
}

// The order of the tests decides ties: a unit that reaches the floor in the frame it hits bursts
// there and does not stick. True means the frame is settled and the caller must not step the
// animation.
bool Fly(Object& o) {
    if (o.CheckOwnerHit(0, 1, 4)) {
        Die(o);
        return true;
    }
    // The test looks one frame ahead, so the unit does not sink in: with the floor at 0, y 8 and
    // vy -10, the next height would be -2 and it bursts now.
    if (FloorUnder(o) >= o.y + o.vy) {
        o.NextPart();
        // The burst is made before y is set to the floor, so it appears at the height the unit had
        // in flight.
        MakeBurst(o, kBurstCore);
        o.y = FloorUnder(o);
        o.vy = -o.vy;
        o.vx *= 0.2f;
        o.colorMode = 1;
        return true;
    }
    // The core is spawned directly, without MakeBurst's camera shake and sound. The body turns
    // back at a fifth of its speed: vx 10 becomes -2.
    if (o.hp < 0) {
        o.NextPart();
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kBurstCore);
        o.vy = -o.vy;
        o.vx = -0.2f * o.vx;
        o.colorMode = 1;
        return true;
    }
    if ((o.hitResult == 1 || o.hitResult == 7) && o.target) {
        // The offset is stored as target minus unit and Stick subtracts it again: a unit at 470 on
        // a target at 500 keeps 30, and is put at 490 when the target moves to 520.
        o.values[0] = o.target->x - o.x;
        o.values[1] = o.target->y - o.y;
        o.GotoPart(kStuck);
        o.vx = o.vy = 0.0f;
        return true;
    }
    if (OffStage(o)) {
        Die(o);
        return true;
    }
    o.vy -= 0.5f;
    Move(o);
    return false;
}

// The spent body of both units falls and spins here until its fade ends it; its speeds were set by
// whichever function sent it to this part.
bool Tumble(Object& o) {
    o.colorMode = 1;
    o.rotationZ += 15.0f;
    if (FadeAboveOrEnd(o, 5)) return true;
    o.vy -= 0.5f;
    Move(o);
    return false;
}

bool Stick(Object& o) {
    if (o.CheckOwnerHit(0, 1, 4)) {
        Die(o);
        return true;
    }
    // Without a target the unit stays where it is, but the countdown goes on.
    if (o.target) {
        o.x = o.target->x - o.values[0];
        o.y = o.target->y - o.values[1];
    }
    if (o.partTicks < kStuckFrames) return false;
    o.GotoPart(kSpentBody);
    MakeBurst(o, kStuckCore);
    o.vy = DrawF(30) * 0.1f + 5.0f;
    o.vx = 5.0f - DrawF(10);
    return true;
}

// The lobbed unit bursts falling within 50 of the opponent's middle, on the floor or shot.
bool Lob(Object& o) {
    // From 0 the unit makes one full turn in 24 frames and then holds at 360.
    o.rotationZ = std::min(o.rotationZ + 15.0f, 360.0f);
    if (o.CheckOwnerHit(0, 1, 4)) {
        Die(o);
        return true;
    }
    bool nearMiddle = false;
    if (o.target) {
        const float dx = o.target->x - o.x;
        const float dy = o.target->y + 100.0f - o.y;
        // Squared distances are compared, so 30 across and 40 up gives exactly 2500 and still
        // counts. A rising unit passes the opponent without bursting.
        nearMiddle = o.vy < 0.0f && dx * dx + dy * dy <= 2500.0f;
    }
    if (nearMiddle || FloorUnder(o) >= o.y + o.vy || o.hp < 0) {
        o.NextPart();
        MakeBurst(o, kBurstCore);
        o.colorMode = 1;
        // A quarter of the fall is turned into a rebound, plus a random part: vy -12 gives 3
        // before the draw. A unit shot while rising at 8 gets -2 instead.
        o.vy = DrawF(10) - 0.25f * o.vy;
        o.vx *= 0.2f;
        return true;
    }
    if (OffStage(o)) {
        Die(o);
        return true;
    }
    o.vy -= 1.0f;
    Move(o);
    return false;
}

// Each part's function reports whether it has already settled the frame by changing part or ending
// the object; only otherwise does the animation step. The default case takes the burst pieces,
// whose flickering ring grows twice as fast for the lobbed unit.
void UpdateExplodingUnit(Object& o) {
    if (ErasedByCollision(o)) return;
    const bool lobbed = o.action == kObjectLobbedUnit;
    bool stop = false;
    switch (o.part) {
        case kThrownFlight:
            stop = lobbed ? Lob(o) : Fly(o);
            break;
        case kSpentBody:
            stop = Tumble(o);
            break;
        case kStuck:
            if (!lobbed) stop = Stick(o);
            break;
        default:
            stop = UpdateBurstPiece(o, lobbed ? 0.04f : 0.02f);
            break;
    }
    if (!stop) StepOrDie(o);
}

constexpr Object::Entry kBurstObjectsEntries[] = {
    {kObjectThrownUnit, kObjectThrownUnit, EnterThrownUnit, UpdateExplodingUnit},
    {kObjectLobbedUnit, kObjectLobbedUnit, EnterLobbedUnit, UpdateExplodingUnit},
};

}  // namespace

namespace pennoc {

bool BurstCore(PennocObject& o) {
    o.CheckGrazed(0);
    o.scaleX -= 0.01f;
    o.scaleY = o.scaleX;
    // The colour is lowered only while the core lives on, since the fade may end it here.
    if (FadeAboveOrEnd(o, 10)) return true;
    LowerGreenBlue(o, 10);
    return false;
}

bool FlickerRing(PennocObject& o, float growth) {
    o.scaleX += growth;
    o.scaleY = o.scaleX;
    return RingFade(o, 20);
}

// The two low colour bytes drop by 30 a frame and the upper two are kept. The floor at 0 matters
// because the bytes are unsigned: 255 reaches 15 after eight frames, and the ninth gives 0 where a
// plain subtraction would wrap and spill into the other bytes.
bool ShockRing(PennocObject& o) {
    o.scaleX += 0.1f;
    o.scaleY = o.scaleX;
    for (int shift : {0, 8}) {
        const std::uint32_t byte = (o.color >> shift) & 0xFFu;
        const std::uint32_t lowered = byte < 30 ? 0 : byte - 30;
        o.color = (o.color & ~(0xFFu << shift)) | lowered << shift;
    }
    return FadeOut(o, 25);
}

// The hit is given to the core that calls this, not to the rings.
void SpawnBurstRings(PennocObject& o, std::int16_t firstPart, std::int16_t secondPart) {
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, firstPart);
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, secondPart);
    o.hitsLeft = 1;
}

void EnterBurstPiece(PennocObject& o) {
    if (o.part == kBurstCore || o.part == kStuckCore) {
        SpawnBurstRings(o, kBurstRing, kShockRing);
    } else if (o.part == kShockRing) {
        o.rotationZ = DrawF(360);
    }
}

// The part numbers 2 to 5 are fixed in this file, so an object that uses these pieces must number
// its parts the same way. Other parts return false and simply animate.
bool UpdateBurstPiece(PennocObject& o, float ringGrowth) {
    switch (o.part) {
        case kBurstCore:
        case kStuckCore:
            return BurstCore(o);
        case kBurstRing:
            return FlickerRing(o, ringGrowth);
        case kShockRing:
            return ShockRing(o);
        default:
            return false;
    }
}

std::span<const PennocObject::Entry> BurstObjects() {
    return kBurstObjectsEntries;
}

}  // namespace pennoc
