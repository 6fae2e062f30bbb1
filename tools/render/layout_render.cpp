#include "tools/render/layout_render.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "devtools/io/path_argument.h"
#include "engine/image/png_writer.h"
#include "engine/io/diagnostics_name.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"
#include "tools/render/render_input.h"
#include "tools/render/render_output.h"

namespace {

constexpr int kSampleNumber = 1234567;
// As the game's layout loader reads at most.
constexpr std::size_t kMaxLayoutFileSize = 16u << 20;

// Shows every object; gauges read full and numbers read a sample value.
void ShowEverything(CDesignBase* layout, int* number_value, int* gauge_value) {
    for (size_t i = 0; i < layout->GetObjectCount(); ++i) {
        CDesignObjectBase* object = layout->GetObjectAt(i);
        object->visible = 1;
        if (auto* gage = dynamic_cast<CDesignGage*>(object)) {
            gage->gage.value_source = std::make_unique<TGageValue<int>>(gauge_value, 0.0f, 1.0f);
        } else if (auto* number = dynamic_cast<CDesignNumber*>(object)) {
            number->number.value_source = std::make_unique<TNumberValue<int>>(number_value);
        }
    }
}

bool DrawLayout(RenderDevice* device, const std::string& name, std::vector<uint32_t>* pixels,
                std::string* error) {
    CDesignBase layout;
    if (!layout.Load(name.c_str())) {
        error->clear();  // the loader has said what was wrong with the file
        return false;
    }
    // The game draws a layout whose picture is missing without it; for whoever makes the
    // data that is an error, named picture by picture.
    bool pictures_missing = false;
    for (size_t i = 0; i < layout.GetTextures().size(); ++i) {
        if (layout.GetTextures()[i] == 0) {
            std::fprintf(stderr, "velmora-render: %s: picture %s is missing or unreadable\n",
                         OneLine(name).c_str(), OneLine(layout.GetTexturePaths()[i]).c_str());
            pictures_missing = true;
        }
    }
    int number_value = kSampleNumber;
    int gauge_value = 1;
    ShowEverything(&layout, &number_value, &gauge_value);
    const bool drawn = device->DrawFrame([&] { layout.Draw(); }, pixels);
    layout.Clear();
    if (!drawn) *error = "drawing failed";
    if (drawn && pictures_missing) error->clear();  // each missing picture has been named
    return drawn && !pictures_missing;
}

}  // namespace

int RenderLayout(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("layout", "FILE OUT.png", {}, words, &line)) return code;
    const std::string& file = line.operands[0];
    if (int code = CheckInputFile(kRenderTool, "FILE", file)) return code;
    // A layout that cannot be read fails before the drawing device is made; the pictures it
    // names are read by the run too.
    std::vector<std::uint8_t> bytes;
    if (int code = ReadRenderInput("FILE", file, kMaxLayoutFileSize, &bytes)) return code;
    std::vector<std::string> pictures;
    const bool layout = CDesignBase::ListTexturePaths(file, bytes, &pictures);
    ProtectInputFiles("the picture", pictures);
    if (int code = CheckOutputFile(kRenderTool, "OUT.png", line.operands[1])) return code;
    if (!layout) return RefuseRenderInput("FILE", file, "not a layout the game reads");
    const std::string& out_path = line.operands[1];
    // Data files open by name relative to the current folder: work from the layout's own.
    InputFolder folder;
    std::string error;
    if (!folder.Enter(file, &error)) return Fail(error);
    const std::string name = std::filesystem::path(file).filename().string();

    RenderDevice device;
    if (!device.Open(&error)) return Fail(error);
    std::vector<uint32_t> pixels;
    if (!DrawLayout(&device, name, &pixels, &error)) return error.empty() ? 1 : Fail(error);
    if (!folder.Leave(&error)) return Fail(error);
    if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}
