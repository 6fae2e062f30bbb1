#pragma once

#include <cstdint>
#include <string>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "frontend/menus/menu_cursor.h"

class CDesignSprite;
class CInputManager;
class CTextRenderer;

// The shared message window of the menus: a one-line message with a yes/no question, or a
// notice of up to two lines. Menus ask, then poll once per frame until they get an answer.
class MessageWindow {
  public:
    // Answers of PollAnswer and PollInfo.
    static constexpr int kNoAnswer = 0;
    static constexpr int kConfirmed = 1;  // a notice was confirmed
    static constexpr int kCancelled = 2;
    static constexpr int kYes = 3;
    static constexpr int kNo = 4;
    // The width of the message, and the height a notice shows: two lines of the menu kit's
    // text (a line break is "<br>"), where a question shows one above its buttons.
    static constexpr int kMessageWidth = 307;
    static constexpr int kNoticeHeight = 34;

    MessageWindow() = default;
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // Loads the window layout (object 21 the window, 122 and 222 the plain yes and no, 123
    // and 223 their highlighted forms), all hidden, and binds the yes/no cursor to the
    // horizontal counter of the menu input.
    void Load(const char* path, const CInputManager* menuInput, CTextRenderer* renderer);
    void Release();

    // Shows the question with yes (true) or no highlighted.
    void Ask(const char* text, bool yesHighlighted);
    // Once per frame while a question is up: kNoAnswer, kYes, kNo or kCancelled. A cursor
    // move wins over a confirm pressed on the same frame.
    int PollAnswer();
    // Shows a notice of up to two lines; the yes/no objects are left as they are.
    void ShowInfo(const char* text);
    // Once per frame while a notice is up: kNoAnswer, kConfirmed or kCancelled.
    int PollInfo();
    void Hide();
    // The window and its message, when shown.
    void Draw();

    bool IsShown() const;
    // 0 yes, 1 no.
    int GetSelection() const { return cursor_.index; }
    // The text of the last question or notice.
    const std::string& GetMessage() const { return message_; }
    const CDesignBase& layout() const { return layout_; }

  private:
    void RenderMessage(const char* text, int shownHeight);
    void ShowHighlight();
    void HideAll();

    CDesignBase layout_;
    CDesignSprite* window_ = nullptr;
    CDesignSprite* yes_[2] = {};  // plain, highlighted
    CDesignSprite* no_[2] = {};
    CTextRenderer* renderer_ = nullptr;
    TextureHandle messageTexture_ = 0;
    CSprite messageSprite_;
    MenuCursor cursor_;
    std::string message_;
};
