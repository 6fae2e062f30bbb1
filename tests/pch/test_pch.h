// The headers every test program parses (GoogleTest dominates), precompiled once per clang
// tree; see tests/CMakeLists.txt.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>
