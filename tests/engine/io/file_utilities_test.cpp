/*
 * Checks small helpers for paths and text: splitting a path, finding the program's folder, and
 * cutting Shift-JIS text without breaking a character. Most of them are plain functions tested
 * from tables of inputs and results. The application info is the exception, as it is global state
 * that SetMainWindow fills and GetAppInfo reads back.
 */
#include <gtest/gtest.h>

#include "engine/core/app_info.h"
#include "engine/io/file_name.h"
#include "engine/text/clipboard_text.h"
#include "engine/text/shift_jis_lead_byte.h"

namespace {

TEST(SplitFileName, DropsTheDriveAndKeepsTheSeparator) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
    };
    const Case cases[] = {
        {"data/effect/effect.pat", "data/effect/", "effect.pat"},
        {"C:\\game\\data\\a.bmp", "\\game\\data\\", "a.bmp"},
        {"C:a.bmp", "", "a.bmp"},
        {"a.bmp", "", "a.bmp"},
        {"data/", "data/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start with old text, so a part that is missing from the path must be
        // written as empty and not left alone.
        std::string directory = "old", name = "old";
        SplitFileName(c.path, &directory, &name);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        // The name output is optional, and the directory must come out the same without it.
        SplitFileName(c.path, &directory, nullptr);
        EXPECT_EQ(directory, c.directory) << c.path;
    }
}

TEST(AppInfo, FolderIsCutAfterTheLastSeparator) {
    EXPECT_EQ(ExecutableFolder("/opt/velmora/velmora"), "/opt/velmora/");
    EXPECT_EQ(ExecutableFolder("C:\\game\\zk.exe"), "C:\\game\\");
    // Both separators count, and the last one of either kind decides the cut.
    EXPECT_EQ(ExecutableFolder("/a\\b/c"), "/a\\b/");
    EXPECT_EQ(ExecutableFolder("velmora"), "");

    int window = 0;
    SetMainWindow(nullptr, &window);
    EXPECT_EQ(GetAppInfo().window, &window);
    ASSERT_FALSE(GetAppInfo().folder.empty());
    EXPECT_EQ(GetAppInfo().folder.back(), '/');
}

TEST(ShiftJis, LeadBytesAndTruncation) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        // Bytes 0xA0 to 0xDF lie between the two lead ranges and must not be taken for the first
        // half of a pair.
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFE);
        EXPECT_EQ(IsShiftJisLeadByte(static_cast<uint8_t>(byte)), lead) << byte;
    }
    struct Case {
        std::string text;
        size_t max;
        std::string kept;
    };
    const Case cases[] = {
        {"abc", 2, "ab"},
        {"a\x82\xa0", 2, "a"},  // never half a character
        {"a\x82\xa0", 3, "a\x82\xa0"},
        {"\x82", 5, ""},  // a lead byte with no trail
        {"", 4, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateShiftJis(c.text, c.max), c.kept) << c.text;

    char out[4] = {'x', 'x', 'x', 'x'};
    // With a size of 0 there is no room even for a terminator, so the buffer must stay untouched.
    PasteClipboardText(out, 0);
    EXPECT_EQ(out[0], 'x');
    PasteClipboardText(nullptr, 4);
}

}  // namespace
