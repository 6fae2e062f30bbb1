#include "engine/input/ime_input.h"

#include "platform/shift_jis.h"
#include "platform/text_input.h"
#include "platform/window.h"

namespace {

using platform::TextInputEvent;

class Guard {
  public:
    explicit Guard(CCriticalSection& lock) : lock_(lock) { lock_.Lock(); }
    ~Guard() { lock_.Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    CCriticalSection& lock_;
};

// Splits UTF-8 text into its characters.
std::vector<std::string> Utf8Characters(const std::string& text) {
    std::vector<std::string> characters;
    size_t offset = 0;
    while (offset < text.size()) {
        size_t length = 1;
        while (offset + length < text.size() &&
               (static_cast<unsigned char>(text[offset + length]) & 0xC0) == 0x80) {
            ++length;
        }
        characters.push_back(text.substr(offset, length));
        offset += length;
    }
    return characters;
}

// Shift-JIS of the text, dropping the characters it has no code for.
std::string ToShiftJis(const std::string& utf8) {
    std::string result;
    std::string converted;
    for (const std::string& character : Utf8Characters(utf8)) {
        if (platform::Utf8ToShiftJis(character, &converted)) result += converted;
    }
    return result;
}

}  // namespace

CImeInput::~CImeInput() {
    Release();
}

void CImeInput::Init() {
    Guard guard(lock_);
    if (initialised_) return;
    initialised_ = true;
    platform::SetTextInputHandler(
        [this](const TextInputEvent& event) { return HandleEvent(event); });
    // The input method's candidate list is kept clear of the game's picture.
    int width = 0;
    int height = 0;
    platform::Window::GetClientSize(&width, &height);
    platform::SetTextInputArea(0, 0, width, height);
}

void CImeInput::Release() {
    Guard guard(lock_);
    if (!initialised_) return;
    initialised_ = false;
    platform::SetTextInputHandler(nullptr);
    // Nothing takes typed text any more: the keys belong to the game again.
    if (enabled_) platform::SetTextInputActive(false);
}

void CImeInput::SetEnabled(bool enabled) {
    Guard guard(lock_);
    if (enabled == enabled_) return;
    enabled_ = enabled;
    platform::SetTextInputActive(enabled);
    if (enabled) {
        line_.Clear();
        ClearComposition();
    }
}

bool CImeInput::IsEnabled() const {
    Guard guard(lock_);
    return enabled_;
}

std::string CImeInput::GetText() {
    Guard guard(lock_);
    text_changed_ = false;
    return line_.GetText();
}

std::optional<std::string> CImeInput::GetComposition() {
    Guard guard(lock_);
    if (!composition_changed_) return std::nullopt;
    composition_changed_ = false;
    return composition_;
}

std::vector<uint8_t> CImeInput::GetCompositionAttributes() const {
    Guard guard(lock_);
    return composition_attributes_;
}

int CImeInput::GetCursor() const {
    Guard guard(lock_);
    return line_.GetCursor();
}

void CImeInput::SetText(const std::string& text) {
    Guard guard(lock_);
    line_.SetText(text);
}

bool CImeInput::TakeCommitted() {
    Guard guard(lock_);
    const bool committed = committed_;
    committed_ = false;
    return committed;
}

void CImeInput::SetMaxLength(int max_length) {
    Guard guard(lock_);
    line_.SetMaxLength(max_length);
}

int CImeInput::GetMaxLength() const {
    Guard guard(lock_);
    return line_.GetMaxLength();
}

bool CImeInput::HandleEvent(const TextInputEvent& event) {
    Guard guard(lock_);
    if (!enabled_) return false;
    switch (event.kind) {
        case TextInputEvent::Kind::kKey:
            return HandleKey(event);
        case TextInputEvent::Kind::kText: {
            const std::string text = ToShiftJis(event.text);
            if (!composition_.empty()) {
                // The input method delivers its converted result as text.
                InsertResult(text);
                return true;
            }
            if (!text.empty()) {
                line_.Insert(text);
                text_changed_ = true;
            }
            return false;
        }
        case TextInputEvent::Kind::kComposition:
            SetComposition(event);
            return true;
    }
    return false;
}

bool CImeInput::HandleKey(const TextInputEvent& event) {
    // While a composition is open the editing keys belong to the input method.
    if (!composition_.empty()) return true;
    switch (event.key) {
        case TextInputEvent::Key::kBackspace:
            if (line_.GetCursor() > 0) {
                line_.MoveLeft();
                if (line_.DeleteAtCursor()) text_changed_ = true;
            }
            return true;
        case TextInputEvent::Key::kDelete:
            if (line_.DeleteAtCursor()) text_changed_ = true;
            return true;
        case TextInputEvent::Key::kEnter:
            Commit();
            return true;
        case TextInputEvent::Key::kLeft:
            line_.MoveLeft();
            return true;
        case TextInputEvent::Key::kRight:
            line_.MoveRight();
            return true;
        case TextInputEvent::Key::kEscape:
            enabled_ = false;
            platform::SetTextInputActive(false);
            return true;
        case TextInputEvent::Key::kTab:
            return true;
        case TextInputEvent::Key::kCharacter:
            // Its text follows as a text event.
            return false;
        case TextInputEvent::Key::kOther:
            return true;
    }
    return false;
}

void CImeInput::SetComposition(const TextInputEvent& event) {
    // A piece that starts where the composition so far ends continues it; any other
    // event starts it anew.
    const bool continues =
        event.composition_offset > 0 && event.composition_offset == composition_characters_;
    if (!continues) {
        composition_.clear();
        composition_characters_ = 0;
    }
    for (const std::string& character : Utf8Characters(event.text)) {
        ++composition_characters_;
        const std::string bytes = ToShiftJis(character);
        if (composition_.size() + bytes.size() > kMaxComposition) continue;
        composition_ += bytes;
    }
    // The platform's input methods report no clause marks: every byte is still input.
    composition_attributes_.assign(composition_.size(), kAttributeInput);
    composition_changed_ = true;
}

void CImeInput::InsertResult(const std::string& text) {
    line_.Insert(text.substr(0, ImeLine::CutLength(text, kMaxComposition)));
    ClearComposition();
    text_changed_ = true;
}

void CImeInput::ClearComposition() {
    composition_.clear();
    composition_attributes_.clear();
    composition_characters_ = 0;
}

void CImeInput::Commit() {
    // Only once the game has read every change: an Enter in the same frame as the last
    // keystroke must not commit a line the game has not seen.
    if (text_changed_ || composition_changed_) return;
    ClearComposition();
    committed_ = true;
}

CImeInput& GetImeInput() {
    static CImeInput ime_input;
    return ime_input;
}
