#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zuk {

// A failure the player sees in an error box: the message is the exact text shown, the detail
// (a file name, say) is shown beneath it.
class RunTimeError : public std::runtime_error {
  public:
    RunTimeError(const std::string& message, std::string detail = {})
        : std::runtime_error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

// Opening, reading, creating or writing a file failed.
class InOutError : public RunTimeError {
  public:
    using RunTimeError::RunTimeError;
};

inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kAccessDenied = "Access denied";
inline constexpr const char* kReadError = "Read error";
inline constexpr const char* kWriteError = "Write error";

inline constexpr const char* kFileTooLarge = "File too large";

// A file longer than any game file could be (a link to an endless or enormous file, say): it is
// refused whole, not shown or loaded in part.
class FileTooLargeError : public InOutError {
  public:
    explicit FileTooLargeError(std::string file) : InOutError(kFileTooLarge, std::move(file)) {}
};

// A number text that is not a valid 32-bit integer.
class ConvertError : public RunTimeError {
  public:
    explicit ConvertError(const std::string& text)
        : RunTimeError("'" + text + "' is not a valid integer value") {}
};

} // namespace zuk
