#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"

class Pennoc;

// Pennoc's pooled objects (ids 800-999): its units, their links, shots, beams and glows. One
// id serves a family of pieces, the part chosen at creation.
class PennocObject : public FighterModuleObject<Pennoc, PennocObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();

    // The link's frame: at the owner's hand, turned and stretched toward its parent unit;
    // true when it ended (no parent, or the parent reached `endPart`).
    bool LinkToTarget(std::int16_t endPart);
    // The return's frame: flies back toward the owner's hand, 2 faster a frame up to 20;
    // true when it arrived and ended.
    bool ReturnToOwner();

    // This relay's entry in the owner's relay tables (written when it registers).
    std::int16_t relaySlot = 0;
};

namespace pennoc {

// The steps the unit programs share.
// Heading for the return: behind the fighters, facing the owner, from a standstill.
void PrepareReturn(PennocObject& o);
// Facing the owner by position (kept when level).
void FaceOwner(PennocObject& o);
// The return part's frame; true when the unit arrived (it ended).
bool ReturnPart(PennocObject& o);
// The knocked-away part's frame: tumbling, falling and fading by `fade`; true when it ended.
bool KnockedAway(PennocObject& o, std::int32_t fade);
// While the alpha is above `step` it falls by it, else the object ends (true then).
bool FadeAboveOrEnd(PennocObject& o, std::int32_t step);
// The expanding rings' fade from their second frame: while the blue byte is `step` or less
// green and blue fall by it (wrapping, so the ring flashes pale again); otherwise the ring
// turns red and its alpha falls by `step`. True when it ended.
bool RingFade(PennocObject& o, std::int32_t step);
// The shots' end by the collision pass (a result of 5); true when it ended.
bool ErasedByCollision(PennocObject& o);
// The owner is in a hit reaction (actions 50-149).
bool OwnerHit(const PennocObject& o);
// Outside the stage area an object ends.
bool OffStage(const PennocObject& o);
// Ends the object when it is off stage (true then).
bool DiedOffStage(PennocObject& o);
// Off stage the object ends (true), else it moves along its facing.
bool MoveOrLeave(PennocObject& o);
// The angle from the object to the opponent's body (y + 100), along its facing.
float AimAtOpponent(const PennocObject& o);
// A link child: the part `linkPart` child of the same id at the object.
void SpawnLink(PennocObject& o, std::int16_t linkPart);
// The part has just begun by the animation (after the step).
bool Entered(const PennocObject& o, std::int16_t part);
// The first tick in a part, also one entered by GotoPart or at creation (before the step).
bool FirstTick(const PennocObject& o);

// The glow of a guarding unit: set up large, tilted, turned at random and unseen.
void EnterGuardGlow(PennocObject& o);
// Its frame: it turns, pulses while its parent is in `activePart` and then fades to blue;
// true when it ended (also with no parent).
bool GuardGlow(PennocObject& o, std::int16_t activePart);

// The burst pieces of the exploding units (a core in part 2, or 815's 5, that makes the ring
// of part 3 and the shock ring of part 4): their set-up, and their frame with the ring
// growing by `ringGrowth`; true when the piece ended (false for any other part).
void EnterBurstPiece(PennocObject& o);
bool UpdateBurstPiece(PennocObject& o, float ringGrowth);
// The same pieces for ids that keep them in other parts: a core makes its two rings (in
// this order) and hits once; each frame returns true when the piece ended.
void SpawnBurstRings(PennocObject& o, std::int16_t firstPart, std::int16_t secondPart);
bool BurstCore(PennocObject& o);
bool FlickerRing(PennocObject& o, float growth);
bool ShockRing(PennocObject& o);

// A charge particle (parts 0-6, one sprite each): set up to converge on `target`; its frame
// (true when it ended; false for any other part).
void EnterChargeParticle(PennocObject& o, WorldPoint target);
bool ChargeParticleFrame(PennocObject& o);

// The groups of the object table, each in its own file.
// The guard glow 998 (pennoc_state_objects.cpp).
std::span<const PennocObject::Entry> StateObjects();
// The A attacks' units 849 (pennoc_normal_unit_objects.cpp).
std::span<const PennocObject::Entry> NormalUnitObjects();
// The B attacks' sweep unit 801, walking unit 803, its shots 804 and the spark 800
// (pennoc_walker_objects.cpp).
std::span<const PennocObject::Entry> WalkerObjects();
// The C attacks' relay unit 805, its shots 806 and charged beam 807
// (pennoc_relay_objects.cpp).
std::span<const PennocObject::Entry> RelayObjects();
// The slot 0 skills' sentry 810 (pennoc_sentry_objects.cpp).
std::span<const PennocObject::Entry> SentryObjects();
// Slot 0's returning unit 811 and ring units 812 (pennoc_returner_objects.cpp).
std::span<const PennocObject::Entry> ReturnerObjects();
// Slot 1's thrown unit 815, lobbed unit 816 and their burst pieces (pennoc_burst_objects.cpp).
std::span<const PennocObject::Entry> BurstObjects();
// Slot 1's walking unit 817 (pennoc_walker_unit_objects.cpp).
std::span<const PennocObject::Entry> WalkerUnitObjects();
// Slot 2's diving units 820, slashing units 821 (and the same of spells 610 and 660, 860)
// and thrower units 822 (pennoc_slot2_unit_objects.cpp).
std::span<const PennocObject::Entry> Slot2UnitObjects();
// The relays and links of the rush spell 609/659, 859 (pennoc_relay_link_objects.cpp).
std::span<const PennocObject::Entry> RelayLinkObjects();
// The bursting units of spells 600 and 603, 850 and 853 (pennoc_spell_burst_objects.cpp).
std::span<const PennocObject::Entry> SpellBurstObjects();
// The ring units of spells 601 and 604, 851 and 854 (pennoc_spell_ring_objects.cpp).
std::span<const PennocObject::Entry> SpellRingObjects();
// The beam units of spells 602 and 652 (852) and 605 (855) (pennoc_spell_beam_objects.cpp).
std::span<const PennocObject::Entry> SpellBeamObjects();
// The laser units 856 of spell 606 (pennoc_spell_laser_objects.cpp).
std::span<const PennocObject::Entry> SpellLaserObjects();
// The cross unit 857 of spells 607 and 657 (pennoc_spell_cross_objects.cpp).
std::span<const PennocObject::Entry> SpellCrossObjects();
// The steered unit 858 of spell 608 (pennoc_steered_unit_objects.cpp).
std::span<const PennocObject::Entry> SteeredUnitObjects();
// The walker units 861 of spell 611 (pennoc_spell_walker_objects.cpp).
std::span<const PennocObject::Entry> SpellWalkerObjects();
// The story shooting units 900, their shots 901, trail and burst pieces 902 and the charge
// particles 970 (pennoc_story_unit_objects.cpp).
std::span<const PennocObject::Entry> StoryUnitObjects();
// The ring of units 910 (pennoc_story_ring_objects.cpp).
std::span<const PennocObject::Entry> StoryRingObjects();
// The barrage orbs 920 (pennoc_story_orb_objects.cpp).
std::span<const PennocObject::Entry> StoryOrbObjects();
// The large units 930 and their charge particles 933 (pennoc_story_large_unit_objects.cpp).
std::span<const PennocObject::Entry> LargeUnitObjects();
// The large units' beams 931 and needles 932 (pennoc_story_large_unit_attacks.cpp).
std::span<const PennocObject::Entry> LargeUnitAttackObjects();
// The story card clock 940 (pennoc_story_clock_objects.cpp).
std::span<const PennocObject::Entry> CardClockObjects();
// The clock's sparks, markers, strikes and shower 941 and its explosions 942
// (pennoc_story_clock_pieces.cpp).
std::span<const PennocObject::Entry> ClockPieceObjects();
// The scripted carrier 999 of scenario event 8 (pennoc_story_scene_objects.cpp).
std::span<const PennocObject::Entry> StorySceneObjects();
// Slot 3's orbiters 830 and beam units 831 and 834 (pennoc_orbiter_objects.cpp).
std::span<const PennocObject::Entry> OrbiterObjects();
// Slot 3's homing relay 825 and relay laser 827 (pennoc_laser_objects.cpp).
std::span<const PennocObject::Entry> LaserObjects();

}  // namespace pennoc
