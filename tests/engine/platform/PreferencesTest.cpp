/*
 * Checks that preferences survive the way to disk and back, and what remains when the file or the
 * write is bad. A change is followed by a frame step, which has to write it, and then by Load,
 * which reads the file again, so a value found after Load has been on disk.
 */
#include "engine/platform/Preferences.h"

#include "tests/support/SceneTest.h"

namespace {

using StoredPreferences = SceneTest;

TEST_F(StoredPreferences, ReachTheDiskWithinTheFrame) {
    Preferences::SetInt("Step", 3);
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString("Name", "Caf\xC3\xA9");
    Step();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("Step"), 3);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Name"), "Caf\xC3\xA9");
    EXPECT_EQ(Preferences::GetInt("Name", -1), -1);
}

TEST_F(StoredPreferences, AnUnreadableFileMeansDefaultsAndAnError) {
    // Brackets 100,000 deep would exhaust the stack of a parser that recurses without a limit. The
    // large text is well-formed and holds Step 3, so getting 7 shows that it was refused whole.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string large = "{\"Step\": 3, \"Padding\": \"" + std::string(5 << 20, ' ') + "\"}";
    for (const std::string& text : {std::string(), std::string("{\"Step\": 3"), std::string("[3]"), deep, large}) {
        ASSERT_TRUE(Files::Write(Files::DataFolder() / "preferences.json", text));
        Preferences::Load();
        ExpectErrors(1);
        EXPECT_EQ(Preferences::GetInt("Step", 7), 7) << text.substr(0, 20);
    }
    ASSERT_TRUE(Files::Write(Files::DataFolder() / "preferences.json", "{\"Step\": {}}"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("Step", 7), 7);
}

TEST_F(StoredPreferences, AFailedAtomicWriteLeavesTheOldFile) {
    const Files::Path file = Files::DataFolder() / "file";
    ASSERT_TRUE(Files::WriteAtomically(file, "old"));
    // A folder under the temporary name keeps the new bytes from being written there, so the old
    // file must not be replaced.
    std::filesystem::create_directory(Files::DataFolder() / "file.tmp");
    EXPECT_FALSE(Files::WriteAtomically(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
}

TEST_F(StoredPreferences, AChangeWaitsForAWriteThatSucceeds) {
    // A folder with something in it, where the temporary file would be written, fails every write.
    const Files::Path blocker = Files::TemporaryFor(Files::DataFolder() / "preferences.json");
    ASSERT_TRUE(Files::Write(blocker / "in the way", ""));
    Preferences::SetInt("Step", 3);
    Step(2);
    ASSERT_FALSE(Files::Exists(Files::DataFolder() / "preferences.json"));
    std::filesystem::remove_all(blocker);
    // Nothing is set again, so this step must retry the change that could not be written before.
    Step();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("Step"), 3);
}

}  // namespace
