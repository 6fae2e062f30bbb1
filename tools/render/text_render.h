#pragma once

#include <string>
#include <vector>

// velmora-render text TEXT OUT.png: marked-up text (UTF-8) in the interface font at 24
// pixels, white with the dark outline, on a transparent picture cut to what was drawn;
// "<br>" starts a new line. A text that cannot be written in Shift-JIS, of more than 100
// lines or that draws nothing is refused. `words` follow the command's name; returns the tool's
// exit code.
int RenderText(const std::vector<std::string>& words);
