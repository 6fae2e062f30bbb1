/*
 * Mounts the archives one after another and stops at the first failure, leaving those already
 * mounted for the caller to reset.
 */
#include "support/built_archives.h"

#include <filesystem>

#include "engine/io/package_manager.h"

::testing::AssertionResult MountBuiltArchives() {
    for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
        if (!MountArchive(std::filesystem::absolute(archive).string())) {
            return ::testing::AssertionFailure() << archive << " was not built beside the tests";
        }
    }
    return ::testing::AssertionSuccess();
}
