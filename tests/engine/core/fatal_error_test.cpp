/*
 * Captures stderr around a FatalError call, which must print its message there and throw 0; thrown
 * starts at -1, so 0 proves the catch ran.
 */
#include "engine/core/fatal_error.h"

#include <gtest/gtest.h>

namespace {

TEST(FatalError, ReportsTheMessageAndThrowsZero) {
    testing::internal::CaptureStderr();
    int thrown = -1;
    try {
        FatalError("could not start", "Error");
    } catch (FatalErrorException value) {
        thrown = value;
    }
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(thrown, 0);
    EXPECT_NE(report.find("could not start"), std::string::npos);
}

}  // namespace
