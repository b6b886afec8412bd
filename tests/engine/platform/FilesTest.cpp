/*
 * Exercises the file helpers on disk and the choice of standard folders on made-up surroundings.
 * The tests on disk work below Files::DataFolder() and write what they need before they ask for
 * it. The folder rules are checked from a table: each row supplies variables and an account home
 * through two callbacks, and the three folders that come out are compared with the expected ones.
 */
#include "engine/platform/Files.h"

#include "tests/support/NoFreeDescriptor.h"
#include "tests/support/SceneTest.h"

#include <map>

namespace {

using FreshFolders = SceneTest;

// Nothing is there at first, so the wanted path itself comes back. The second call must answer
// with another path, and the file written in between shows that the first folder was left as it
// was.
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

using Reads = SceneTest;

// Only a file that is there and still not read leaves it open what it holds.
TEST_F(Reads, TellAMissingFileFromOneThatCouldNotBeRead) {
    const Files::Path folder = Files::DataFolder();
    ASSERT_TRUE(Files::Write(folder / "file", "bytes"));
    ASSERT_TRUE(Files::Write(folder / "Folder" / "inside", ""));
    // Turns the outcome of a read into a word, so that a failed check prints the reason. The
    // default limit of 100 bytes leaves ample room for the five in the file.
    const auto failure = [](const Files::Path& file, size_t most = 100) {
        Files::ReadFailure why = Files::ReadFailure::kMissing;
        return Files::Read(file, most, &why)          ? "read"
               : why == Files::ReadFailure::kMissing  ? "missing"
               : why == Files::ReadFailure::kTooLarge ? "too large"
                                                      : "unreadable";
    };
    EXPECT_STREQ(failure(folder / "file"), "read");
    EXPECT_STREQ(failure(folder / "none"), "missing");
    EXPECT_STREQ(failure(folder / "file" / "under a file"), "missing");
    EXPECT_STREQ(failure(folder / "Folder"), "missing");
    // Five bytes against a limit of four.
    EXPECT_STREQ(failure(folder / "file", 4), "too large");
    // Common file systems stop at names of 255 bytes, so opening this one fails for another reason
    // than absence.
    EXPECT_STREQ(failure(folder / std::string(300, 'n')), "unreadable");

    const std::function<void()> undo = NoFreeDescriptor();
    // The answer is kept and the descriptors are given back before the check, which may need one
    // itself to report a failure.
    const char* withoutDescriptor = failure(folder / "file");
    undo();
    EXPECT_STREQ(withoutDescriptor, "unreadable");
}

struct Case {
    std::map<std::string, std::string> variables;
    std::string accountHome;
    /// Data, documents and pictures; each empty where it needs a home and none is to be found.
    Files::UserFolders expected;
};

TEST(StandardFolders, ComeFromAbsoluteFoldersOnly) {
    const Files::UserFolders kim = {"/home/kim/.local/share/foil-and-till", "/home/kim/Documents",
                                    "/home/kim/Pictures"};
    const Files::UserFolders account = {"/srv/kim/.local/share/foil-and-till", "/srv/kim/Documents",
                                        "/srv/kim/Pictures"};
    const Files::UserFolders none;
    // A relative value counts as none: with HOME "home/kim" the account's /srv/kim is taken, and
    // with XDG_DATA_HOME "rel" the folder below the home.
    const Case cases[] = {
        {{{"HOME", "/home/kim"}}, "/srv/kim", kim},
        {{{"HOME", "/home/kim"}, {"XDG_DATA_HOME", "rel"}, {"XDG_PICTURES_DIR", "Bilder"}}, "", kim},
        {{{"HOME", "/home/kim"}, {"XDG_DATA_HOME", "/data"}, {"XDG_DOCUMENTS_DIR", "/docs"}},
         "",
         {"/data/foil-and-till", "/docs", "/home/kim/Pictures"}},
        {{}, "/srv/kim", account},
        {{{"HOME", ""}, {"XDG_DATA_HOME", ""}}, "/srv/kim", account},
        {{{"HOME", "home/kim"}, {"XDG_DATA_HOME", "./rel"}}, "/srv/kim", account},
        {{{"XDG_DATA_HOME", "/data"}, {"XDG_DOCUMENTS_DIR", "/docs"}, {"XDG_PICTURES_DIR", "/pics"}},
         "",
         {"/data/foil-and-till", "/docs", "/pics"}},
        {{}, "", none},
        {{{"HOME", "."}, {"XDG_DATA_HOME", "rel"}}, "relative", none},
        // The saves have their place without a home; only a screenshot would need one.
        {{{"XDG_DATA_HOME", "/data"}}, "", {"/data/foil-and-till", {}, {}}},
        {{{"XDG_PICTURES_DIR", "/pics"}}, "", {{}, {}, "/pics"}},
    };
    for (size_t number = 0; number < std::size(cases); ++number) {
        const Case& test = cases[number];
        const Files::Surroundings surroundings{[&](const char* variable) {
                                                   const auto found = test.variables.find(variable);
                                                   // A variable that is not listed reads as an empty
                                                   // string, so unset and empty look the same to the
                                                   // code under test.
                                                   return found == test.variables.end() ? "" : found->second;
                                               },
                                               [&] { return test.accountHome; }};
        const Files::UserFolders folders = Files::StandardFolders(surroundings);
        EXPECT_EQ(folders.data, test.expected.data) << "case " << number;
        EXPECT_EQ(folders.documents, test.expected.documents) << "case " << number;
        EXPECT_EQ(folders.pictures, test.expected.pictures) << "case " << number;
    }
}

}  // namespace
