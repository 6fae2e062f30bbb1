/*
 * Exercises creating, copying, deleting and renaming profile files in a real folder, along with
 * the check on typed names. The fixture makes a temporary folder the current directory, because
 * the functions under test take bare names and work below its "profile" folder. Creating and
 * copying hand back a ProfileFileWrite, whose result is ready once the pending saves have
 * finished; deleting and renaming answer directly. Full disks and read-only folders are simulated
 * by arming a fault at one step of the write, and the checks then compare file bytes and the
 * number of entries in the folder.
 */
#include "frontend/menus/profile_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "../playerdata/held_saves.h"
#include "engine/io/file_writer.h"
#include "frontend/menus/profile_menu_texts.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/profile.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A game folder whose "profile" folder holds abc.pf and other.pf, each with bytes of its own.
class ProfileFilesTest : public ::testing::Test {
  protected:
    ProfileFilesTest() {
        dir_.Write("profile/abc.pf", Bytes("abc"));
        dir_.Write("profile/other.pf", Bytes("other"));
    }
    // The write ends, and its result is known.
    static ProfileFileResult Finished(ProfileFileWrite write) {
        // The wait comes first, so a single Poll has to find the write ended. A Poll made earlier
        // may still answer false, as the held-save test below shows.
        FinishPlayerFileSaves();
        ProfileFileResult result;
        EXPECT_TRUE(write.Poll(&result));
        return result;
    }
    static std::vector<uint8_t> Bytes(const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    std::vector<uint8_t> Read(const std::string& name) const {
        return ReadFileBytes(dir_.Path() + "/profile/" + name);
    }
    bool Exists(const std::string& name) const {
        return fs::exists(dir_.Path() + "/profile/" + name);
    }
    // Counts every entry, whatever its name, so a half-written or temporary file left by a failed
    // write shows up as a third one.
    int FileCount() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_.Path() + "/profile")) {
            (void)entry;
            ++count;
        }
        return count;
    }

    // The order of these two members matters: here_ is built from dir_.Path(), and members are
    // destroyed in reverse, so here_ goes while dir_ still exists.
    TempDir dir_;
    ScopedCurrentDir here_{dir_.Path()};
};

TEST(ProfileFileNameTest, NamesThatStayInTheFolderAndNameNoDevice) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // Windows device names are refused in either letter case, with an extension ("aux.txt") or
    // with a trailing space ("prn "). "com10" passes because the reserved ports have a single
    // digit. The name with a zero byte is built with an explicit length of 3; from the literal
    // alone the string would end after "a" and test nothing.
    const Case cases[] = {
        {"abc", true},      {"Console", true},
        {"com10", true},    {"\x95\x5C", true},  // a two-byte character whose second byte is "\"
        {"", false},        {"a/b", false},
        {"..\\x", false},   {"../x", false},
        {"..", false},      {"a:b", false},
        {"a\tb", false},    {std::string("a\0b", 3), false},
        {"CON", false},     {"nul", false},
        {"com1", false},    {"LPT9", false},
        {"aux.txt", false}, {"prn ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAcceptableProfileName(c.name), c.accepted) << c.name;
}

TEST_F(ProfileFilesTest, CreateSavesADefaultProfile) {
    const ProfileFileResult result = Finished(CreateProfileFile("alice"));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, std::string("alice") + kProfileTextCreatedSuffix);
    Profile profile;
    // Load takes the file name with its extension, while CreateProfileFile was given the bare
    // name.
    ASSERT_TRUE(profile.Load("alice.pf"));
    Profile defaults;
    defaults.SetDefaults();
    // Comparing the encoded forms covers whatever a profile writes to its file, without naming
    // fields here.
    EXPECT_EQ(profile.Encode(), defaults.Encode());
}

TEST_F(ProfileFilesTest, RefusedNamesAndFailedWritesTouchNoFile) {
    struct Case {
        const char* what;
        std::string name;
        FileWriteStep step;
        // 0 marks the cases where the name itself must be refused; the others carry the error that
        // the write reports at the given step.
        int error;
    };
    const Case cases[] = {
        {"leaves the folder", "../abc", FileWriteStep::kCreate, 0},
        {"names a device", "CON", FileWriteStep::kCreate, 0},
        {"read-only folder", "abc", FileWriteStep::kCreate, EROFS},
        {"full disk", "abc", FileWriteStep::kWrite, ENOSPC},
        {"full disk at the flush", "abc", FileWriteStep::kSync, ENOSPC},
    };
    for (const Case& c : cases) {
        ProfileFileResult result;
        {
            // An error of 0 becomes EIO, so a fault is armed for the refused names as well. The
            // scope includes the wait inside Finished, since the write may run after
            // CreateProfileFile has returned and must still meet the fault.
            ScopedFileWriteFault fault(c.step, c.error == 0 ? EIO : c.error);
            // The "abc" cases agree to replace abc.pf, which lets them get as far as the write;
            // the refused names pass an empty string, meaning that no file was agreed to.
            result = Finished(CreateProfileFile(c.name, c.name == "abc" ? "abc.pf" : ""));
        }
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.message, c.name + kProfileTextCreateFailedSuffix) << c.what;
        EXPECT_EQ(Read("abc.pf"), Bytes("abc")) << c.what;
        EXPECT_EQ(FileCount(), 2) << c.what;
        // "../abc" taken from the profile folder would land here, one level up, where FileCount
        // does not look.
        EXPECT_FALSE(fs::exists(dir_.Path() + "/abc.pf")) << c.what;
    }
}

