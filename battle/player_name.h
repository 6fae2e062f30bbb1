#pragma once

#include <array>
#include <cstddef>
#include <string>

// A player's name as it is shown in a battle (HUD name plates, replay names), held in the
// 32-byte field the network packets carry. A name from a peer is outside input: it is cut at
// the length it came with and at its first zero byte, and the field always ends with a zero,
// so no reader runs past it.
class PlayerNameField {
  public:
    static constexpr std::size_t kSize = 32;

    // Copies at most kSize - 1 bytes of `data`, stopping at `length` or the first zero.
    void Assign(const void* data, std::size_t length);
    void Assign(const std::string& text) { Assign(text.data(), text.size()); }
    // The text up to the first zero byte.
    std::string Text() const;
    const std::array<char, kSize>& Bytes() const { return bytes_; }

  private:
    std::array<char, kSize> bytes_{};
};
