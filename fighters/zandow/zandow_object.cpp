/*
 * Joins the spans returned by the group functions into one action table for Zandow's objects; the
 * static local is built on the first call and later calls return the same table.
 */
#include "fighters/zandow/zandow_object.h"

#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_story.h"

const ZandowObject::ActionTable& ZandowObject::Actions() {
    using namespace zandow;
    static const ActionTable table{BulletObjects(),     DebrisObjects(),  ShotObjects(),
                                   GlowObjects(),       WaveObjects(),    ShellObjects(),
                                   OrbObjects(),        SoulObjects(),    GrabSpellObjects(),
                                   StormSpellObjects(), AirFormObjects(), StoryObjects(),
                                   StorySceneObjects()};
    return table;
}
