/*
 * Writes the bytes to a temporary file beside the target, syncs it, and renames it into place.
 * Errors are gathered as errno values, and Fail turns the first one into an InOutError once the
 * temporary file is gone.
 */
#include "game/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "game/run_time_error.h"

namespace zuk {

namespace {

// The detail names the target, not the temporary file; codes outside both groups keep the general
// write error.
[[noreturn]] void Fail(const std::filesystem::path& path, int err) {
    const char* message = kWriteError;
    if (err == EACCES || err == EPERM || err == EROFS) message = kAccessDenied;
    if (err == ENOENT || err == ENOTDIR) message = kFileNotFound;
    throw InOutError(message, path.filename().string() + ": " + std::strerror(err));
}

// The new file gets the old one's permissions, or those of a freshly created file.
mode_t ModeFor(const struct stat* old) {
    if (old) return old->st_mode & 07777;
    // umask can only be read by setting it, so the old value is put back at once. A mask of 022
    // gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, and the caller needs a non-zero code to see the
            // failure.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; the new contents are already in place if this fails.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Fail(path, errno);
    // A file the player has made read-only keeps its contents.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, errno);

    // The temporary file shares the target's folder because rename cannot cross file systems.
    std::string temp = (folder / (path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail(path, errno);

    int err = 0;
    // mkostemp creates the file with mode 0600, so the permissions are set before it takes the
    // target's name.
    if (::fchmod(fd, ModeFor(exists ? &old : nullptr)) != 0 || !WriteAll(fd, bytes) ||
        ::fsync(fd) != 0)
        err = errno;
    // The descriptor is closed even after a failure, but an earlier error is kept over the one
    // from close.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        Fail(path, err);
    }
    SyncFolder(folder);
}

} // namespace zuk
