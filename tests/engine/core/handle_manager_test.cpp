#include "engine/core/handle_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/handle_manager_ex.h"

namespace {

// Counts live objects so tests can see when the Ex table builds and destroys in place.
struct PooledObject {
    static inline int live = 0;
    int value;  // value-initialised by the table: 0 on every reuse
    PooledObject() : value(0) { ++live; }
    ~PooledObject() { --live; }
};

// Runs the same checks over both table kinds: they share the handle rules.
template <typename Table>
struct HandleTableTest : ::testing::Test {
    Table table;
    void Drop(uint32_t handle) {
        if constexpr (requires { table.Free(handle); }) {
            table.Free(handle);
        } else {
            table.Release(handle);
        }
    }
};

using TableKinds = ::testing::Types<CHandleManager<int>, CHandleManagerEx<PooledObject>>;
TYPED_TEST_SUITE(HandleTableTest, TableKinds);

TYPED_TEST(HandleTableTest, ReusesTheNewestFreedSlotWithANewSerialAndRefusesStaleHandles) {
    std::vector<uint32_t> handles(8);
    for (auto& h : handles) ASSERT_NE(this->table.Alloc(&h), nullptr);
    EXPECT_EQ(HandleSlot(handles[0]), 0u);
    EXPECT_EQ(HandleSerial(handles[0]), 1u);
    EXPECT_EQ(HandleSlot(handles[7]), 7u);

    this->Drop(handles[3]);
    this->Drop(handles[7]);
    EXPECT_EQ(this->table.Get(handles[3]), nullptr);

    uint32_t first = 0, second = 0, third = 0;
    auto* p7 = this->table.Alloc(&first);
    auto* p3 = this->table.Alloc(&second);
    this->table.Alloc(&third);
    EXPECT_EQ(HandleSlot(first), 7u);
    EXPECT_EQ(HandleSlot(second), 3u);
    EXPECT_EQ(HandleSlot(third), 8u);  // free list empty again: the table grows
    EXPECT_EQ(HandleSerial(first), 9u);
    EXPECT_EQ(this->table.Get(first), p7);
    EXPECT_EQ(this->table.Get(second), p3);

    // The old handles name the same slots but carry old serials.
    EXPECT_EQ(this->table.Get(handles[7]), nullptr);
    this->Drop(handles[7]);
    EXPECT_EQ(this->table.Get(first), p7);
}

TYPED_TEST(HandleTableTest, IgnoresHandlesThatNameNoCurrentSlot) {
    uint32_t h0 = 0, h1 = 0;
    this->table.Alloc(&h0);
    this->table.Alloc(&h1);
    this->Drop(h0);  // slot 0 exists and is free: serial 0 must not match it
    const uint32_t bad[] = {0u, HandleSlot(h1), MakeHandle(5, 1), MakeHandle(1, 0xFFFF)};
    for (uint32_t handle : bad) {
        EXPECT_EQ(this->table.Get(handle), nullptr) << std::hex << handle;
        this->Drop(handle);
    }
    EXPECT_NE(this->table.Get(h1), nullptr);

    // A double free frees the slot once: two allocations then take two different slots.
    this->Drop(h1);
    this->Drop(h1);
    uint32_t a = 0, b = 0;
    this->table.Alloc(&a);
    this->table.Alloc(&b);
    EXPECT_NE(HandleSlot(a), HandleSlot(b));
}

TYPED_TEST(HandleTableTest, SerialWrapsFrom65535ToOne) {
    uint32_t handle = 0;
    for (int i = 0; i < 65535; ++i) {
        this->table.Alloc(&handle);
        this->Drop(handle);
    }
    EXPECT_EQ(HandleSerial(handle), 65535u);
    EXPECT_EQ(HandleSlot(handle), 0u);
    this->table.Alloc(&handle);
    EXPECT_EQ(HandleSerial(handle), 1u);
    EXPECT_EQ(handle, MakeHandle(0, 1));
    EXPECT_NE(this->table.Get(handle), nullptr);
}

TYPED_TEST(HandleTableTest, GrowsToAllSlotsWithStableAddressesThenRefuses) {
    std::vector<uint32_t> handles(CHandleSlots::kMaxSlots);
    std::vector<void*> addresses(handles.size());
    for (size_t i = 0; i < handles.size(); ++i) {
        addresses[i] = this->table.Alloc(&handles[i]);
        ASSERT_NE(addresses[i], nullptr);
    }
    for (size_t i = 0; i < handles.size(); i += 4099) {
        EXPECT_EQ(HandleSlot(handles[i]), i);
        EXPECT_EQ(static_cast<void*>(this->table.Get(handles[i])), addresses[i]);
    }
    // Full: no slot index can wrap onto slot 0.
    uint32_t extra = 123;
    EXPECT_EQ(this->table.Alloc(&extra), nullptr);
    EXPECT_EQ(extra, 0u);
    this->Drop(handles[100]);
    EXPECT_EQ(static_cast<void*>(this->table.Alloc(&extra)), addresses[100]);
}

TEST(HandleManager, NewSlotIsZeroAndReusedSlotKeepsThePreviousValue) {
    CHandleManager<int> table;
    uint32_t handle = 0;
    int* value = table.Alloc(&handle);
    EXPECT_EQ(*value, 0);
    *value = 42;
    table.Free(handle);
    EXPECT_EQ(*table.Alloc(&handle), 42);
}

TEST(HandleManagerEx, BuildsOnAllocDestroysOnReleaseAndCleansUp) {
    PooledObject::live = 0;
    {
        CHandleManagerEx<PooledObject> table;
        uint32_t a = 0, b = 0;
        PooledObject* first = table.Alloc(&a);
        first->value = 7;
        table.Alloc(&b);
        EXPECT_EQ(PooledObject::live, 2);
        table.Release(a);
        table.Release(a);
        EXPECT_EQ(PooledObject::live, 1);
        PooledObject* again = table.Alloc(&a);
        EXPECT_EQ(again, first);  // same storage, rebuilt
        EXPECT_EQ(again->value, 0);
        EXPECT_EQ(PooledObject::live, 2);
        table.Release(b);
    }
    // The destructor destroys the one object still in use, and only that one.
    EXPECT_EQ(PooledObject::live, 0);
}

}  // namespace
