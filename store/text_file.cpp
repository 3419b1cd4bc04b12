/*
 * Hands out a text file byte by byte or line by line from a buffer. Fill alone reads from the
 * file; AtEnd calls it and then looks at the next byte without taking it, and ReadLine and
 * ReadChar ask AtEnd before they move pos_. So the byte bound, the refill and the Ctrl-Z rule hold
 * for both ways of reading.
 */
#include "store/text_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "store/run_time_error.h"

namespace zuk {

namespace {
constexpr std::size_t kChunk = 64 * 1024;

[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, int err) {
    const std::string name = path.filename().string();
    if (err == ENOENT || err == ENOTDIR) throw InOutError(kFileNotFound, name);
    throw InOutError(kAccessDenied, name);
}
} // namespace

TextReader::TextReader(const std::filesystem::path& path, std::uintmax_t maxBytes)
    : path_(path), left_(maxBytes) {
    std::error_code ec;
    // Checked before fopen, because opening a FIFO that has no writer would block.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) ThrowOpenError(path, ENOENT);
    if (!std::filesystem::is_regular_file(status)) ThrowOpenError(path, EACCES);
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) ThrowOpenError(path, errno);
}

// With 70000 bytes allowed, successive refills of a long file ask for 65536, 4464 and then 1.
bool TextReader::Fill() {
    if (pos_ < buffer_.size()) return true;
    if (eof_) return false;
    // At the bound one more byte decides: the end of the file, a Ctrl-Z that ends it there, or
    // a file too large.
    const std::size_t want =
        left_ == 0 ? 1 : static_cast<std::size_t>(std::min<std::uintmax_t>(kChunk, left_));
    buffer_.resize(want);
    const std::size_t got = std::fread(buffer_.data(), 1, want, file_.get());
    if (left_ == 0 && got == 1 && static_cast<unsigned char>(buffer_[0]) != kCtrlZ)
        throw FileTooLargeError(path_.filename().string());
    // The byte probed at the bound can be a Ctrl-Z while left_ is already 0; without the min the
    // unsigned count would wrap.
    left_ -= std::min<std::uintmax_t>(left_, got);
    if (got < want) {
        if (std::ferror(file_.get())) throw InOutError(kReadError, path_.filename().string());
        eof_ = true;
    }
    buffer_.resize(got);
    pos_ = 0;
    return got > 0;
}

bool TextReader::AtEnd() {
    if (!Fill()) return true;
    // The Ctrl-Z is not consumed, so later calls give true again.
    return static_cast<unsigned char>(buffer_[pos_]) == kCtrlZ;
}

std::string TextReader::ReadLine(std::size_t keep) {
    std::string line;
    while (!AtEnd()) {
        const char c = buffer_[pos_++];
        if (c == '\n') break;
        if (c == '\r') continue;
        if (line.size() < keep) line.push_back(c);
    }
    return line;
}

unsigned char TextReader::ReadChar() {
    if (AtEnd()) throw InOutError(kReadError, path_.filename().string());
    return static_cast<unsigned char>(buffer_[pos_++]);
}

} // namespace zuk
