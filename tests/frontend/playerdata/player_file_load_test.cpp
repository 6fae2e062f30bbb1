#include "frontend/playerdata/player_file_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "engine/io/output_gate.h"
#include "support/player_file_permissions.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kLoadTestMaxSize = 64;

// A record whose file holds "good", or "good" and more bytes that are left out; anything
// else is damaged.
PlayerFileDecoder SaysGoodDecoder(std::vector<uint8_t>* decoded) {
    return [decoded](const std::vector<uint8_t>& bytes, std::string* problem) {
        const std::string text(bytes.begin(), bytes.end());
        if (text.rfind("good", 0) != 0) {
            *problem = "the file does not say good";
            return false;
        }
        if (text.size() > 4) *problem = "bytes after good are left out";
        *decoded = bytes;
        return true;
    };
}

std::vector<uint8_t> BytesOfText(const std::string& text) {
    return {text.begin(), text.end()};
}

// What holds the name "file.damaged" before the load: a copy kept before, or a symbolic link
// of the player's (to a file elsewhere, or to nothing), none of which the new copy may take.
enum class KeptBefore { kNothing, kFile, kLinkToFile, kDanglingLink };

// Every way a player's file can be found, and what becomes of it: a missing one and a taken
// one are nothing to tell; one that cannot be opened or read is not damaged and stays as it
// is (another user's file, a folder where the file should be); a damaged one (it does not
// decode, or it is larger than any the game writes) is kept aside under a free name (a name a
// file or a symbolic link holds, dangling or not, is not free), or
// stays as it is when its folder takes no new name. One line on standard error for each
// that is not simply taken or missing.
TEST(PlayerFileLoadTest, EachFileIsTakenLeftAloneOrKeptAsideAsItDeserves) {
    struct Case {
        const char* name;
        const char* contents;  // null: no file; "/": a folder
        unsigned fileMode;
        unsigned folderMode;
        KeptBefore keptBefore;
        PlayerFileLoad load;
        PlayerFileRefusal refusal;
        const char* keptAs;  // where the file is afterwards; null: where it was
        const char* said;    // in the line on standard error; null: no line
    };
    const std::string tooLarge(kLoadTestMaxSize + 1, 'g');
    const Case cases[] = {
        {"missing", nullptr, 0644, 0755, KeptBefore::kNothing, PlayerFileLoad::kMissing,
         PlayerFileRefusal::kNone, nullptr, nullptr},
        {"whole", "good", 0644, 0755, KeptBefore::kNothing, PlayerFileLoad::kTaken,
         PlayerFileRefusal::kNone, nullptr, nullptr},
        {"taken with bytes left out", "good!", 0644, 0755, KeptBefore::kNothing,
         PlayerFileLoad::kTaken, PlayerFileRefusal::kNone, nullptr,
         "bytes after good are left out"},
        {"another user's", "good", 0, 0755, KeptBefore::kNothing, PlayerFileLoad::kUnreadable,
         PlayerFileRefusal::kUnreadable, nullptr,
         "the file cannot be opened (Permission denied); it stays as it is, and this run uses "
         "the defaults and saves nothing over it"},
        {"another user's, damaged", "bad", 0, 0755, KeptBefore::kNothing,
         PlayerFileLoad::kUnreadable, PlayerFileRefusal::kUnreadable, nullptr, "it stays as it is"},
        {"a folder in its place", "/", 0755, 0755, KeptBefore::kNothing,
         PlayerFileLoad::kUnreadable, PlayerFileRefusal::kUnreadable, nullptr, "it stays as it is"},
        {"damaged", "bad", 0644, 0755, KeptBefore::kNothing, PlayerFileLoad::kDamaged,
         PlayerFileRefusal::kKeptAside, "file.damaged", "the file does not say good; kept as"},
        {"damaged, a copy kept before", "bad", 0644, 0755, KeptBefore::kFile,
         PlayerFileLoad::kDamaged, PlayerFileRefusal::kKeptAside, "file.damaged.2",
         "file.damaged.2"},
        {"damaged, a link to a file at the kept name", "bad", 0644, 0755, KeptBefore::kLinkToFile,
         PlayerFileLoad::kDamaged, PlayerFileRefusal::kKeptAside, "file.damaged.2",
         "file.damaged.2"},
        {"damaged, a dangling link at the kept name", "bad", 0644, 0755, KeptBefore::kDanglingLink,
         PlayerFileLoad::kDamaged, PlayerFileRefusal::kKeptAside, "file.damaged.2",
         "file.damaged.2"},
        {"larger than any the game writes", tooLarge.c_str(), 0644, 0755, KeptBefore::kNothing,
         PlayerFileLoad::kDamaged, PlayerFileRefusal::kKeptAside, "file.damaged",
         "the file is larger than any the game writes"},
        {"damaged in a read-only folder", "bad", 0644, 0555, KeptBefore::kNothing,
         PlayerFileLoad::kDamaged, PlayerFileRefusal::kDamagedStuck, nullptr,
         "it cannot be moved aside, so it stays as it is and this run uses the defaults and "
         "saves nothing over it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.File("files");
        const std::string path = folder + "/file";
        fs::create_directory(folder);
        const std::string kept = path + ".damaged";
        const std::string linkedTo = dir.File("elsewhere");
        if (c.keptBefore == KeptBefore::kFile) {
            dir.Write("files/file.damaged", std::string_view("older"));
        } else if (c.keptBefore != KeptBefore::kNothing) {
            if (c.keptBefore == KeptBefore::kLinkToFile) {
                dir.Write("elsewhere", std::string_view("older"));
            }
            fs::create_symlink(linkedTo, kept);
        }
        if (c.contents && std::string(c.contents) == "/") {
            fs::create_directory(path);
        } else if (c.contents) {
            dir.Write("files/file", std::string_view(c.contents));
        }
        std::vector<uint8_t> decoded;
        PlayerFileOutcome outcome;
        bool taken = false;
        std::string said;
        {
            ScopedFileMode fileMode(path, c.fileMode);
            ScopedFileMode folderMode(folder, c.folderMode);
            ScopedPlayerFilePermissions player;
            ASSERT_TRUE(player.Active()) << player.Error();
            testing::internal::CaptureStderr();
            taken = LoadPlayerFileOrSettle(path, kLoadTestMaxSize, SaysGoodDecoder(&decoded),
                                           "the defaults", &outcome);
            said = testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(taken, c.load == PlayerFileLoad::kTaken);
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(outcome.LeftAlone(), c.refusal == PlayerFileRefusal::kUnreadable ||
                                           c.refusal == PlayerFileRefusal::kDamagedStuck);
        if (taken) {
            EXPECT_EQ(decoded, BytesOfText(c.contents));
        }
        if (c.said) {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        if (c.keptAs) {
            EXPECT_EQ(outcome.keptAside, folder + "/" + c.keptAs);
            EXPECT_EQ(ReadFileBytes(outcome.keptAside), BytesOfText(c.contents));
            EXPECT_FALSE(fs::exists(path));
        } else {
            EXPECT_EQ(outcome.keptAside, "");
            EXPECT_EQ(fs::exists(path), c.contents != nullptr);
            if (c.contents && c.contents[0] != '/') {
                EXPECT_EQ(ReadFileBytes(path), BytesOfText(c.contents));
            }
            if (c.keptBefore == KeptBefore::kNothing) {
                EXPECT_FALSE(fs::exists(kept));
            }
        }
        switch (c.keptBefore) {
            case KeptBefore::kNothing:
                break;
            case KeptBefore::kFile:
                EXPECT_EQ(ReadFileBytes(kept), BytesOfText("older"));
                break;
            case KeptBefore::kLinkToFile:
            case KeptBefore::kDanglingLink:
                EXPECT_TRUE(fs::is_symlink(kept)) << "the player's link was replaced";
                EXPECT_EQ(fs::read_symlink(kept), linkedTo);
                if (c.keptBefore == KeptBefore::kLinkToFile) {
                    EXPECT_EQ(ReadFileBytes(linkedTo), BytesOfText("older"));
                } else {
                    EXPECT_FALSE(fs::exists(linkedTo));
                }
                break;
        }
    }
}

}  // namespace

// A damaged file the player keeps as a link is kept aside beside the file the link names, the
// link left as it is for the defaults to be written through; a link to a file the game may not
// write (an input of the run, as the program's archives are) leaves both as they are.
TEST(PlayerFileLoadTest, ADamagedFileKeptAsALinkIsKeptAsideWhereItLeadsAndTheLinkStays) {
    for (const bool protectedTarget : {false, true}) {
        SCOPED_TRACE(protectedTarget ? "a link to a protected file" : "a link to the player's");
        GetOutputGate().Reset();
        TempDir dir;
        fs::create_directory(dir.File("files"));
        fs::create_directory(dir.File("real"));
        dir.Write("real/named.pf", std::string_view("bad"));
        const std::string link = dir.File("files/file");
        const std::string real = dir.File("real/named.pf");
        fs::create_symlink("../real/named.pf", link);
        if (protectedTarget) GetOutputGate().ProtectInput("the archive", real);
        std::vector<uint8_t> decoded;
        PlayerFileOutcome outcome;
        testing::internal::CaptureStderr();
        LoadPlayerFileOrSettle(link, kLoadTestMaxSize, SaysGoodDecoder(&decoded), "the defaults",
                               &outcome);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fs::is_symlink(link)) << "the player's link was moved";
        EXPECT_EQ(fs::read_symlink(link), "../real/named.pf");
        if (protectedTarget) {
            EXPECT_EQ(outcome.refusal, PlayerFileRefusal::kDamagedStuck);
            EXPECT_EQ(ReadFileBytes(real), BytesOfText("bad"));
        } else {
            EXPECT_EQ(outcome.refusal, PlayerFileRefusal::kKeptAside);
            EXPECT_TRUE(fs::equivalent(outcome.keptAside, real + ".damaged")) << outcome.keptAside;
            EXPECT_EQ(ReadFileBytes(real + ".damaged"), BytesOfText("bad"));
            std::string error;
            ASSERT_TRUE(WriteWholeFile(link, "good", 4, &error)) << error;
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(ReadFileBytes(real), BytesOfText("good"));
        }
    }
    GetOutputGate().Reset();
}
