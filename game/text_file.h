#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zuk {

// Reads a text file by the game's text-file rules: a line ends at LF, CR is never part of a
// line (before LF or alone), a Ctrl-Z character ends the file, and a line of any length is read
// whole. Only regular files are read, so a directory, a FIFO or a device named like a game file
// gives an error instead of a hang. Failures throw InOutError with the player's text.
class TextReader {
  public:
    explicit TextReader(const std::filesystem::path& path);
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
    bool eof_ = false;
};

inline constexpr unsigned char kCtrlZ = 26;

} // namespace zuk
