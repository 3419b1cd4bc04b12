#pragma once

#include <filesystem>

namespace zuk::test {

// Runs the enclosed code in another folder, so that a file named by a bare name is looked for
// there (and a file written by a bare name lands there and shows).
class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::filesystem::path old_;
};

} // namespace zuk::test