TEST_F(ProfileFilesTest, CreateOverAnotherLetterCaseReplacesThatFile) {
    // The agreed file is abc.pf but the typed name is ABC, so the result must carry the typed
    // letters and the old spelling must be gone. The two Exists checks can tell these apart on a
    // case-sensitive file system.
    EXPECT_TRUE(Finished(CreateProfileFile("ABC", "abc.pf")).ok);
    EXPECT_TRUE(Exists("ABC.pf"));
    EXPECT_FALSE(Exists("abc.pf"));
}

TEST_F(ProfileFilesTest, CopiesTakeTheNextFreeName) {
    // Each pass copies the same source. The first gets abc_.pf by adding one underscore; the
    // second finds that name taken and adds another, giving abc__.pf.
    for (const char* target : {"abc_.pf", "abc__.pf"}) {
        const ProfileFileResult result = Finished(CopyProfileFile("abc.pf", "abc"));
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.message, kProfileTextCopied);
        EXPECT_EQ(Read(target), Bytes("abc")) << target;
    }
}

TEST_F(ProfileFilesTest, ACopyWhileAnotherIsStillBeingWrittenTakesTheNameAfterIt) {
    ProfileFileWrite first, second;
    {
        // While saves are held, the first copy cannot finish. The second copy is requested in that
        // window, so its search for a free name has to count names still being written; otherwise
        // both copies would settle on abc_.pf.
        HeldSaves held;
        first = CopyProfileFile("abc.pf", "abc");
        held.WaitUntilHolding();
        second = CopyProfileFile("abc.pf", "abc");
        ProfileFileResult result;
        EXPECT_FALSE(first.Poll(&result)) << "still being written";
    }
    // The hold has ended with the block above. Waiting for the saves while they were still held
    // could not finish.
    EXPECT_TRUE(Finished(first).ok);
    EXPECT_TRUE(Finished(second).ok);
    EXPECT_EQ(Read("abc_.pf"), Bytes("abc"));
    EXPECT_EQ(Read("abc__.pf"), Bytes("abc"));
}

TEST_F(ProfileFilesTest, FailedCopiesLeaveNoTarget) {
    {
        // The fault covers both the copy and its wait, and ends before the next case.
        ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC);
        const ProfileFileResult result = Finished(CopyProfileFile("abc.pf", "abc"));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, kProfileTextCopyFailed);
    }
    // No fault is armed any more, so this failure comes from the missing source alone. The count
    // of 2 afterwards covers both failures: neither left a target behind.
    EXPECT_FALSE(Finished(CopyProfileFile("missing.pf", "missing")).ok);
    EXPECT_EQ(FileCount(), 2);
    EXPECT_EQ(Read("abc.pf"), Bytes("abc"));
}

TEST_F(ProfileFilesTest, DeleteRemovesOnlyTheChosenFile) {
    EXPECT_EQ(DeleteProfileFile("abc.pf").message, kProfileTextDeleted);
    EXPECT_FALSE(Exists("abc.pf"));
    // The second delete finds no file and reports failure, rather than treating an absent file as
    // deleted.
    const ProfileFileResult again = DeleteProfileFile("abc.pf");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.message, kProfileTextDeleteFailed);
    EXPECT_EQ(Read("other.pf"), Bytes("other"));
}

TEST_F(ProfileFilesTest, RenameCases) {
    struct Case {
        const char* what;
        std::string typed;
        std::string replaced;  // the file the player agreed to replace
        bool ok;
        std::vector<std::string> files;  // what the folder holds afterwards
    };
    // Expected names are listed in byte order, to match the sorted listing below. In the agreed
    // clashes one file remains: renaming abc.pf to "OTHER" over other.pf removes both old names
    // and leaves OTHER.pf.
    const Case cases[] = {
        {"a free name", "bob", "", true, {"bob.pf", "other.pf"}},
        {"a clash not agreed to", "other", "", false, {"abc.pf", "other.pf"}},
        {"a clash agreed to", "other", "other.pf", true, {"other.pf"}},
        {"a clash in another letter case", "OTHER", "other.pf", true, {"OTHER.pf"}},
        {"a name leaving the folder", "../bob", "", false, {"abc.pf", "other.pf"}},
        {"a device name", "nul", "", false, {"abc.pf", "other.pf"}},
    };
    for (const Case& c : cases) {
        // Each case gets a folder of its own, inside which it becomes the current directory in
        // place of the fixture's, so a rename in one case cannot affect the next.
        TempDir dir;
        ScopedCurrentDir here(dir.Path());
        dir.Write("profile/abc.pf", Bytes("abc"));
        dir.Write("profile/other.pf", Bytes("other"));
        const ProfileFileResult result = RenameProfileFile("abc.pf", c.typed, c.replaced);
        EXPECT_EQ(result.ok, c.ok) << c.what;
        EXPECT_EQ(result.message, c.ok ? kProfileTextRenamed : kProfileTextRenameFailed) << c.what;
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(dir.Path() + "/profile")) {
            files.push_back(entry.path().filename().string());
        }
        // Directory iteration has no guaranteed order, so the names are sorted before they are
        // compared.
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files) << c.what;
        // Whatever the outcome, the bytes of the original abc.pf must survive: under the typed
        // name after a rename, under abc.pf after a refusal. This also proves that an agreed clash
        // kept the renamed profile and not the replaced one.
        const std::string renamed = c.ok ? c.typed + ".pf" : "abc.pf";
        EXPECT_EQ(ReadFileBytes(dir.Path() + "/profile/" + renamed), Bytes("abc")) << c.what;
    }
}

}  // namespace
