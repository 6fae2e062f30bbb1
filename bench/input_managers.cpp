// One tick of input: poll the devices, update a keyboard and a joystick manager, then
// the menu cluster over both.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/direct_input.h"
#include "engine/input/input_manager_cluster.h"
#include "engine/input/input_manager_ex.h"
#include "engine/input/scripted_input_source.h"
#include "platform/key_codes.h"

// Drives the whole input path from a scripted device source, so no real keyboard or pad is needed.
// The source is installed before the devices are created, and two managers with their own key
// configurations read from it and feed one cluster. Keys and axes are set once before the loop, so
// the timed ticks all see the same held input.
static void BM_PollAndUpdateManagers(benchmark::State& state) {
    auto source = std::make_unique<ScriptedInputSource>();
    // Ownership moves into the input object below; this raw pointer stays for scripting keys and
    // is not used after the source is replaced at the end.
    ScriptedInputSource* script = source.get();
    script->AddJoystick(12);
    CDirectInput& input = GetDirectInput();
    input.SetDeviceSource(std::move(source));
    input.Create();
    input.CreateKeyboard();
    input.EnumJoysticks();
    input.CreateMouse();

    KeyConfig keyboard_config{};
    keyboard_config.device = kKeyConfigKeyboard;
    keyboard_config.up = platform::kKeyUp;
    keyboard_config.down = platform::kKeyDown;
    keyboard_config.left = platform::kKeyLeft;
    keyboard_config.right = platform::kKeyRight;
    const int buttons[8] = {platform::kKeyZ, platform::kKeyX, platform::kKeyC,      platform::kKeyA,
                            platform::kKeyS, platform::kKeyD, platform::kKeyEscape, 0};
    for (int i = 0; i < 8; ++i) keyboard_config.buttons[i] = buttons[i];
    KeyConfig pad_config{};
    pad_config.device = 0;
    for (int i = 0; i < 7; ++i) pad_config.buttons[i] = i;

    CInputManagerEx keyboard;
    keyboard.SetKeyConfig(keyboard_config);
    CInputManagerEx pad;
    pad.SetKeyConfig(pad_config);
    CInputManagerCluster cluster;
    cluster.AddMember(&keyboard);
    cluster.AddMember(&pad);

    script->SetKey(platform::kKeyLeft, true);
    script->SetKey(platform::kKeyZ, true);
    script->SetJoystickAxes(0, 800, -800);
    script->SetJoystickButton(0, 3, true);
    for (auto _ : state) {
        // The order follows the data: devices first, then each manager, then the cluster that
        // combines them. Updating the cluster earlier would give it the managers' previous tick.
        input.Poll();
        keyboard.Update();
        pad.Update();
        cluster.Update();
        benchmark::DoNotOptimize(cluster.GetHorizontal());
    }
    input.SetDeviceSource(nullptr);
}
BENCHMARK(BM_PollAndUpdateManagers);
