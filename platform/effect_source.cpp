/*
 * Parses effect text line by line in a single pass. A pointer to the current block's code decides
 * where a plain line goes: into that block, or nowhere when no block is open. A directive closes
 * the open block and fills its part of the result, and the first error stops the parse with its
 * line number. A pass looks up its blocks by name at once, so they must be defined above it.
 */
#include "platform/effect_source.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

constexpr size_t kMaxPasses = 64;

int FindBlock(const std::vector<EffectSource::Block>& blocks, const std::string& name) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool IsIdentifier(const std::string& word) {
    // The cast keeps bytes above 127 from reaching isalpha as negative values, which is undefined.
    if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_')) {
        return false;
    }
    for (char c : word) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

}  // namespace

bool ParseEffectSource(const char* text, size_t size, EffectSource* source, std::string* error) {
    *source = EffectSource{};
    auto fail = [&](int line_number, const std::string& why) {
        if (error) *error = "line " + std::to_string(line_number) + ": " + why;
        return false;
    };
    if (!text) return fail(0, "no text");
    std::istringstream stream(std::string(text, size));
    std::string line;
    std::string* code = nullptr;
    int line_number = 0;
    while (std::getline(stream, line)) {
        ++line_number;
        if (line.empty() || line[0] != '@') {
            if (code) {
                *code += line;
                *code += '\n';
            } else if (line.find_first_not_of(" \t\r") != std::string::npos &&
                       line.rfind("//", 0) != 0) {
                return fail(line_number, "text outside a block");
            }
            continue;
        }
        std::istringstream words(line.substr(1));
        std::string directive, a, b, c, extra;
        // Missing words stay empty and extra catches a surplus one, which is how the directives
        // check their word count. A trailing carriage return is skipped as whitespace.
        words >> directive >> a >> b >> c >> extra;
        code = nullptr;
        if (directive == "parameter") {
            if (!extra.empty() || !c.empty() || !IsIdentifier(b))
                return fail(line_number, "bad parameter");
            int components = a == "float4" ? 4 : a == "float" ? 1 : 0;
            if (components == 0) return fail(line_number, "parameter type must be float or float4");
            for (const auto& p : source->parameters) {
                if (p.name == b) return fail(line_number, "parameter declared twice");
            }
            source->parameters.push_back({b, components});
        } else if (directive == "common") {
            if (!a.empty()) return fail(line_number, "bad common block");
            code = &source->fragment_common;
        } else if (directive == "technique") {
            if (a.empty() || !b.empty()) return fail(line_number, "bad technique");
            source->technique = a;
        } else if (directive == "vertex" || directive == "fragment") {
            if (!IsIdentifier(a) || !b.empty()) return fail(line_number, "bad block name");
            auto& blocks = directive == "vertex" ? source->vertex_blocks : source->fragment_blocks;
            if (FindBlock(blocks, a) >= 0) return fail(line_number, "block defined twice");
            blocks.push_back({a, {}});
            // Growing the vector may move its blocks, so the pointer is taken after the push and
            // dropped at the next directive.
            code = &blocks.back().code;
        } else if (directive == "pass") {
            char* end = nullptr;
            unsigned long index = std::strtoul(a.c_str(), &end, 10);
            // The cap bounds the resize below, and it also refuses -1, which strtoul turns into a
            // huge number.
            if (a.empty() || *end != '\0' || index >= kMaxPasses || c.empty() || !extra.empty()) {
                return fail(line_number, "bad pass");
            }
            EffectSource::Pass pass;
            pass.defined = true;
            pass.vertex_block = b == "-" ? -1 : FindBlock(source->vertex_blocks, b);
            pass.fragment_block = FindBlock(source->fragment_blocks, c);
            // -1 means both the device path and a failed lookup; only the written dash tells them
            // apart.
            if ((b != "-" && pass.vertex_block < 0) || pass.fragment_block < 0) {
                return fail(line_number, "pass names an unknown block");
            }
            // Indexes may come in any order: a first @pass 2 makes three entries, with 0 and 1
            // left undefined.
            if (source->passes.size() <= index) source->passes.resize(index + 1);
            if (source->passes[index].defined) return fail(line_number, "pass defined twice");
            source->passes[index] = pass;
        } else {
            return fail(line_number, "unknown directive @" + directive);
        }
    }
    if (source->passes.empty()) return fail(line_number, "no passes");
    return true;
}

}  // namespace platform
