#pragma once

// velmora-render timeline FILE OUT_DIR [--ms T1,T2,...]: the timeline script FILE (read from
// the disk) played with the built archives beside the tool mounted, drawn at each time in
// milliseconds (by default at its start, its middle and just before its end) into
// OUT_DIR/<name of FILE>_<time, six digits>.png. Returns the tool's exit code.
int RenderTimeline(int argc, char** argv);
