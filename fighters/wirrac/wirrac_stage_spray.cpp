#include "fighters/wirrac/wirrac_stage_spray.h"

#include "battle/object/actions/object_program_kit.h"

namespace wirrac {

namespace stage_spray_local {

constexpr std::int16_t kSprayDust = 5;

// One row: `count` pieces `spacing` apart, each up to `spread` further and 20 - up to 40
// high.
struct SprayRow {
    int count;
    float spacing;
    std::uint32_t spread;
    std::int16_t part;
    std::uint32_t speeds;  // debris: speed base + up to this (dust: 0)
    float speed;
};
constexpr SprayRow kStageSpray[] = {{22, 60.0f, 40, kSprayDust, 0, 20.0f},
                                    {14, 90.0f, 60, 2, 10, 5.0f},
                                    {10, 120.0f, 100, 3, 8, 4.0f},
                                    {8, 160.0f, 120, 4, 6, 3.0f}};

}  // namespace stage_spray_local

void StageSpray(const std::function<void(const SprayPiece&)>& put) {
    using object_kit::DrawF;
    for (const stage_spray_local::SprayRow& row : stage_spray_local::kStageSpray) {
        for (int i = 0; i < row.count; ++i) {
            const float x = row.spacing * static_cast<float>(i) + DrawF(row.spread);
            const float y = 20.0f - DrawF(40);
            const bool dust = row.part == stage_spray_local::kSprayDust;
            const float angle = dust ? DrawF(360) : -DrawF(90) - 45.0f;
            const float speed = dust ? row.speed : DrawF(row.speeds) + row.speed;
            put({x, y, angle, speed, row.part});
        }
    }
}

}  // namespace wirrac
