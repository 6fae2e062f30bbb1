#pragma once

// The render states the game sets once when its systems start: filter 1, cull mode 1,
// depth test and writes off, alpha blending and alpha test on, alpha blend mode, and
// wrap addressing on texture stages 0 and 1.
void ApplyStartupRenderStates();
