#pragma once

#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/tavren/tavren_object.h"

// Small steps the objects of Tavren's skills share.
namespace tavren {

// The owner's effective level 0-4 of skill card `card` (100-111).
int OwnerSkillLevel(const TavrenObject& o, int card);
// Inside x -100..1380 and y `bottom`..1000 (inclusive).
bool InsideScreenBox(const TavrenObject& o, float bottom);

// The red and green bytes of the object's colour; the setters keep the low byte.
std::int32_t Red(const TavrenObject& o);
std::int32_t Green(const TavrenObject& o);
void SetRed(TavrenObject& o, std::int32_t red);
void SetGreen(TavrenObject& o, std::int32_t green);
// Fade k lowering red and green as well: true when the object was released (alpha below
// k); otherwise alpha, red and green fall by k.
bool FadeDarkening(TavrenObject& o, std::int32_t step);

}  // namespace tavren
