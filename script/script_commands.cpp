/*
 * Reads fields one by one because the colour fills three members from one field.
 */
#include "script/script_commands.h"

void CComCharacter::Parse(std::string_view text) {
    ScriptFields fields(text);
    fields.Read(0, &name);
    fields.Read(1, &x);
    fields.Read(2, &y);
    fields.Read(3, &fighterSlot);
    fields.Color(4, &red, &green, &blue);
}
