#pragma once

#include <string>
#include <vector>

// velmora-render timeline FILE OUT_DIR [--ms T1,T2,...]: the timeline script FILE (read from
// the disk) played with the built archives beside the tool mounted, drawn at each time in
// milliseconds (by default at its start, its middle and just before its end) into
// OUT_DIR/<name of FILE>_<time, six digits>.png. A file that holds no timeline command is
// refused; OUT_DIR is made once the timeline is ready to draw. `words` follow the command's
// name; returns the tool's exit code.
int RenderTimeline(const std::vector<std::string>& words);
