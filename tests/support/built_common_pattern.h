#pragma once

// The common fighter pattern read from the archives the build puts beside the tests (every
// texture stands in as handle 1), and the fighters made until the unload share one read of
// each fighter pattern (shared_fighter_patterns.h). False, with a test failure, when they
// are missing.
bool LoadBuiltCommonPattern();
void UnloadBuiltCommonPattern();
