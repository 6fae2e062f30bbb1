/*
 * Feeds CImeInput the key, text and composition events a window would send, and checks the edited
 * line it keeps. Text arrives as UTF-8 and is stored as Shift-JIS, so lengths and cursor positions
 * count bytes while edits work on whole characters. Composition text is kept apart from the line
 * until its result arrives as ordinary text. Reading has side effects: Enter commits only once the
 * line and the composition have been read since their last change, and a composition change is
 * reported once.
 */
#include "engine/input/ime_input.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/shift_jis.h"
#include "platform/text_input.h"

namespace {

using platform::TextInputEvent;
using Key = TextInputEvent::Key;

const std::string kA = "\x82\xa0";       // あ
const std::string kSmallA = "\x82\x9f";  // ぁ: its second byte looks like a lead byte
const std::string kKanji = "\x8a\xbf";   // 漢

TextInputEvent KeyEvent(Key key) {
    TextInputEvent event;
    event.kind = TextInputEvent::Kind::kKey;
    event.key = key;
    return event;
}

TextInputEvent TextEvent(const std::string& utf8) {
    TextInputEvent event;
    event.kind = TextInputEvent::Kind::kText;
    event.text = utf8;
    return event;
}

// The offset counts characters, not bytes. A piece with offset 0 begins a new composition.
TextInputEvent CompositionEvent(const std::string& utf8, int offset = 0) {
    TextInputEvent event;
    event.kind = TextInputEvent::Kind::kComposition;
    event.text = utf8;
    event.composition_offset = offset;
    return event;
}

class ImeFixture : public ::testing::Test {
  protected:
    // A disabled input passes events through unused, so each test needs it enabled first.
    void SetUp() override { ime_.SetEnabled(true); }

    // Typing a character sends its key and then its text, as the window does.
    void Type(const std::string& utf8) {
        ime_.HandleEvent(KeyEvent(Key::kCharacter));
        ime_.HandleEvent(TextEvent(utf8));
    }
    void Press(Key key) { ime_.HandleEvent(KeyEvent(key)); }

