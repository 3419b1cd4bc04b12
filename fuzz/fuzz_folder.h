/*
 * Creates a uniquely named temporary folder, lets its owner write and remove files there by name,
 * and deletes it with its contents on destruction. Setup and write failures abort the process;
 * failures to remove are ignored.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace zuk::fuzz {

// A working folder of the fuzzing process's own, so that parallel runs never share files.
class FuzzFolder {
  public:
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuk-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so path_ is taken from it only
        // afterwards.
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would delete the folder while the original still used it.
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void Write(const char* name, std::string_view bytes) const {
        std::FILE* f = std::fopen((path_ / name).c_str(), "wb");
        if (!f) std::abort();
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
            std::abort();
        if (std::fclose(f) != 0) std::abort();
    }

    void Remove(const char* name) const {
        std::error_code ec;
        std::filesystem::remove(path_ / name, ec);
    }

  private:
    std::filesystem::path path_;
};

} // namespace zuk::fuzz
