#pragma once

#include <filesystem>
#include <string_view>
#include <sys/stat.h>

namespace zuk {

// The folder a file lies in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Writes all bytes, going on after short writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes);

// Makes a new or renamed name in the folder durable; the contents are already in place if this
// fails, so a failure is not reported.
void SyncFolder(const std::filesystem::path& folder);

inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Throws the player's error for a failed file operation (errno err), naming the file.
[[noreturn]] void ThrowFileError(const std::filesystem::path& file, int err);

} // namespace zuk
