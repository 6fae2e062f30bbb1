// Every sound index Ostlin's actions and objects play is in the built data.
#include <cstdio>

#include "engine/io/packed_data.h"
#include "engine/sound/wave_data.h"
#include "engine/sound/wave_file.h"
#include "fighters/ostlin/ostlin_fixture.h"

namespace {
namespace ostlin_sounds_test_local {

using OstlinSounds = OstlinFixture;

TEST_F(OstlinSounds, EverySoundItPlaysIsBuilt) {
    SetPackedDataEnabled(true);  // the game reads the archives' packed names
    const int used[] = {0,  1,   2,   3,   4,   5,   6,   7,   8,   9,   10, 11,
                        12, 13,  14,  15,  16,  17,  18,  19,  20,  50,  51, 52,
                        53, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    for (int index : used) {
        char name[64];
        std::snprintf(name, sizeof name, "data/se/ostlin/%03d.wav", index);
        WaveData wave;
        EXPECT_TRUE(LoadWaveFile(&wave, name)) << name;
        EXPECT_GT(wave.samples.size(), 0u) << name;
    }
    SetPackedDataEnabled(false);
}

}  // namespace ostlin_sounds_test_local
}  // namespace
