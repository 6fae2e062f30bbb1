#pragma once

#include <ostream>

#include "effects/pattern_store.h"

// One line per sequence id in ascending order (aliases included):
// "id ID parts P frames F1,F2,... loop L1,L2,...".
void DumpPatternStore(const PatternStore& store, std::ostream& out);
