/*
 * Gives Qolbey's objects shared helpers for lowering colour channels, dying when the owner is hit,
 * testing the floor and moving by angle, and joins the entry lists of the object groups into one
 * action table.
 */
#include "fighters/qolbey/qolbey_object.h"

#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_story.h"

namespace qolbey {

void LowerChannels(QolbeyObject& o, std::int32_t step, bool red, bool green, bool blue) {
    const auto lower = [&](int shift) {
        // Wraps within the byte instead of stopping at zero: 0x05 less 0x0A gives 0xFB, so a
        // caller fading out must stop in time. The mask keeps the borrow out of the neighbouring
        // channels.
        const std::uint32_t channel =
            ((o.color >> shift) - static_cast<std::uint32_t>(step)) & 0xFFu;
        o.color = (o.color & ~(0xFFu << shift)) | channel << shift;
    };
    if (red) lower(16);
    if (green) lower(8);
    if (blue) lower(0);
}

bool DiesWithOwnerHit(QolbeyObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(0, a, b)) return false;
    object_kit::Die(o);
    return true;
}

bool OnTheFloor(const QolbeyObject& o) {
    // Standing exactly at floor height counts as on the floor.
    return o.y <= object_kit::FloorUnder(o);
}

void MovePolar(QolbeyObject& o, float angle, float speed) {
    o.SetVelocityPolar(angle, speed);
    object_kit::Move(o);
}

}  // namespace qolbey

const QolbeyObject::ActionTable& QolbeyObject::Actions() {
    using namespace qolbey;
    // Built once, on the first call; later calls return the same table.
    static const ActionTable table{
        StateObjects(),        FlareObjects(),       ShotObjects(),        LargeShotObjects(),
        BombObjects(),         BeamObjects(),        SkillObjectsSlot01(), RisingShotObjects(),
        SkillBombObjects(),    VolleyObjects(),      StarObjects(),        LaserObjects(),
        PillarObjects(),       FlaskObjects(),       SpellBeamObjects(),   BurstObjects(),
        SpellBombObjects(),    SpellHopObjects(),    SpellSweepObjects(),  SpellFanObjects(),
        SpellBigStarObjects(), SpellStreamObjects(), SpellRingObjects(),   SpellDashObjects(),
        StorySceneObjects(),   StoryStarObjects(),   StoryBeamObjects(),   SpellKickBombObjects(),
        SpellOrbiterObjects(), SpellOrbObjects()};
    return table;
}
