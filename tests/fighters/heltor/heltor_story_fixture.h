#pragma once

#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_story.h"

// The fighter as a story opponent: the bench's MakeStory, StoryFrame and StoryUntilAction
// run its story program.
class HeltorStoryFixture : public HeltorFixture {};
