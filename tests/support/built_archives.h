#pragma once

#include <gtest/gtest.h>

// Mounts the three archives the build puts beside the tests, in the game's order, by
// absolute path (a test may change its working folder afterwards). Fails naming the first
// one that is missing.
::testing::AssertionResult MountBuiltArchives();
