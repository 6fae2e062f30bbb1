#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RenderDevice;

// velmora-render stage STAGE OUT.png [--weather W] [--frames N] [--zoom Z]: the stage's
// background with the sky and the weather effects of weather W (21, none, by default) after
// N battle frames (60 by default), the camera at the stage centre with zoom Z (1 by default,
// 0.5 shows the widest view), drawn with the built archives beside the tool. A stage the
// stage table does not hold is refused. `words` follow the command's name; returns the
// tool's exit code.
int RenderStage(const std::vector<std::string>& words);

// A stage id `argument` ("STAGE", "--stage") takes: a stage of the stage table. 0 with
// *stage set, *stage kept when `text` is null, or the exit code of the line printed.
int ReadStageArgument(const std::string& argument, const std::string* text, int* stage);

// The stage's picture as above into pixels; then, when given, `over` draws its own scenes
// on top and the picture is read again. False when a frame could not be drawn.
bool DrawStagePicture(RenderDevice* device, int stage, int weather, int frames, float zoom,
                      const std::function<void()>& over, std::vector<uint32_t>* pixels);
