/*
 * Gathers the entry groups of all the fighter's pooled objects into one table, built on the first
 * request and shared from then on, and computes positions on a stretched, tilted ellipse for
 * objects that circle something.
 */
#include "fighters/vossel/vossel_object.h"

#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_story.h"

void VosselObject::PlaceOnEllipse(float r, float t, float rot, float cx, float cy, float sx,
                                  float sy) {
    float px = r * CosDeg(t) * sx;
    float py = r * SinDeg(t) * sy;
    // The turn comes after the stretch, so the ellipse itself tilts. With r 150, t 90, sy 0.5 and
    // rot 90, the point (0, 75) becomes (-75, 0).
    if (rot != 0.0f) {
        const float turnedX = px * CosDeg(rot) - py * SinDeg(rot);
        const float turnedY = px * SinDeg(rot) + py * CosDeg(rot);
        px = turnedX;
        py = turnedY;
    }
    // Only x is mirrored by the facing.
    x = cx + static_cast<float>(facing) * px;
    y = cy + py;
}

const VosselObject::ActionTable& VosselObject::Actions() {
    using namespace vossel;
    static const ActionTable table{
        OrbObjects(),         ShotObjects(),      FlameObjects(),      SkillObjects(),
        RushObjects(),        PillarObjects(),    SpellObjects(),      SunObjects(),
        HoveringSunObjects(), BeamObjects(),      SmallSunObjects(),   FireballObjects(),
        RunnerObjects(),      DashObjects(),      ShieldObjects(),     GreatSunObjects(),
        AuraObjects(),        StateObjects(),     RisingOrbObjects(),  SecondOrbObjects(),
        FanObjects(),         FlightObjects(),    MarkObjects(),       StoryRingObjects(),
        StoryRushObjects(),   StoryStarObjects(), StoryFinalObjects(), StorySceneObjects()};
    return table;
}
