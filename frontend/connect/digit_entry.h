#pragma once

#include <cstdint>

// The numbers the connect menu lets the player change one digit at a time: a port of five
// digits, or an address of four three-digit octets followed by the five-digit port.
constexpr int kPortDigits = 5;
constexpr int kOctetDigits = 3;
constexpr int kAddressDigits = 4 * kOctetDigits + kPortDigits;

struct DigitEntryFields {
    uint16_t* octets = nullptr;  // null: the port alone
    int32_t* port = nullptr;
};

int DigitPositionCount(const DigitEntryFields& fields);
// The digit at position (0 the leftmost) of the fields, each field zero-padded.
int GetEntryDigit(const DigitEntryFields& fields, int position);
// Replaces that digit, leaving the others.
void SetEntryDigit(const DigitEntryFields& fields, int position, int digit);
