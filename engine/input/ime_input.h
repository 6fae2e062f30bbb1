#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/critical_section.h"
#include "engine/input/ime_line.h"

namespace platform {
struct TextInputEvent;
}

// The line of text the player types where the game asks for a name or an address,
// built from the window's keys, typed text and input-method composition. Events arrive
// on the window thread and the game thread reads the result once per frame; every
// access takes the lock, so the two never see half an update.
class CImeInput {
  public:
    // Marks of the composition's bytes, as the text-entry field draws them.
    enum CompositionAttribute : uint8_t {
        kAttributeInput = 0,
        kAttributeTargetConverted = 1,
        kAttributeConverted = 2,
        kAttributeTargetNotConverted = 3,
    };

    static constexpr int kMaxComposition = 255;

    CImeInput() = default;
    ~CImeInput();
    CImeInput(const CImeInput&) = delete;
    CImeInput& operator=(const CImeInput&) = delete;

    // Starts taking the window's text events (window thread, at start-up).
    void Init();
    // Stops taking them (at shutdown).
    void Release();

    // Switching on starts from an empty line and composition with the cursor at 0.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // The line (Shift-JIS); marks it as read.
    std::string GetText();
    // The composition (Shift-JIS) when it changed since the last call, else nothing.
    std::optional<std::string> GetComposition();
    // One attribute per composition byte.
    std::vector<uint8_t> GetCompositionAttributes() const;
    // Byte offset of the cursor in the line.
    int GetCursor() const;
    // Replaces the line (cut to the maximum length); the cursor goes to the start.
    void SetText(const std::string& text);
    // True once after Enter committed the line.
    bool TakeCommitted();
    // The longest line the entry accepts, at most 1023 bytes.
    void SetMaxLength(int max_length);
    int GetMaxLength() const;

    // One event from the window; true when consumed (it then goes no further).
    bool HandleEvent(const platform::TextInputEvent& event);

  private:
    bool HandleKey(const platform::TextInputEvent& event);
    void SetComposition(const platform::TextInputEvent& event);
    void InsertResult(const std::string& text);
    void ClearComposition();
    void Commit();

    mutable CCriticalSection lock_;
    bool initialised_ = false;
    ImeLine line_;
    std::string composition_;
    std::vector<uint8_t> composition_attributes_;
    int composition_characters_ = 0;  // characters received, to join pieces
    bool committed_ = false;
    bool text_changed_ = false;
    bool composition_changed_ = false;
    bool enabled_ = false;
};

// The global text entry.
CImeInput& GetImeInput();
