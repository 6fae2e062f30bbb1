/*
 * Reads and changes single decimal digits of a port or an address in place, both ways through the
 * same mapping from a position to a field and a power of ten, with no cap at 255 or 65535.
 */
#include "frontend/connect/digit_entry.h"

namespace {

constexpr int kPowersOfTen[] = {1, 10, 100, 1000, 10000};

struct Place {
    int field;  // 0-3 an octet, 4 the port
    int power;  // the digit's weight, as an index into kPowersOfTen
};

// Position 4 of an address gives octet 4 / 3 = 1 and power 3 - 1 - 4 % 3 = 1, its tens digit.
Place Locate(const DigitEntryFields& fields, int position) {
    if (!fields.octets) return {4, kPortDigits - 1 - position};
    if (position < 4 * kOctetDigits) {
        return {position / kOctetDigits, kOctetDigits - 1 - position % kOctetDigits};
    }
    return {4, kPortDigits - 1 - (position - 4 * kOctetDigits)};
}

int FieldValue(const DigitEntryFields& fields, int field) {
    return field == 4 ? *fields.port : fields.octets[field];
}

}  // namespace

int DigitPositionCount(const DigitEntryFields& fields) {
    return fields.octets ? kAddressDigits : kPortDigits;
}

int GetEntryDigit(const DigitEntryFields& fields, int position) {
    const Place place = Locate(fields, position);
    return FieldValue(fields, place.field) / kPowersOfTen[place.power] % 10;
}

void SetEntryDigit(const DigitEntryFields& fields, int position, int digit) {
    const Place place = Locate(fields, position);
    const int weight = kPowersOfTen[place.power];
    const int value = FieldValue(fields, place.field);
    // Takes the old digit out at its weight and puts the new one in: 192 with tens digit 5 is 192
    // - 90 + 50 = 152.
    const int replaced = value - value / weight % 10 * weight + digit * weight;
    if (place.field == 4) {
        *fields.port = replaced;
    } else {
        fields.octets[place.field] = static_cast<uint16_t>(replaced);
    }
}
