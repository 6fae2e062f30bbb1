// Effect and fighter-object pools recycle their slots every frame: alloc, get and release must
// stay constant-time and allocation-free once the pool is warm.
#include "engine/core/handle_manager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/handle_manager_ex.h"

namespace {

struct PooledObject {
    float x = 0, y = 0, vx = 0, vy = 0;
    int frame = 0;
};

void BM_PoolRecycle(benchmark::State& state) {
    CHandleManagerEx<PooledObject> pool;
    const auto live = static_cast<size_t>(state.range(0));
    std::vector<uint32_t> handles(live);
    for (auto& h : handles) pool.Alloc(&h);
    size_t next = 0;
    for (auto _ : state) {
        uint32_t& h = handles[next];
        pool.Release(h);
        benchmark::DoNotOptimize(pool.Alloc(&h));
        benchmark::DoNotOptimize(pool.Get(h));
        next = (next + 1) % live;
    }
}
BENCHMARK(BM_PoolRecycle)->Arg(256)->Arg(4096);

void BM_ValueTableGet(benchmark::State& state) {
    CHandleManager<void*> table;
    std::vector<uint32_t> handles(1024);
    for (auto& h : handles) table.Alloc(&h);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Get(handles[next]));
        next = (next + 1) % handles.size();
    }
}
BENCHMARK(BM_ValueTableGet);

}  // namespace
