/*
 * Sends scripted text events to the shared text entry, then polls the field, draws it offscreen
 * and checks single pixels. The order matters: events change the text entry, Poll brings the field
 * up to date with it, and Draw paints what the last Poll left. Poll returns 0 while text is being
 * entered, 1 once after Enter, and -1 while entry is off or cancelled. The text entry is global,
 * so each test enables it itself and TearDown switches it off.
 */
#include "frontend/menus/ime_text_field.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/image/png_writer.h"
#include "engine/input/ime_input.h"
#include "engine/render/renderer.h"
#include "engine/text/text_renderer.h"
#include "frontend/playerdata/menu_text_style.h"
#include "platform/text_input.h"
#include "support/offscreen_renderer.h"

namespace {

using platform::TextInputEvent;

constexpr int kHeight = 14;
// A half-width cell is 7 pixels wide; a kana or kanji takes two cells, 14 pixels.
constexpr int kCell = kHeight / 2;

// Text entry as the window would script it: typed text, a composition, keys.
void Type(const std::string& utf8) {
    TextInputEvent event;
    event.kind = TextInputEvent::Kind::kText;
    event.text = utf8;
    GetImeInput().HandleEvent(event);
}
void Compose(const std::string& utf8) {
    TextInputEvent event;
    event.kind = TextInputEvent::Kind::kComposition;
    event.text = utf8;
    GetImeInput().HandleEvent(event);
}
void Press(TextInputEvent::Key key) {
    TextInputEvent event;
    // The kind keeps its default, which the text entry takes as a key press.
    event.key = key;
    GetImeInput().HandleEvent(event);
}

class ImeTextFieldTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        TextStyle style = MakeMenuTextStyle(kHeight, 160, 160, 255);
        style.start_y = 0;
        renderer_.SetStyle(style);
        field_.Init(&renderer_, 24);
    }
    void TearDown() override {
        // The text entry outlives the fixture, and a test may expect it to be off at its start.
        // The field is released before the base class takes the renderer down.
        GetImeInput().SetEnabled(false);
        field_.Release();
        OffscreenRendererTest::TearDown();
    }
    void DrawField(float x, float y) {
        ASSERT_TRUE(GetRenderer()->BeginScene());
        field_.Draw(x, y);
        GetRenderer()->EndScene();
    }
    // Pixels of a rectangle that are not black.
    int Lit(const std::vector<uint32_t>& pixels, int left, int top, int right, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            // The mask ignores alpha, so opaque black counts as unlit; the right and bottom edges
            // are not included.
            for (int x = left; x < right; ++x) lit += (At(pixels, x, y) & 0xFFFFFF) != 0;
        }
        return lit;
    }
    void SavePng(const std::vector<uint32_t>& pixels, const char* name) {
        // Pictures are written only when the variable names a directory, so a normal run leaves no
        // files.
        if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
            WritePng(std::string(out) + "/" + name, pixels.data(), 640, 480, 640);
        }
    }

    CTextRenderer renderer_;
    ImeTextField field_;
};

TEST_F(ImeTextFieldTest, TheLimitReachesTheTextEntry) {
    EXPECT_EQ(GetImeInput().GetMaxLength(), 24);
    EXPECT_EQ(field_.cellHeight, kHeight);
    EXPECT_EQ(field_.cellOriginX, 1);  // the outline moves the text one pixel
    GetImeInput().SetEnabled(true);
    Type(std::string(30, 'x'));
    EXPECT_EQ(GetImeInput().GetText().size(), 24u);
}

