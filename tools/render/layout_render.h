#pragma once

#include <string>
#include <vector>

// velmora-render layout FILE OUT.png: a layout file drawn on a black 640x480 picture, every
// object shown, gauges full and numbers showing 1234567; its pictures are looked for beside
// it, and each one missing is named. `words` follow the command's name; returns the tool's
// exit code.
int RenderLayout(const std::vector<std::string>& words);
