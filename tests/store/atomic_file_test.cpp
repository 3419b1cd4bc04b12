#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/atomic_file.h"
#include "store/run_time_error.h"
#include "tests/support/stats_results.h"
#include "tests/support/temp_dir.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;

ino_t InodeOf(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(ReplaceFileContents, SavesThroughALinkInTheTargetsFolderAndKeepsTheLink) {
    struct Case {
        const char* name;
        std::function<void(const test::TempDir&)> make; // makes work/sta.dat a link
        const char* target;                             // the file that gets the bytes
    };
    const std::vector<Case> cases = {
        {"relative link",
         [](const test::TempDir& d) {
             d.Write("other/stats.txt", "old");
             fs::create_symlink("../other/stats.txt", d / "work/sta.dat");
         },
         "other/stats.txt"},
        {"absolute link",
         [](const test::TempDir& d) {
             d.Write("other/stats.txt", "old");
             fs::create_symlink(d / "other/stats.txt", d / "work/sta.dat");
         },
         "other/stats.txt"},
        {"link to a link",
         [](const test::TempDir& d) {
             d.Write("other/stats.txt", "old");
             fs::create_symlink("stats.txt", d / "other/link");
             fs::create_symlink(d / "other/link", d / "work/sta.dat");
         },
         "other/stats.txt"},
        {"link to a file not made yet",
         [](const test::TempDir& d) {
             fs::create_symlink("../other/stats.txt", d / "work/sta.dat");
         },
         "other/stats.txt"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        fs::create_directories(dir / "work");
        fs::create_directories(dir / "other");
        c.make(dir);
        const auto workBefore = test::FolderEntries(dir / "work");
        ReplaceFileContents(dir / "work/sta.dat", "new");
        EXPECT_TRUE(fs::is_symlink(dir / "work/sta.dat")) << c.name;
        EXPECT_EQ(dir.Read(c.target), "new") << c.name;
        EXPECT_EQ(test::FolderEntries(dir / "work"), workBefore) << c.name;
        std::set<std::string> other = test::FolderEntries(dir / "other");
        other.erase("link");
        EXPECT_EQ(other, std::set<std::string>{"stats.txt"}) << c.name;
    }
}

TEST(ReplaceFileContents, ALinkToSomethingOtherThanAFileIsReplacedNotFollowed) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    for (const char* to : {"pipe", "folder"}) {
        fs::remove(dir / "sta.dat");
        fs::create_symlink(to, dir / "sta.dat");
        ReplaceFileContents(dir / "sta.dat", "new");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "sta.dat"))) << to;
        EXPECT_EQ(dir.Read("sta.dat"), "new") << to;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST(ReplaceFileContents, AWritableFileInAFolderThatIsNotIsRewrittenInPlace) {
    struct Case {
        const char* name;
        std::string old;
    };
    // Longer and shorter than the new text: no old byte is left over.
    const std::vector<Case> cases = {{"shorter old text", "1/"}, {"longer old text", "1/2/3/4/5/"}};
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write("sta.dat", c.old);
        fs::permissions(dir / "sta.dat", fs::perms(0640));
        const ino_t inode = InodeOf(dir / "sta.dat");
        fs::permissions(dir.path(), fs::perms(0555));
        {
            test::AsOrdinaryUser user(dir.path());
            ReplaceFileContents(dir / "sta.dat", "7/8/9/");
        }
        fs::permissions(dir.path(), fs::perms(0755));
        EXPECT_EQ(dir.Read("sta.dat"), "7/8/9/") << c.name;
        EXPECT_EQ(InodeOf(dir / "sta.dat"), inode) << c.name;
        EXPECT_EQ(fs::status(dir / "sta.dat").permissions(), fs::perms(0640)) << c.name;
        EXPECT_EQ(test::FolderEntries(dir.path()), std::set<std::string>{"sta.dat"}) << c.name;
    }
}

TEST(ReplaceFileContents, WithoutUnnamedFilesANamedTemporaryFileIsUsedAndRemoved) {
    test::TempDir dir;
    dir.Write("sta.dat", "old");
    SetSaveTestHooks({nullptr, true});
    ReplaceFileContents(dir / "sta.dat", "new");
    SetSaveTestHooks({});
    EXPECT_EQ(dir.Read("sta.dat"), "new");
    EXPECT_EQ(test::FolderEntries(dir.path()), std::set<std::string>{"sta.dat"});
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyRegularFilesNamedExactlyAsTheSaveNamesThem) {
    struct Case {
        const char* name;
        std::function<void(const test::TempDir&, const std::string&)> make;
        bool removed;
    };
    const auto file = [](const test::TempDir& d, const std::string& n) { d.Write(n, "0/"); };
    const std::vector<Case> cases = {
        {".sta.dat.Ab3dE9.tmp", file, true},
        {".sta.dat.000000.tmp", file, true},
        {".sta.dat.Ab3dE.tmp", file, false},   // five random characters
        {".sta.dat.Ab3dE90.tmp", file, false}, // seven
        {".sta.dat.Ab-dE9.tmp", file, false},
        {".sta.dat.Ab3dE9.tmp~", file, false},
        {"sta.dat.Ab3dE9", file, false}, // the player's own names
        {"sta.dat.backup", file, false},
        {"sta.dat.bad", file, false},
        {".other.Ab3dE9.tmp", file, false},
        {".sta.dat.Link00.tmp",
         [](const test::TempDir& d, const std::string& n) {
             d.Write("kept", "1/");
             fs::create_symlink("kept", d / n);
         },
         false},
        {".sta.dat.Fold00.tmp",
         [](const test::TempDir& d, const std::string& n) { fs::create_directory(d / n); }, false},
    };
    test::TempDir dir;
    dir.Write("sta.dat", "0/");
    for (const Case& c : cases)
        c.make(dir, c.name);
    RemoveStaleTemporaryFiles(dir / "sta.dat");
    for (const Case& c : cases)
        EXPECT_EQ(!fs::exists(fs::symlink_status(dir / c.name)), c.removed) << c.name;
    EXPECT_EQ(dir.Read("kept"), "1/");
    EXPECT_EQ(dir.Read("sta.dat"), "0/");
}

TEST(RemoveStaleTemporaryFiles, LooksBesideTheLinkTarget) {
    test::TempDir dir;
    fs::create_directories(dir / "work");
    fs::create_directories(dir / "other");
    dir.Write("other/stats.txt", "0/");
    dir.Write("other/.stats.txt.Ab3dE9.tmp", "0/");
    dir.Write("work/.sta.dat.Ab3dE9.tmp", "0/"); // not this save's: the target lies elsewhere
    fs::create_symlink("../other/stats.txt", dir / "work/sta.dat");
    RemoveStaleTemporaryFiles(dir / "work/sta.dat");
    EXPECT_EQ(test::FolderEntries(dir / "other"), std::set<std::string>{"stats.txt"});
    EXPECT_TRUE(fs::exists(dir / "work/.sta.dat.Ab3dE9.tmp"));
}

} // namespace
} // namespace zuk