TEST_F(ImeTextFieldTest, DrawsTheCompositionAsHalfWidthCellsAtTheCaret) {
    CImeInput& ime = GetImeInput();
    EXPECT_EQ(field_.Poll(), -1);  // not enabled yet
    ime.SetEnabled(true);
    // A four-byte composition over an empty line, then a line with a composition inside it.
    Compose("漢字");
    ASSERT_EQ(field_.Poll(), 0);
    // Cleared once for both lines: the second is drawn further down, at y = 200, so one ReadBack
    // holds them both.
    GetRenderer()->Clear();
    DrawField(100, 100);

    Compose("");
    Type("なまえですよ");
    // Six kana fill 12 cells with the caret behind them. Each Left passes one kana, two cells,
    // which puts the caret at cell 12 - 8 = 4.
    for (int i = 0; i < 4; ++i) Press(TextInputEvent::Key::kLeft);
    Compose("にゅう");  // 6 bytes at the caret, after "なま"
    ASSERT_EQ(field_.Poll(), 0);
    DrawField(100, 200);
    const std::vector<uint32_t> pixels = ReadBack();
    SavePng(pixels, "ime_text_field.png");

    // First line: the caret at the left edge; four cells of text, underlined.
    EXPECT_EQ(At(pixels, 100, 105), 0xFFFFFFFFu);
    // Row 114, just below the text, holds the underline alone: 4 * 7 = 28 lit pixels from x = 100
    // to 127, and none to the right of them.
    EXPECT_EQ(Lit(pixels, 100, 100 + kHeight, 100 + 4 * kCell, 101 + kHeight), 4 * kCell);
    EXPECT_EQ(Lit(pixels, 100 + 4 * kCell, 100 + kHeight, 200, 101 + kHeight), 0);
    EXPECT_GT(Lit(pixels, 101, 100, 100 + 4 * kCell, 100 + kHeight), 40);
    EXPECT_EQ(Lit(pixels, 100 + 4 * kCell + 2, 95, 300, 120), 0);

    // Second line: "なま" (4 cells), the composition underlined over cells 4 to 9 with the
    // caret before it, covering "えで" while it lasts; "よ" keeps its own cells 10 and 11.
    const int caret = 100 + 4 * kCell;
    EXPECT_EQ(At(pixels, caret, 205), 0xFFFFFFFFu);
    // The three composed kana take six cells, so the underline is 42 pixels long and starts at the
    // caret, x = 128; the text before it has none.
    EXPECT_EQ(Lit(pixels, caret, 200 + kHeight, caret + 6 * kCell, 201 + kHeight), 6 * kCell);
    EXPECT_EQ(Lit(pixels, 100, 200 + kHeight, caret, 201 + kHeight), 0);
    for (int cell : {0, 2, 4, 6, 8, 10}) {
        // Each step checks one kana of two cells. The + 1 skips the caret's column at cell 4,
        // which would otherwise count as part of the glyph.
        EXPECT_GT(Lit(pixels, 100 + cell * kCell + 1, 200, 100 + (cell + 2) * kCell, 200 + kHeight),
                  20)
            << "cell " << cell;
    }
    EXPECT_EQ(Lit(pixels, 100 + 12 * kCell + 2, 195, 400, 220), 0);
}

TEST_F(ImeTextFieldTest, TheCaretBlinksEvery30PollsAndRestartsAfterACommit) {
    CImeInput& ime = GetImeInput();
    ime.SetEnabled(true);
    Type("ab");
    auto caret_shown = [&] {
        GetRenderer()->Clear();
        DrawField(100, 100);
        // Two half-width letters put the caret at x = 100 + 14 = 114. Drawing does not advance the
        // blink, so looking at the caret leaves the count of polls alone.
        return At(ReadBack(), 100 + 2 * kCell, 105) == 0xFFFFFFFFu;
    };
    std::vector<int> shown_after;
    for (int poll = 1; poll <= 61; ++poll) {
        ASSERT_EQ(field_.Poll(), 0);
        // Samples both sides of each change: shown up to poll 29, hidden from 30 to 59, shown
        // again from 60.
        if (poll == 1 || poll == 29 || poll == 30 || poll == 59 || poll == 60 || poll == 61) {
            shown_after.push_back(caret_shown() ? 1 : 0);
        }
    }
    EXPECT_EQ(shown_after, (std::vector<int>{1, 1, 0, 0, 1, 1}));

    Press(TextInputEvent::Key::kEnter);
    EXPECT_EQ(field_.Poll(), 1);
    EXPECT_EQ(field_.blinkCounter, 0);
    EXPECT_EQ(field_.committedTexture, 0u);
    EXPECT_FALSE(ime.IsEnabled());
    // The committed text stays readable after entry has switched itself off, so a caller can fetch
    // it once Poll has returned 1.
    EXPECT_EQ(ime.GetText(), "ab");
    EXPECT_EQ(field_.Poll(), -1);
}

TEST_F(ImeTextFieldTest, EscLeavesTheFieldCancelledUntilEnabledAgain) {
    CImeInput& ime = GetImeInput();
    ime.SetEnabled(true);
    Type("ab");
    ASSERT_EQ(field_.Poll(), 0);
    Press(TextInputEvent::Key::kEscape);
    // Unlike the 1 after Enter, which is reported once, the -1 repeats on every poll until entry
    // is enabled again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(field_.Poll(), -1);
    GetRenderer()->Clear();
    DrawField(100, 100);
    EXPECT_EQ(Lit(ReadBack(), 90, 90, 200, 130), 0);  // nothing drawn while off
    ime.SetEnabled(true);
    EXPECT_EQ(field_.Poll(), 0);
    EXPECT_FALSE(platform::IsTextInputActive());  // no window pump ran: the switch waits
}

}  // namespace
