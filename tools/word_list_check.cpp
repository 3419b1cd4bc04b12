#include "tools/word_list_check.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/game_state.h"
#include "store/run_time_error.h"
#include "store/text_file.h"
#include "game/word_list.h"

namespace zuk {

namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// What an editor may put in a word list that the game, reading plain 8-bit text, takes for
// part of the words.
enum class Encoding { Plain, Utf8WithMark, Utf16, Utf32 };

// Whether every unit of the given width holds its character in one byte (first or last) and NUL
// in the others, as ASCII text in UTF-16 or UTF-32 does; blank lines and line ends included.
bool WideText(std::string_view start, std::size_t width) {
    const std::size_t units = start.size() / width;
    bool first = units > 0, last = units > 0;
    for (std::size_t u = 0; u < units; ++u) {
        const std::string_view unit = start.substr(u * width, width);
        const auto onlyAt = [&](std::size_t at) {
            for (std::size_t i = 0; i < width; ++i)
                if ((unit[i] != '\0') != (i == at)) return false;
            return true;
        };
        first = first && onlyAt(0);
        last = last && onlyAt(width - 1);
    }
    return first || last;
}

// Judged on the file's first bytes, not its first line: a blank first line ends before the NUL
// bytes that tell UTF-16 or UTF-32.
Encoding EncodingOf(std::string_view start) {
    if (start.starts_with(kUtf8Mark)) return Encoding::Utf8WithMark;
    if (start.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        start.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return Encoding::Utf32;
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return Encoding::Utf16;
    // Without a mark: NUL bytes beside each letter, which no list of words holds.
    const std::string_view sample = start.substr(0, 64);
    if (sample.size() >= 8 && WideText(sample, 4)) return Encoding::Utf32;
    if (sample.size() >= 4 && WideText(sample, 2)) return Encoding::Utf16;
    return Encoding::Plain;
}

// The first bytes of a file that the reader has already found to be a regular file.
std::string FirstBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(64, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string Hex(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

// An entry in quotes, with the bytes a terminal would not show written as hex.
std::string Quoted(std::string_view entry) {
    std::string text = "'";
    for (const char ch : entry) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F)
            text.push_back(ch);
        else {
            // Appended piece by piece: GCC 12 misreads a literal + std::string as an overlap.
            text += '\\';
            text += Hex(c).substr(1);
        }
    }
    return text + "'";
}

std::string NotALetter(std::string_view entry, std::size_t at) {
    if (entry.find_first_not_of(' ', at) == std::string_view::npos)
        return "trailing blank after " + Quoted(entry.substr(0, at));
    const auto c = static_cast<unsigned char>(entry[at]);
    const std::string what = c == ' '               ? std::string("a blank")
                             : c > 0x20 && c < 0x7F ? std::string{'\'', entry[at], '\''}
                                                    : "byte " + Hex(c);
    return what + " at column " + std::to_string(at + 1) + " is not a letter A-Z";
}

class Checker {
  public:
    explicit Checker(std::ostream& out) : out_(out) {}

    void CheckList(const std::filesystem::path& dir, int length) {
        const std::string file = (dir / WordListFileName(length)).lexically_normal().string();
        try {
            TextReader reader(dir / WordListFileName(length));
            std::unordered_map<std::string, int> firstLine;
            std::string previous;
            int previousLine = 0;
            const Encoding encoding = EncodingOf(FirstBytes(dir / WordListFileName(length)));
            for (int line = 1; !reader.AtEnd(); ++line) {
                if (++linesInAll_ == kWordTableSize + 1)
                    Report(file, line,
                           std::string(kTooManyWordLines) +
                               ": the game stops loading the lists here");
                // A character more than the game keeps tells a line that it cuts, also after a
                // byte-order mark.
                std::string raw = reader.ReadLine(kUtf8Mark.size() + kLongestWord + 1);
                if (line == 1) {
                    if (encoding == Encoding::Utf16 || encoding == Encoding::Utf32)
                        Report(file, line,
                               std::string(encoding == Encoding::Utf16 ? "UTF-16" : "UTF-32") +
                                   " text, in which the game finds no word: save it as plain "
                                   "text");
                    if (encoding == Encoding::Utf8WithMark) {
                        Report(file, line,
                               "starts with a UTF-8 byte-order mark, which the game takes for "
                               "part of the first word: save it as plain text without the mark");
                        // The rest of the line is judged as the word it was meant to be.
                        raw.erase(0, kUtf8Mark.size());
                    }
                }
                // Every line of such a file would be reported for its NUL bytes.
                if (encoding == Encoding::Utf16 || encoding == Encoding::Utf32) continue;
                const std::string entry = WordEntryOf(raw);
                if (entry.empty()) {
                    Report(file, line, "blank line");
                    continue;
                }
                CheckEntry(file, line, entry, raw.size() > entry.size(), length);
                const auto [seen, isNew] = firstLine.try_emplace(entry, line);
                if (!isNew)
                    Report(file, line,
                           Quoted(entry) + " is a duplicate of line " +
                               std::to_string(seen->second));
                else if (previousLine > 0 && entry < previous)
                    Report(file, line,
                           "out of order: " + Quoted(entry) + " sorts before " + Quoted(previous) +
                               " of line " + std::to_string(previousLine));
                previous = entry;
                previousLine = line;
            }
        } catch (const InOutError& e) {
            // The game stops its load at such a list, so none of the lists after it load either.
            ++problems_;
            out_ << file << ": " << e.what() << ": the game stops loading the lists here\n";
        }
    }

    int Problems() const { return problems_; }

  private:
    void CheckEntry(const std::string& file, int line, const std::string& entry, bool cut,
                    int length) {
        const std::string wanted =
            "; this list holds words of " + std::to_string(length) + " letters";
        const std::size_t bad = entry.find_first_not_of(kLetters);
        if (bad != std::string::npos) Report(file, line, NotALetter(entry, bad));
        if (cut)
            Report(file, line,
                   "line longer than 7 characters: the game keeps only " + Quoted(entry) +
                       (length == kLongestWord ? "" : wanted));
        else if (bad == std::string::npos && entry.size() != static_cast<std::size_t>(length))
            Report(file, line,
                   Quoted(entry) + " has " + std::to_string(entry.size()) + " letters" + wanted);
    }

    void Report(const std::string& file, int line, const std::string& message) {
        ++problems_;
        out_ << file << ':' << line << ": " << message << '\n';
    }

    std::ostream& out_;
    int problems_ = 0;
    int linesInAll_ = 0;
};

} // namespace

int CheckWordLists(const std::filesystem::path& dir, std::ostream& out) {
    Checker checker(out);
    for (int length = kShortestWord; length <= kLongestWord; ++length)
        checker.CheckList(dir, length);
    return checker.Problems();
}

} // namespace zuk
