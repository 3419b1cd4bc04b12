#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zuk {

inline constexpr unsigned char kCtrlZ = 26;

// The most bytes a game file may hold before its Ctrl-Z or end: far above any real word list
// (under a megabyte) or help text, and above a 10 MB line, yet quickly read to its end.
inline constexpr std::uintmax_t kMaxTextFileBytes = std::uintmax_t{32} << 20;

// Reads a text file by the game's text-file rules: a line ends at LF, CR is never part of a
// line (before LF or alone), a Ctrl-Z character ends the file, and a line of any length is read
// whole. Only regular files are read, so a directory, a FIFO or a device named like a game file
// gives an error instead of a hang, and no more than maxBytes bytes are read, so an endless or
// enormous regular file (a link to /proc/self/pagemap, say) ends in FileTooLargeError instead.
// Failures throw InOutError with the player's text.
class TextReader {
  public:
    explicit TextReader(const std::filesystem::path& path,
                        std::uintmax_t maxBytes = kMaxTextFileBytes);
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // True at the end of the file or at a Ctrl-Z.
    bool AtEnd();
    // Reads the rest of the line and its line end; returns at most keep characters of it, so an
    // endless line costs no memory.
    std::string ReadLine(std::size_t keep = std::string::npos);
    // Reads one character (a line end is two or one characters like any other); AtEnd must be
    // false.
    unsigned char ReadChar();

  private:
    bool Fill();
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::filesystem::path path_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::uintmax_t left_; // bytes the bound still allows
    bool eof_ = false;
};

} // namespace zuk