    CImeInput ime_;
};

TEST_F(ImeFixture, TypingAndMovingTheCursor) {
    Type("a");
    Type("b");
    // The cursor goes from the end to between a and b. The c goes in there and the cursor moves
    // behind it, giving "acb" and 2.
    Press(Key::kLeft);
    Type("c");
    EXPECT_EQ(ime_.GetText(), "acb");
    EXPECT_EQ(ime_.GetCursor(), 2);

    Press(Key::kRight);
    Press(Key::kRight);  // already at the end
    EXPECT_EQ(ime_.GetCursor(), 3);
    // Five presses from position 3 stop at 0 instead of going negative.
    for (int i = 0; i < 5; ++i) Press(Key::kLeft);
    EXPECT_EQ(ime_.GetCursor(), 0);
    // Delete removes the character after the cursor, here the a, and leaves the cursor where it
    // is.
    Press(Key::kDelete);
    EXPECT_EQ(ime_.GetText(), "cb");
    Press(Key::kBackspace);  // nothing before the cursor
    EXPECT_EQ(ime_.GetText(), "cb");
    Press(Key::kTab);
    EXPECT_EQ(ime_.GetText(), "cb");
}

TEST_F(ImeFixture, DoubleByteCharactersMoveAndDeleteWhole) {
    // "aあぁb" in Shift-JIS: the second byte of ぁ (0x9F) is also a valid lead byte.
    Type("a");
    Type("あ");
    Type("ぁ");
    Type("b");
    ASSERT_EQ(ime_.GetText(), "a" + kA + kSmallA + "b");

    Press(Key::kLeft);
    // The line is 1 + 2 + 2 + 1 = 6 bytes, so stepping over b lands on 5.
    EXPECT_EQ(ime_.GetCursor(), 5);
    Press(Key::kLeft);
    EXPECT_EQ(ime_.GetCursor(), 3) << "the cursor must not land inside ぁ";
    Press(Key::kLeft);
    EXPECT_EQ(ime_.GetCursor(), 1);
    Press(Key::kRight);
    EXPECT_EQ(ime_.GetCursor(), 3);

    // From 3 this removes bytes 1 and 2 together, and the cursor moves back by both to 1.
    Press(Key::kBackspace);
    EXPECT_EQ(ime_.GetText(), "a" + kSmallA + "b");
    EXPECT_EQ(ime_.GetCursor(), 1);
    Press(Key::kDelete);
    EXPECT_EQ(ime_.GetText(), "ab");
}

TEST_F(ImeFixture, EnterCommitsOnlyAfterTheGameReadTheLine) {
    Type("a");
    Press(Key::kEnter);
    EXPECT_FALSE(ime_.TakeCommitted()) << "the keystroke before Enter was not read yet";
    // This read does more than check the text: it marks the line as seen, which is what lets the
    // next Enter commit.
    EXPECT_EQ(ime_.GetText(), "a");
    Press(Key::kEnter);
    EXPECT_TRUE(ime_.TakeCommitted());
    EXPECT_FALSE(ime_.TakeCommitted()) << "a commit is taken once";
    // A commit leaves the line in place. Clearing it is up to the caller.
    EXPECT_EQ(ime_.GetText(), "a");

    // An unread composition change holds the commit back too.
    ime_.HandleEvent(CompositionEvent("か"));
    // The composition is empty again by now, so Enter applies to the line, yet the change to empty
    // has not been read and blocks the commit.
    ime_.HandleEvent(CompositionEvent(""));
    Press(Key::kEnter);
    EXPECT_FALSE(ime_.TakeCommitted());
    // The empty text counts as a change and is returned as a value. Fetching it clears the block.
    ASSERT_TRUE(ime_.GetComposition().has_value());
    Press(Key::kEnter);
    EXPECT_TRUE(ime_.TakeCommitted());
}

TEST_F(ImeFixture, EscapeDisablesAndLaterEventsPassThrough) {
    Type("a");
    EXPECT_TRUE(ime_.HandleEvent(KeyEvent(Key::kEscape)));
    EXPECT_FALSE(ime_.IsEnabled());
    // Returning false tells the caller that the event was not used. The line stays readable while
    // disabled.
    EXPECT_FALSE(ime_.HandleEvent(KeyEvent(Key::kBackspace)));
    EXPECT_FALSE(ime_.HandleEvent(TextEvent("b")));
    EXPECT_EQ(ime_.GetText(), "a");

    ime_.SetEnabled(true);
    EXPECT_EQ(ime_.GetText(), "") << "enabling starts from an empty line";
    EXPECT_EQ(ime_.GetCursor(), 0);
}

TEST_F(ImeFixture, EditingKeysAreConsumedButCharacterKeysGoOn) {
    struct Case {
        Key key;
        bool consumed;
    };
    const Case cases[] = {
        {Key::kBackspace, true}, {Key::kDelete, true},     {Key::kEnter, true},
        {Key::kLeft, true},      {Key::kRight, true},      {Key::kTab, true},
        {Key::kOther, true},     {Key::kCharacter, false},
    };
    // Keys that change nothing on this empty line are consumed all the same. A character key is
    // passed on because its text follows as a separate event.
    for (const Case& c : cases) {
        EXPECT_EQ(ime_.HandleEvent(KeyEvent(c.key)), c.consumed) << static_cast<int>(c.key);
    }
}

TEST_F(ImeFixture, LineStopsAtItsMaximumLengthWithoutHalfCharacters) {
    ime_.HandleEvent(TextEvent(std::string(1023, 'x')));
    ASSERT_EQ(ime_.GetText().size(), 1023u);
    EXPECT_EQ(ime_.GetCursor(), 1023);
    Type("y");
    EXPECT_EQ(ime_.GetText(), std::string(1023, 'x'));
    EXPECT_EQ(ime_.GetCursor(), 1023);

    // A double-byte character that would cross the limit is dropped whole.
    Press(Key::kBackspace);
    // There is one free byte and the character needs two: 1022 + 2 = 1024 is over 1023. Neither
    // half is stored.
    Type("あ");
    EXPECT_EQ(ime_.GetText(), std::string(1022, 'x'));
    EXPECT_EQ(ime_.GetCursor(), 1022);

    // Inserting in the middle of a full line cuts its end on a character boundary.
    ime_.SetText(std::string(1020, 'x') + kSmallA + kA);
    EXPECT_EQ(ime_.GetText(), std::string(1020, 'x') + kSmallA) << "あ would cross the limit";
    // 1020 + 2 + 1 fills the line exactly. SetText leaves the cursor at 0, so z goes in front and
    // the y at the end is pushed out.
    ime_.SetText(std::string(1020, 'x') + kSmallA + "y");
    Type("z");
    EXPECT_EQ(ime_.GetText(), "z" + std::string(1020, 'x') + kSmallA);
    EXPECT_EQ(ime_.GetCursor(), 1);
}

TEST_F(ImeFixture, ShorterLimitForNameFields) {
    ime_.SetMaxLength(24);
    ime_.HandleEvent(TextEvent(std::string(23, 'n')));
    // 23 + 2 = 25 exceeds 24, so the kanji is dropped, while the first single-byte m still fits
    // and the second does not.
    Type("漢");
    EXPECT_EQ(ime_.GetText(), std::string(23, 'n'));
    Type("m");
    Type("m");
    EXPECT_EQ(ime_.GetText(), std::string(23, 'n') + "m");
    ime_.SetText(std::string(30, 's'));
    EXPECT_EQ(ime_.GetText(), std::string(24, 's'));
    // A request above the built-in limit is lowered to 1023 rather than refused.
    ime_.SetMaxLength(5000);
    EXPECT_EQ(ime_.GetMaxLength(), 1023);
}

TEST_F(ImeFixture, CompositionHoldsTypedTextAndTheResultGoesInAtTheCursor) {
    Type("a");
    Type("b");
    Press(Key::kLeft);
    EXPECT_TRUE(ime_.HandleEvent(CompositionEvent("か")));
    ASSERT_EQ(ime_.GetComposition(), std::optional<std::string>("\x82\xa9"));
    EXPECT_EQ(ime_.GetComposition(), std::nullopt) << "reported once per change";
    // A long composition comes in pieces, each with its offset in characters.
    ime_.HandleEvent(CompositionEvent("かん"));
    // Offset 2 follows two characters, which are four bytes in Shift-JIS, so it must be compared
    // with a character count.
    ime_.HandleEvent(CompositionEvent("じ", 2));
    ASSERT_EQ(ime_.GetComposition(), std::optional<std::string>("\x82\xa9\x82\xf1\x82\xb6"));
    // There is one attribute per byte, so three double-byte characters need six.
    EXPECT_EQ(ime_.GetCompositionAttributes(), std::vector<uint8_t>(6, CImeInput::kAttributeInput));

    // While composing, keys belong to the input method and typed bytes are held back.
    Press(Key::kBackspace);
    Press(Key::kEnter);
    EXPECT_EQ(ime_.GetText(), "ab");
    EXPECT_FALSE(ime_.TakeCommitted());

    // The result is inserted even though the composition has not ended yet. It starts at cursor 1
    // and adds 4 bytes, giving 5.
    EXPECT_TRUE(ime_.HandleEvent(TextEvent("漢字")));
    ime_.HandleEvent(CompositionEvent(""));
    EXPECT_EQ(ime_.GetText(), "a" + kKanji + "\x8e\x9a" + "b");
    EXPECT_EQ(ime_.GetCursor(), 5);
    // The end of a composition is reported as an empty string. No value would mean that nothing
    // changed.
    EXPECT_EQ(ime_.GetComposition(), std::optional<std::string>(""));
}

TEST_F(ImeFixture, CompositionKeepsAtMost255BytesOfWholeCharacters) {
    std::string piece;
    for (int i = 0; i < 10; ++i) piece += "あ";
    // Twenty pieces bring 200 characters, or 400 bytes. 127 characters make 254 bytes and one more
    // would pass 255. Pieces from offset 130 on arrive when the text is already full and must
    // still count as continuing it, or the size would come out smaller.
    for (int offset = 0; offset < 200; offset += 10) {
        ime_.HandleEvent(CompositionEvent(piece, offset));
    }
    const std::optional<std::string> composition = ime_.GetComposition();
    ASSERT_TRUE(composition.has_value());
    EXPECT_EQ(composition->size(), 254u);
    EXPECT_EQ(ime_.GetCompositionAttributes().size(), 254u);
    // A piece that does not continue the composition starts it anew.
    ime_.HandleEvent(CompositionEvent("か", 7));
    EXPECT_EQ(ime_.GetComposition(), std::optional<std::string>("\x82\xa9"));
}

TEST_F(ImeFixture, KanaAndKanjiBecomeShiftJisAndReadBackAsUtf8) {
    struct Case {
        std::string utf8;
        std::string shift_jis;
    };
    // The rows mix widths: half-width kana take one byte each, full-width ones two. Some second
    // bytes are also ASCII codes, such as 0x4A in カ and 0x40 in ①, so a byte cannot be classed
    // without the one before it.
    const Case cases[] = {
        {"かな", "\x82\xa9\x82\xc8"},
        {"カナ", "\x83\x4a\x83\x69"},
        {"ｶﾅ", "\xb6\xc5"},
        {"漢字", "\x8a\xbf\x8e\x9a"},
        {"～", "\x81\x60"},
        {"①ⅰ", "\x87\x40\xfa\x40"},
        {"a\\b", "a\\b"},
    };
    for (const Case& c : cases) {
        // Switching off and on again empties the line between cases.
        ime_.SetEnabled(false);
        ime_.SetEnabled(true);
        ime_.HandleEvent(TextEvent(c.utf8));
        const std::string line = ime_.GetText();
        EXPECT_EQ(line, c.shift_jis) << c.utf8;
        std::string utf8;
        EXPECT_TRUE(platform::ShiftJisToUtf8(line, &utf8));
        EXPECT_EQ(utf8, c.utf8);
    }
    // A character Shift-JIS cannot hold is dropped; the rest of the text still arrives.
    ime_.SetEnabled(false);
    ime_.SetEnabled(true);
    // The literal is split because a b directly after \x80 would be read as another hex digit of
    // the escape.
    ime_.HandleEvent(
        TextEvent("a\xF0\x9F\x98\x80"
                  "b"));
    EXPECT_EQ(ime_.GetText(), "ab");
}

TEST(ImeInputThreads, ReaderNeverSeesAHalfUpdatedLine) {
    CImeInput ime;
    ime.SetEnabled(true);
    std::atomic<bool> done{false};
    std::thread window([&] {
        for (int i = 0; i < 2000; ++i) {
            ime.HandleEvent(TextEvent("あ"));
            // Each three rounds add three characters and remove one, so the line grows to its
            // limit and then moves between 510 and 511 characters.
            if (i % 3 == 2) ime.HandleEvent(KeyEvent(Key::kBackspace));
        }
        done = true;
    });
    while (!done) {
        // One call returns one consistent copy. The checks below work on that copy while the other
        // thread keeps editing.
        const std::string line = ime.GetText();
        ASSERT_EQ(line.size() % 2, 0u);
        ASSERT_LE(line.size(), 1023u);
        for (size_t i = 0; i < line.size(); i += 2) ASSERT_EQ(line.substr(i, 2), kA);
    }
    window.join();
    // The last two rounds have no Backspace, so the line ends full: 511 characters of 2 bytes, as
    // 1023 is odd.
    EXPECT_EQ(ime.GetText().size(), 1022u);
}

}  // namespace
