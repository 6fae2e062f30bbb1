/*
 * Reads an input file whole within a size limit and words the refusal when its contents cannot be
 * used.
 */
#include "tools/render/render_input.h"

#include "devtools/io/argument_refusal.h"
#include "engine/io/file_reader.h"
#include "tools/render/render_command_line.h"

namespace {

constexpr int kUnusableInput = 1;

}  // namespace

int ReadRenderInput(const std::string& argument, const std::string& path, std::size_t max_size,
                    std::vector<std::uint8_t>* bytes) {
    std::string error;
    if (ReadWholeFile(path, bytes, &error, max_size)) return 0;
    // The reader's reason starts with the path.
    const std::string why =
        error.rfind(path + ": ", 0) == 0 ? error.substr(path.size() + 2) : error;
    return RefuseRenderInput(argument, path, why);
}

int RefuseRenderInput(const std::string& argument, const std::string& path,
                      const std::string& why) {
    // The code RefuseValue returns is ignored, because an unusable file exits with 1.
    RefuseValue(kRenderTool, argument, path, why);
    return kUnusableInput;
}
