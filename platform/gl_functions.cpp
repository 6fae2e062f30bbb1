/*
 * Expands the shared entry-point list into one lookup per name, each result stored in the member
 * of that name.
 */
#include "platform/gl_functions.h"

#include <cstdio>

#include "platform/window.h"

namespace platform::gl {

bool LoadFunctions(Functions* functions) {
    // A null lookup clears this for good, but loading goes on, so one run reports every missing
    // name.
    bool complete = true;
#define VELMORA_GL_LOAD(type, name)                                                    \
    functions->name = reinterpret_cast<type>(Window::GetGlProcAddress("gl" #name));    \
    if (!functions->name) {                                                            \
        std::fprintf(stderr, "graphics: the GL entry point gl%s is missing\n", #name); \
        complete = false;                                                              \
    }
    VELMORA_GL_FUNCTIONS(VELMORA_GL_LOAD)
#undef VELMORA_GL_LOAD
    return complete;
}

}  // namespace platform::gl
