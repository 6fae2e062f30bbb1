#include "fighters/zandow/zandow_story.h"

#include <algorithm>

#include "battle/frontend_services.h"
#include "engine/core/random.h"

namespace zandow {}  // namespace zandow
