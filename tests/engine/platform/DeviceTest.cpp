#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Small blocks come from the heap, large ones are mapped apart from it; both count.
TEST(DeviceMemory, TheAllocatedAmountFollowsAllocationsSmallAndLarge) {
    constexpr std::size_t kMb = 1 << 20;
    for (const std::size_t blockSize : {std::size_t{1} << 10, 16 * kMb}) {
        const double before = Device::HeapMemoryMb();
        std::vector<std::unique_ptr<char[]>> blocks(32 * kMb / blockSize);
        for (auto& block : blocks) {
            block = std::make_unique<char[]>(blockSize);
            std::memset(block.get(), 1, blockSize);
        }
        EXPECT_NEAR(Device::HeapMemoryMb() - before, 32, 2) << blockSize;
        blocks.clear();
        EXPECT_NEAR(Device::HeapMemoryMb(), before, 2) << blockSize;
    }
}

// Pictures come and go by the megabyte. Once one of that size has been freed, the allocator would otherwise serve the
// next ones from its heap, and keep them there when they are freed below a block still in use.
TEST(DeviceMemory, LargeBlocksGoBackToTheSystemWhenFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed blocks back to catch their later use";
#endif
    Device::KeepLittleFreeMemory();
    constexpr std::size_t kMb = 1 << 20;
    const auto touched = [] {
        auto block = std::make_unique<char[]>(kMb);
        std::memset(block.get(), 1, kMb);
        return block;
    };
    touched().reset();
    std::vector<std::unique_ptr<char[]>> blocks(48);
    for (auto& block : blocks) block = touched();
    const auto inUse = std::make_unique<char[]>(64);
    const double withBlocks = Device::ResidentMemoryMb();
    blocks.clear();
    EXPECT_LT(Device::ResidentMemoryMb(), withBlocks - 40);
}

}  // namespace
