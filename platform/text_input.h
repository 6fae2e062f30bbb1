#pragma once

#include <functional>
#include <string>

namespace platform {

// What text entry gets from the window: editing keys, typed text and the input
// method's composition, all text in UTF-8.
struct TextInputEvent {
    enum class Kind {
        kKey,          // a key went down (or repeated)
        kText,         // typed or committed text
        kComposition,  // the input method's composition or a piece of it (empty: it ended)
    };
    enum class Key {
        kBackspace,
        kDelete,
        kEnter,
        kLeft,
        kRight,
        kEscape,
        kTab,
        kCharacter,  // any other key that types a character
        kOther,      // any other key
    };
    Kind kind = Kind::kKey;
    Key key = Key::kOther;
    std::string text;
    // A long composition arrives in pieces: where this piece starts, in characters.
    int composition_offset = 0;
};

// Called on the window thread; returns true when it consumed the event.
using TextInputHandler = std::function<bool(const TextInputEvent&)>;

// Installs the handler (an empty one removes it).
void SetTextInputHandler(TextInputHandler handler);
// Tells the input method where the game draws typed text, so its own windows keep clear.
void SetTextInputArea(int x, int y, int width, int height);

// Text input, and with it the input method, runs only while the game asks for typed text:
// while an input method composes, its keys never reach the keyboard state, so it must be
// off for play. Off from the window's creation. Any thread may ask; the window thread
// switches at its next pump.
void SetTextInputActive(bool active);
// What the window thread last switched to.
bool IsTextInputActive();
// Window thread: switches text input to what was last asked for.
void ApplyTextInputActive();

}  // namespace platform
