#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"

class ISceneManager;
class IFade;
class IFrameObserver;

// What the entry function hands the application at start-up; copied whole by Init.
struct AppInitParams {
    void* window = nullptr;  // the game window (opaque)
    // When either is below 1 the device takes the window's client size.
    int32_t back_buffer_width = 0;
    int32_t back_buffer_height = 0;
    uint32_t sound_flags = 0;                // bit 0 asks for a 3D listener
    ISceneManager* scene_manager = nullptr;  // owned by the application from Init on
    SceneId first_scene = 0;
    IFade* fade = nullptr;  // optional; owned by the application
    bool use_direct3d = true;
    bool use_direct_input = true;
    bool use_direct_sound = true;
    bool use_ime = false;
    // False hides the mouse cursor at start-up; true shows it in windowed mode and hides
    // it in full screen.
    bool show_cursor = true;
    bool wait_for_vsync = false;
    bool frame_rate_title = false;             // write the frame rates into the window title
    bool packed_data = false;                  // read data files in their packed variants
    IFrameObserver* frame_observer = nullptr;  // optional; not owned
};
