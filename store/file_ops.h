#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// What tells a file from another one put in its place, or from itself after its contents
// changed.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of the file a path leads to; none if it cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Throws the player's error for a failed file operation (errno err), naming the file.
[[noreturn]] void ThrowFileError(const std::filesystem::path& file, int err);

} // namespace zuk
