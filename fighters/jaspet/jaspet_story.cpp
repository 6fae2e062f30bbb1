#include "fighters/jaspet/jaspet_story.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"

namespace jaspet {}  // namespace jaspet
