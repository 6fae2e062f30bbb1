/*
 * Puts UTF-8 text on the SDL clipboard and checks that pasting gives terminated Shift-JIS, cut
 * only between whole characters.
 */
#include "platform/clipboard.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/text/clipboard_text.h"

namespace {

TEST(Clipboard, PastesShiftJisTruncatedAtACharacter) {
    // SDL's clipboard belongs to its video subsystem, so that must be running first.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_SetClipboardText("ab\xe3\x81\x82z"), 0);  // "ab", hiragana a, "z"

    std::string utf8;
    EXPECT_TRUE(platform::GetClipboardText(&utf8));
    char out[16];
    PasteClipboardText(out, sizeof(out));
    EXPECT_STREQ(out, "ab\x82\xa0z");
    PasteClipboardText(out, 4);  // room for 3 bytes: the two-byte character does not fit
    EXPECT_STREQ(out, "ab");

    ASSERT_EQ(SDL_SetClipboardText(""), 0);
    // The buffer still holds "ab", so an empty result shows that the terminator is written.
    PasteClipboardText(out, sizeof(out));
    EXPECT_STREQ(out, "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
