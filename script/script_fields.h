#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The comma-separated fields of a command's argument text. Runs of commas count as one
// separator and leading commas are skipped, so no field is empty. The text is Shift-JIS, whose
// second bytes are never a comma, so every comma byte separates (a stray lead byte included).
class ScriptFields {
  public:
    explicit ScriptFields(std::string_view text);

    size_t Count() const { return fields_.size(); }
    // The field's text; empty past the last field.
    std::string_view At(size_t index) const;

    // Conversions of one field; a missing field gives 0, false or "".
    int32_t Int(size_t index) const;
    float Float(size_t index) const;
    uint8_t Byte(size_t index) const;
    bool Bool(size_t index) const;
    std::string String(size_t index) const;
    // Six hexadecimal digits RRGGBB; a character that is not a digit, and a digit missing
    // because the field is short, count as 0.
    void Color(size_t index, uint8_t* red, uint8_t* green, uint8_t* blue) const;

    // Reads a field into an argument of any of the types above.
    void Read(size_t index, int32_t* out) const { *out = Int(index); }
    void Read(size_t index, float* out) const { *out = Float(index); }
    void Read(size_t index, uint8_t* out) const { *out = Byte(index); }
    void Read(size_t index, bool* out) const { *out = Bool(index); }
    void Read(size_t index, std::string* out) const { *out = String(index); }
    // Reads the fields in order into the arguments.
    template <typename... T>
    void ReadAll(T*... out) const {
        size_t index = 0;
        (Read(index++, out), ...);
    }

  private:
    std::vector<std::string_view> fields_;
};

// The leading decimal number of a text (white space skipped, optional sign, digits with an
// optional fraction and exponent); 0 when there are no digits. Values beyond the float range
// give an infinity of their sign.
float ParseLeadingFloat(std::string_view text);
