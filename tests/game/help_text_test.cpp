#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/help_text.h"
#include "store/run_time_error.h"
#include "tests/support/temp_dir.h"

namespace zuk {
namespace {

using Lines = std::vector<std::string>;

TEST(ReadHelpText, SplitsLinesByTheTextFileRules) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"last line without line end", "one\ntwo", {"one", "two"}},
        {"last line with line end", "one\ntwo\n", {"one", "two"}},
        {"blank lines kept", "\n\nx\n\n", {"", "", "x", ""}},
        {"CR before LF dropped", "one\r\ntwo\r\n", {"one", "two"}},
        {"lone CR dropped", "a\rb\nc\r", {"ab", "c"}},
        {"Ctrl-Z ends the file", "one\ntw\x1Ao\nthree\n", {"one", "tw"}},
        {"Ctrl-Z first",
         "\x1A"
         "after\n",
         {}},
        {"8-bit and NUL bytes kept",
         std::string("caf\xE9\n\0x\n", 8),
         {"caf\xE9", std::string("\0x", 2)}},
        {"tabs kept", "\tindented\n", {"\tindented"}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write(kHelpFileName, c.bytes);
        Lines lines = {"left over"};
        ReadHelpText(dir.path(), lines);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(ReadHelpText, TheLargestFileAcceptedIsReadWhole) {
    test::TempDir dir;
    const std::string longLine(30'000, 'W');
    std::string bytes;
    for (int i = 0; i < 2'000; ++i)
        bytes += "line " + std::to_string(i) + "\r\n";
    bytes += longLine + "\n";
    const std::string lastLine = std::string(kMaxHelpFileBytes - bytes.size() - 3, 'x') + "end";
    bytes += lastLine; // no line end
    ASSERT_EQ(bytes.size(), kMaxHelpFileBytes);
    dir.Write(kHelpFileName, bytes);
    Lines lines;
    ReadHelpText(dir.path(), lines);
    ASSERT_EQ(lines.size(), 2'002u);
    EXPECT_EQ(lines[0], "line 0");
    EXPECT_EQ(lines[1'999], "line 1999");
    EXPECT_EQ(lines[2'000], longLine);
    EXPECT_EQ(lines[2'001], lastLine);
}

TEST(ReadHelpText, FailuresThrowThePlayersTextAndLeaveNoStaleLines) {
    struct Case {
        const char* name;
        void (*make)(const test::TempDir&);
        const char* message;
    };
    const std::vector<Case> cases = {
        {"missing", [](const test::TempDir&) {}, kFileNotFound},
        {"a folder in its place",
         [](const test::TempDir& d) { std::filesystem::create_directory(d / kHelpFileName); },
         kAccessDenied},
        {"a dangling link",
         [](const test::TempDir& d) {
             std::filesystem::create_symlink(d / "nowhere", d / kHelpFileName);
         },
         kFileNotFound},
        // A file that opens but cannot be read: the first read fails with EIO.
        {"unreadable contents",
         [](const test::TempDir& d) {
             std::filesystem::create_symlink("/proc/self/mem", d / kHelpFileName);
         },
         kReadError},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        c.make(dir);
        Lines lines = {"from an earlier reading"};
        try {
            ReadHelpText(dir.path(), lines);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
            EXPECT_EQ(e.detail(), kHelpFileName) << c.name;
        }
        EXPECT_TRUE(lines.empty()) << c.name;
    }
}

TEST(HelpFileName, FollowsThePlayersLanguagesToAFileTheFolderHolds) {
    struct Case {
        const char* name;
        std::vector<std::string> files; // besides ZukHelp
        std::vector<std::string> languages;
        const char* chosen;
    };
    const std::vector<Case> cases = {
        {"language alone", {"ZukHelp.de"}, {"de"}, "ZukHelp.de"},
        {"territory falls back to the language", {"ZukHelp.de"}, {"de-AT"}, "ZukHelp.de"},
        {"territory first where there is one",
         {"ZukHelp.de", "ZukHelp.de_CH"},
         {"de-CH"},
         "ZukHelp.de_CH"},
        {"underscore tag", {"ZukHelp.fr"}, {"fr_CA"}, "ZukHelp.fr"},
        {"first language with a file", {"ZukHelp.fr"}, {"nl-NL", "fr-FR"}, "ZukHelp.fr"},
        {"English before it wins", {"ZukHelp.fr"}, {"en-GB", "fr"}, "ZukHelp"},
        {"no file for the language", {"ZukHelp.fr"}, {"de-DE"}, "ZukHelp"},
        {"no languages", {"ZukHelp.fr"}, {}, "ZukHelp"},
        {"C locale", {"ZukHelp.C"}, {"C"}, "ZukHelp"},
        {"dangling link is none", {}, {"de"}, "ZukHelp"},
        {"not a tag: path", {"ZukHelp.de"}, {"../ZukHelp.de", "de/../de"}, "ZukHelp"},
        {"not a tag: empty part", {"ZukHelp.de_"}, {"de-", "-de"}, "ZukHelp"},
        {"not a tag: digit in the language", {"ZukHelp.d1"}, {"d1"}, "ZukHelp"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write(kHelpFileName, "English\n");
        for (const std::string& file : c.files)
            dir.Write(file, "other\n");
        if (c.files.empty()) std::filesystem::create_symlink(dir / "nowhere", dir / "ZukHelp.de");
        EXPECT_EQ(HelpFileName(dir.path(), c.languages), c.chosen) << c.name;
    }
}

TEST(ReadHelpText, ReadsTheFileNamedAndNamesItInAFailure) {
    test::TempDir dir;
    dir.Write("ZukHelp.fr", "Le but\n");
    Lines lines;
    ReadHelpText(dir.path(), lines, "ZukHelp.fr");
    EXPECT_EQ(lines, Lines{"Le but"});
    std::filesystem::create_directory(dir / "ZukHelp.de");
    try {
        ReadHelpText(dir.path(), lines, "ZukHelp.de");
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.detail(), "ZukHelp.de");
    }
}

} // namespace
} // namespace zuk
