#pragma once

// Headless runs draw many frames nobody looks at. With discard on, every draw call still
// runs through the renderer and the device (the same code, the same GL calls), but the
// driver writes no pixel, which is most of a frame's cost under the software rasteriser.
// Call on the thread that holds the GL context; a frame that is read back must be drawn
// with discard off from its start. False when the driver lacks the switch.
bool SetRasterizerDiscard(bool discard);
