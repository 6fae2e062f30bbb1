/*
 * Keeps the latest keyboard, mouse and joystick states, copied from a replaceable device source.
 * Create opens the source and must succeed before the devices can be opened. Poll then refreshes
 * the stored states, and the getters read those copies without touching the source. Release closes
 * the source and resets everything, so start-up can run again.
 */
#include "engine/input/direct_input.h"

#include <cstring>
#include <utility>

#include "engine/input/platform_input_source.h"
#include "platform/message_box.h"

namespace {

constexpr int kMaxJoysticks = 255;

}  // namespace

CDirectInput::CDirectInput() : source_(std::make_unique<PlatformInputSource>()) {}

CDirectInput::~CDirectInput() {
    Release();
}

void CDirectInput::SetDeviceSource(std::unique_ptr<IInputDeviceSource> source) {
    // The old source must be closed while source_ still points to it. Create and the device calls
    // are needed again afterwards.
    Release();
    source_ = source ? std::move(source) : std::make_unique<PlatformInputSource>();
}

bool CDirectInput::Create() {
    if (created_) return true;
    if (!source_->Open()) {
        ShowError("DirectInputオブジェクトの作成に失敗#0");
        return false;
    }
    created_ = true;
    return true;
}

bool CDirectInput::CreateKeyboard() {
    if (keyboard_) return true;
    if (!created_ || !source_->OpenKeyboard()) {
        ShowError("キーボードの初期化に失敗");
        return false;
    }
    keyboard_ = true;
    return true;
}

bool CDirectInput::EnumJoysticks() {
    // Before Create there is nothing to list, and this counts as success, unlike for the keyboard
    // and the mouse.
    if (!created_ || joysticks_listed_) return true;
    std::vector<uint32_t> button_counts;
    if (!source_->OpenJoysticks(&button_counts)) {
        ShowError("デバイスの列挙に失敗");
        return false;
    }
    if (button_counts.size() > kMaxJoysticks) button_counts.resize(kMaxJoysticks);
    // Set only after a successful listing, so a failed one can be tried again.
    joysticks_listed_ = true;
    joystick_button_counts_ = std::move(button_counts);
    joystick_count_ = static_cast<int>(joystick_button_counts_.size());
    // Gives each joystick a neutral state, so GetJoystickState has something to return before the
    // first poll.
    joystick_states_.assign(joystick_count_, JoystickState{});
    return true;
}

bool CDirectInput::CreateMouse() {
    if (mouse_) return true;
    if (!created_ || !source_->OpenMouse()) {
        ShowError("マウスの初期化に失敗");
        return false;
    }
    mouse_ = true;
    return true;
}

void CDirectInput::Poll() {
    PollJoysticks();
    PollKeyboard();
    PollMouse();
}

void CDirectInput::PollJoysticks() {
    if (!created_ || joystick_count_ == 0) return;
    source_->UpdateJoysticks();
    for (int i = 0; i < joystick_count_; ++i) {
        JoystickState state;
        // Reading into a local keeps the previous state whole when the read fails.
        if (source_->ReadJoystick(i, &state)) joystick_states_[i] = state;
    }
}

void CDirectInput::PollKeyboard() {
    // Unlike the other devices, a failed read clears the state, so a key held at that moment does
    // not stay down.
    if (!keyboard_ || !source_->ReadKeyboard(keyboard_state_)) {
        std::memset(keyboard_state_, 0, sizeof(keyboard_state_));
    }
}

void CDirectInput::PollMouse() {
    if (!mouse_) return;
    MouseState state;
    if (source_->ReadMouse(&state)) mouse_state_ = state;
}

int CDirectInput::IsKeyDown(int key_code) const {
    if (key_code < 0 || key_code > 255) return 0;
    // The high bit of a key's byte marks it as down; the other bits are ignored.
    return (keyboard_state_[key_code] & 0x80) ? 1 : 0;
}

uint32_t CDirectInput::GetJoystickButtonCount(int joystick) const {
    if (joystick < 0 || joystick >= joystick_count_) return 0;
    return joystick_button_counts_[joystick];
}

// The pointer leads into the stored states: polling changes what it shows, and Release makes it
// invalid.
const JoystickState* CDirectInput::GetJoystickState(int joystick) const {
    if (joystick < 0 || joystick >= joystick_count_) return nullptr;
    return &joystick_states_[joystick];
}

void CDirectInput::Release() {
    // The flag keeps a source that was never opened, or is already closed, from being closed here.
    if (created_) source_->Close();
    created_ = keyboard_ = mouse_ = joysticks_listed_ = false;
    std::memset(keyboard_state_, 0, sizeof(keyboard_state_));
    joystick_count_ = 0;
    joystick_states_.clear();
    joystick_button_counts_.clear();
    mouse_state_ = MouseState{};
}

void CDirectInput::ShowError(const std::string& text) const {
    platform::ShowMessageBox(text, "DInput-Error");
}

// Built on the first call; its destructor releases the devices at program exit.
CDirectInput& GetDirectInput() {
    static CDirectInput direct_input;
    return direct_input;
}
