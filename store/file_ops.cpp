/*
 * File helpers shared by the saving code, stateless and built on POSIX calls. Errors travel as
 * errno values: WriteAll leaves the cause there, and ThrowFileError turns such a number into an
 * InOutError.
 */
#include "store/file_ops.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "store/run_time_error.h"

namespace zuk {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name has an empty parent path, which open would refuse.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so callers would otherwise read a stale number,
            // perhaps 0, which they take for success.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

void ThrowFileError(const std::filesystem::path& file, int err) {
    // Codes not picked out below, such as ENOSPC, keep this message.
    const char* message = kWriteError;
    if (err == EACCES || err == EPERM || err == EROFS) message = kAccessDenied;
    if (err == ENOENT || err == ENOTDIR) message = kFileNotFound;
    throw InOutError(message, file.filename().string() + ": " + std::strerror(err));
}

} // namespace zuk
