/*
 * Registers the commands before every load, since Unload removes them.
 */
#include "script/timeline_scene_animation.h"

bool TimelineSceneAnimation::Load(const char* path) {
    timeline_.RegisterTimelineCommands();
    return timeline_.LoadTimeline(path ? path : "");
}
