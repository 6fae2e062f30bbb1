#pragma once

#include <gtest/gtest.h>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"

// A suite that reads the built archives beside the tests as the game does: mounted, with
// packed data on.
class PackedArchiveTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        SetPackedDataEnabled(true);
        for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
            ASSERT_TRUE(MountArchive(archive)) << archive << " was not built beside the tests";
        }
    }
    static void TearDownTestSuite() {
        SetPackedDataEnabled(false);
        ResetPackageManager();
    }
};
