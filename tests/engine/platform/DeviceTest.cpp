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

}  // namespace
