#include "effects/effect_state_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

std::uint64_t HashOf(const std::vector<std::uint32_t>& fields) {
    StateHash hash;
    for (std::uint32_t field : fields) hash.Add(field);
    return hash.Value();
}

// The fields are dealt to four lanes in turn: whichever lane a field lands in, its value and
// its place both count, and so does one more field after the last.
TEST(StateHashTest, EveryFieldItsPlaceAndTheCountMoveTheHash) {
    for (std::size_t count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        std::vector<std::uint32_t> fields(count);
        for (std::size_t i = 0; i < count; ++i) fields[i] = static_cast<std::uint32_t>(i * 7 + 1);
        const std::uint64_t start = HashOf(fields);
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<std::uint32_t> changed = fields;
            changed[i] ^= 1u << (i % 32);
            EXPECT_NE(HashOf(changed), start) << "field " << i;
            // Swapped with each of the next four: the same lane's field four on as well.
            for (std::size_t j = i + 1; j < count && j <= i + 4; ++j) {
                std::vector<std::uint32_t> swapped = fields;
                std::swap(swapped[i], swapped[j]);
                EXPECT_NE(HashOf(swapped), start) << "fields " << i << " and " << j;
            }
        }
        std::vector<std::uint32_t> longer = fields;
        longer.push_back(0);
        EXPECT_NE(HashOf(longer), start);
    }
}

// The forms that take several fields at once hash them as one call a field would.
TEST(StateHashTest, SeveralFieldsAtOnceHashAsOneAtATime) {
    const std::int16_t counters[5] = {3, -1, 0, 7, 12};
    const float values[3] = {0.5f, -2.0f, 1e9f};
    StateHash grouped;
    grouped.AddAll(std::uint8_t{9}, std::int16_t{-4}, 1.25f, std::uint64_t{1} << 40);
    grouped.AddEach(counters);
    grouped.AddEach(values);
    StateHash single;
    single.Add(std::uint8_t{9});
    single.Add(std::int16_t{-4});
    single.Add(1.25f);
    single.Add(std::uint64_t{1} << 40);
    for (std::int16_t counter : counters) single.Add(counter);
    for (float value : values) single.Add(value);
    EXPECT_EQ(grouped.Value(), single.Value());
}

// A run of fields whose length is known only when the program runs hashes as one call a field
// would, whatever its length and whichever lane it starts in.
TEST(StateHashTest, ARunOfFieldsHashesAsOneAtATime) {
    std::vector<float> values(11);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = 0.25f * static_cast<float>(i) - 1;
    for (int before = 0; before < 4; ++before) {
        for (std::size_t count = 0; count <= values.size(); ++count) {
            SCOPED_TRACE(testing::Message()
                         << before << " fields before, " << count << " in the run");
            StateHash run;
            StateHash single;
            for (int i = 0; i < before; ++i) {
                run.Add(i);
                single.Add(i);
            }
            run.AddRange(values.data(), count);
            for (std::size_t i = 0; i < count; ++i) single.Add(values[i]);
            run.Add(std::int8_t{-1});
            single.Add(std::int8_t{-1});
            EXPECT_EQ(run.Value(), single.Value());
        }
    }
}

}  // namespace
