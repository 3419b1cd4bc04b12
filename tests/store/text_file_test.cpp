#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/run_time_error.h"
#include "store/text_file.h"
#include "tests/support/temp_dir.h"

namespace zuk {
namespace {

// The bound counts the bytes before the end of the file or its Ctrl-Z, line ends included; one
// byte more refuses the file, also where it falls across the reader's 64 KiB chunks.
TEST(TextReaderBound, ReadsUpToTheBoundAndRefusesTheByteAfterIt) {
    constexpr std::size_t kChunk = 64 * 1024;
    struct Case {
        const char* name;
        std::string bytes;
        std::uintmax_t bound;
        std::optional<std::vector<std::string>> lines; // none: refused as too large
    };
    const std::string chunk(kChunk, 'a');
    const std::vector<Case> cases = {
        {"empty at bound 0", "", 0, std::vector<std::string>{}},
        {"one byte over bound 0", "x", 0, std::nullopt},
        {"exactly the bound", "abc", 3, std::vector<std::string>{"abc"}},
        {"one byte over", "abcd", 3, std::nullopt},
        {"the line end counts", "ab\n", 3, std::vector<std::string>{"ab"}},
        {"a dropped CR counts too", "ab\r\n", 3, std::nullopt},
        {"a Ctrl-Z just past the bound ends the file", "abc\x1A", 3,
         std::vector<std::string>{"abc"}},
        {"whatever follows that Ctrl-Z is never read", "abc\x1A tail", 3,
         std::vector<std::string>{"abc"}},
        {"an earlier Ctrl-Z ends the file", "a\x1A long tail", 3, std::vector<std::string>{"a"}},
        {"a chunk at a bound of a chunk", chunk, kChunk, std::vector<std::string>{chunk}},
        {"a chunk and a byte at a bound of a chunk", chunk + "\n", kChunk, std::nullopt},
        {"a chunk and a byte at a bound of both", chunk + "b", kChunk + 1,
         std::vector<std::string>{chunk + "b"}},
        {"three chunks at a bound of two and a half", chunk + chunk + chunk, kChunk * 5 / 2,
         std::nullopt},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write("file", c.bytes);
        std::vector<std::string> lines;
        try {
            TextReader reader(dir / "file", c.bound);
            while (!reader.AtEnd())
                lines.push_back(reader.ReadLine());
            EXPECT_EQ(std::optional(lines), c.lines) << c.name;
        } catch (const FileTooLargeError& e) {
            EXPECT_FALSE(c.lines) << c.name;
            EXPECT_STREQ(e.what(), kFileTooLarge);
            EXPECT_EQ(e.detail(), "file");
        }
    }
}

} // namespace
} // namespace zuk
