#pragma once

#include <string>
#include <vector>

namespace platform {

// The text form of a shader effect. Directive lines start with '@'; the lines after a
// @vertex or @fragment directive, up to the next directive, are that block's GLSL:
//   @parameter float4 NAME      a vector parameter (uniform vec4 NAME in every block)
//   @parameter float NAME       a scalar parameter (uniform float NAME)
//   @technique NAME
//   @vertex NAME                defines vec4 TransformVertex(): the position in the
//                               game's clip space; may write v_uv1
//   @fragment NAME              defines vec4 ShadePixel()
//   @common                     GLSL put before every fragment block
//   @pass INDEX VERTEX FRAGMENT VERTEX is "-" for the device's own screen-vertex path
// Other lines outside blocks must be empty or "//" comments.
struct EffectSource {
    struct Parameter {
        std::string name;
        int components = 0;  // 1 or 4
    };
    struct Block {
        std::string name;
        std::string code;
    };
    struct Pass {
        bool defined = false;
        int vertex_block = -1;  // -1: the device's own vertex path
        int fragment_block = -1;
    };
    std::vector<Parameter> parameters;
    std::string technique;
    std::vector<Block> vertex_blocks;
    std::vector<Block> fragment_blocks;
    std::string fragment_common;
    std::vector<Pass> passes;  // by index
};

// Parses the text; false with a one-line reason on malformed input.
bool ParseEffectSource(const char* text, size_t size, EffectSource* source, std::string* error);

}  // namespace platform
