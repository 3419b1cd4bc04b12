#pragma once

#include <stdexcept>
#include <string>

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

// A number text that is not a valid 32-bit integer.
class ConvertError : public RunTimeError {
  public:
    explicit ConvertError(const std::string& text)
        : RunTimeError("'" + text + "' is not a valid integer value") {}
};

} // namespace zuk
