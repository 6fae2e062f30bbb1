// Loads the input as a layout file, shows every object with a value and draws it: the
// loader's checks and the sprite, gauge and number set-up run on whatever it holds.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "devtools/layout/design_writer.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/null_draw_backend.h"

// Writes the input to layout.dat, loads it, and draws the result twice through a backend that
// draws nothing. Before drawing, the target makes each object visible and gives gauges and numbers
// a value source. The seeds are a layout with sprites, an anchor, four gauge kinds, two numbers
// and a raw record, and one with nothing added.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    CDesignWriter writer;
    const uint32_t a = writer.AddTexture("a.bmp", {0, 0, 64, 32});
    const uint32_t b = writer.AddTexture("digits.bmp", {16, 8, 160, 24});
    writer.AddSprite(0, a, 10, 20);
    writer.AddSprite(5, a, -3, 7, CDesignWriter::kMirror);
    writer.AddAnchor(6, 100, 100);
    for (int32_t kind = 0; kind < 4; ++kind) writer.AddGage(10 + kind, kind, a, 50, 60);
    writer.AddNumber(20, b, 300, 40, 16, 24, 10, 16, 5, 0);
    writer.AddNumber(21, b, 300, 80, 16, 24, 5, 14, 3, 2);
    writer.AddRecord(30, 9, {1, 2, 3});
    CDesignWriter empty;
    return {writer.Bytes(), empty.Bytes()};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Layouts are opened by name below the current folder: one of our own.
    static const bool in_own_folder = [] {
        // mkdtemp fills in the Xs in place, so the array must be writable, and chdir then gets the
        // real name. The static initializer runs once, and the folder change holds for the whole
        // process.
        char folder[] = "/tmp/velmora-fuzz-layout-XXXXXX";
        return mkdtemp(folder) && chdir(folder) == 0;
    }();
    static NullDrawBackend backend;
    if (!in_own_folder) return 0;
    FILE* file = std::fopen("layout.dat", "wb");
    if (!file) return 0;
    // A short write would test something other than the input, so such a run is dropped.
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written) return 0;

    IDrawBackend* previous = SetDrawBackend(&backend);
    CDesignBase layout;
    if (layout.Load("layout.dat")) {
        // The lowest int, written as a subtraction because 2147483648 doesn't fit in an int.
        int number = -2147483647 - 1;
        int gauge = 1;
        for (size_t i = 0; i < layout.GetObjectCount(); ++i) {
            CDesignObjectBase* object = layout.GetObjectAt(i);
            object->visible = 1;
            if (auto* gage = dynamic_cast<CDesignGage*>(object)) {
                gage->gage.value_source = std::make_unique<TGageValue<int>>(&gauge, 0.0f, 2.0f);
            } else if (auto* digits = dynamic_cast<CDesignNumber*>(object)) {
                digits->number.value_source = std::make_unique<TNumberValue<int>>(&number);
            }
        }
        layout.Draw();
        layout.DrawAt(-1e9f, 3.5f);
        // Clear runs while number and gauge, whose addresses the value sources were given, still
        // exist.
        layout.Clear();
    }
    SetDrawBackend(previous);
    return 0;
}
