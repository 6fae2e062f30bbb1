// The program folder the build makes runs the game in full-data mode: its settings file
// names the folder of the predecessor's two stand-in archives, and both mount, so every
// fighter, stage and arcade route of the data set is offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/ini_file.h"
#include "engine/io/package_manager.h"

namespace {

TEST(PredecessorArchives, TheBuiltSettingsFileNamesTwoArchivesThatMount) {
    const std::string ini = (std::filesystem::current_path() / "configex482.ini").string();
    ASSERT_TRUE(std::filesystem::is_regular_file(ini)) << ini;
    const std::string folder = GetIniString(ini, "zk309path", "path");
    ASSERT_FALSE(folder.empty());
    for (const char* name : {"zk309a.dat", "zk309b.dat"}) {
        CPackageManager packages;
        EXPECT_TRUE(packages.Mount(folder + "/" + name)) << folder << "/" << name;
    }
}

}  // namespace
