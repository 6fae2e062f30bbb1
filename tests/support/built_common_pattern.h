#pragma once

// The common fighter pattern read from the archives the build puts beside the tests (every
// texture stands in as handle 1). False, with a test failure, when they are missing.
bool LoadBuiltCommonPattern();
void UnloadBuiltCommonPattern();
