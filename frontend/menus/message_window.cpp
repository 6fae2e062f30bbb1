/*
 * Shows one message at a time over a window taken from a layout file, either as a question or as a
 * notice. Ask and ShowInfo render the text into a texture and make the window visible; PollAnswer
 * and PollInfo then read the menu input and hide it again on an answer. The visibility flags of
 * the layout objects hold the shown state, so there is no separate flag to keep in step. Load must
 * come before the first message, since it supplies the layout objects and the text renderer.
 */
#include "frontend/menus/message_window.h"

#include "engine/layout/design_sprite.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu_input.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr int32_t kWindowId = 21;
constexpr int32_t kYesId = 122;
constexpr int32_t kNoId = 222;
constexpr int kTextureWidth = 512;
constexpr int kTextureHeight = 64;
// A question shows one line: the yes and no buttons lie below it.
constexpr int kQuestionHeight = 18;
constexpr float kMessageLeft = 4.0f;
constexpr float kMessageTop = 10.0f;

void SetVisible(CDesignSprite* object, bool visible) {
    if (object) object->visible = visible ? 1 : 0;
}

}  // namespace

MessageWindow::~MessageWindow() {
    Release();
}

void MessageWindow::Load(const char* path, const CInputManager* menuInput,
                         CTextRenderer* renderer) {
    Release();
    renderer_ = renderer;
    layout_.Load(path);
    layout_.GetObject(&window_, kWindowId);
    for (int highlighted = 0; highlighted < 2; ++highlighted) {
        layout_.GetObject(&yes_[highlighted], kYesId + highlighted);
        layout_.GetObject(&no_[highlighted], kNoId + highlighted);
    }
    HideAll();
    cursor_.InitHorizontal(menuInput, 2, 0);
}

void MessageWindow::Release() {
    layout_.Clear();
    window_ = nullptr;
    // These came from the layout just cleared; as null they make SetVisible do nothing and IsShown
    // give false until the next Load.
    yes_[0] = yes_[1] = no_[0] = no_[1] = nullptr;
    if (messageTexture_) GetTextureManager()->ReleaseTexture(messageTexture_);
    messageTexture_ = 0;
    messageSprite_.texture = 0;
}

void MessageWindow::RenderMessage(const char* text, int shownHeight) {
    message_ = text ? text : "";
    if (messageTexture_) GetTextureManager()->ReleaseTexture(messageTexture_);
    messageTexture_ = 0;
    if (renderer_) {
        GetTextureManager()->CreateTextTexture(&messageTexture_, text, renderer_, kTextureWidth,
                                               kTextureHeight, nullptr, nullptr);
    }
    // The texture is 512 by 64 for either kind; the sprite cuts out 307 by 18 for a question and
    // 307 by 34 for a notice, so further lines stay unseen.
    messageSprite_.SetupTopLeft(messageTexture_, 0, 0, kMessageWidth, shownHeight);
}

void MessageWindow::Ask(const char* text, bool yesHighlighted) {
    RenderMessage(text, kQuestionHeight);
    SetVisible(window_, true);
    cursor_.index = yesHighlighted ? 0 : 1;
    ShowHighlight();
}

void MessageWindow::ShowHighlight() {
    // One form of each button is visible: with yes selected, yes_[1] and no_[0].
    const bool yes = cursor_.index == 0;
    SetVisible(yes_[0], !yes);
    SetVisible(yes_[1], yes);
    SetVisible(no_[0], yes);
    SetVisible(no_[1], !yes);
}

int MessageWindow::PollAnswer() {
    if (cursor_.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        ShowHighlight();
        return kNoAnswer;
    }
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        HideAll();
        // HideAll leaves the cursor alone, so its index still tells which button was confirmed.
        return cursor_.index == 0 ? kYes : kNo;
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        HideAll();
        return kCancelled;
    }
    return kNoAnswer;
}

void MessageWindow::ShowInfo(const char* text) {
    RenderMessage(text, kNoticeHeight);
    SetVisible(window_, true);
}

int MessageWindow::PollInfo() {
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        SetVisible(window_, false);
        return kConfirmed;
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        SetVisible(window_, false);
        return kCancelled;
    }
    return kNoAnswer;
}

void MessageWindow::Hide() {
    HideAll();
}

void MessageWindow::HideAll() {
    SetVisible(window_, false);
    for (int i = 0; i < 2; ++i) {
        SetVisible(yes_[i], false);
        SetVisible(no_[i], false);
    }
}

bool MessageWindow::IsShown() const {
    return window_ && window_->visible;
}

void MessageWindow::Draw() {
    if (!IsShown()) return;
    layout_.Draw();
    // The position is taken from the window object at each draw, so the text follows it when it
    // moves.
    messageSprite_.Draw(window_->position_x + window_->offset_x + kMessageLeft,
                        window_->position_y + window_->offset_y + kMessageTop);
}
