#include "engine/platform/Files.h"

#include "tests/support/SceneTest.h"

namespace {

using FreshFolders = SceneTest;

TEST_F(FreshFolders, NeverTakeAFolderThatIsThere) {
    const Files::Path wanted = Files::DataFolder() / "Kept" / "Slot 0";
    const std::optional<Files::Path> first = Files::CreateFreshFolder(wanted);
    ASSERT_EQ(first, wanted);
    ASSERT_TRUE(Files::Write(*first / "file", "first"));
    const std::optional<Files::Path> second = Files::CreateFreshFolder(wanted);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(Files::Read(*first / "file"), "first");
}

}  // namespace
