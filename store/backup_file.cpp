#include "store/backup_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "store/file_ops.h"

namespace zuk {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxBackups = 1000;

fs::path BackupName(const fs::path& file, int number) {
    // Appended piece by piece: GCC 12 misreads a literal + std::string as an overlapping copy.
    std::string name = file.filename().string() + ".bad";
    if (number > 0) {
        name += '.';
        name += std::to_string(number);
    }
    return FolderOf(file) / name;
}

// A copy, where a second name cannot be given (a file system without hard links, a file owned
// by someone else). Returns 0 or the error number; EEXIST when the name is taken.
int CopyTo(const fs::path& file, const fs::path& backup) {
    const int from = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0) return errno;
    struct stat st {};
    int err = 0;
    if (::fstat(from, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = EACCES; // a device or a pipe has nothing to keep
    const int to =
        err != 0 ? -1
                 : ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          st.st_mode & 07777);
    if (err == 0 && to < 0) err = errno;
    char buffer[64 * 1024];
    while (err == 0) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) err = errno;
        if (got <= 0) break;
        if (!WriteAll(to, std::string_view(buffer, static_cast<std::size_t>(got)))) err = errno;
    }
    if (err == 0 && ::fsync(to) != 0) err = errno;
    if (to >= 0 && ::close(to) != 0 && err == 0) err = errno;
    ::close(from);
    if (to >= 0 && err != 0) ::unlink(backup.c_str());
    return err;
}

} // namespace

fs::path KeepBackup(const fs::path& file) {
    struct stat original {};
    if (::lstat(file.c_str(), &original) != 0) ThrowFileError(file, errno);
    for (int number = 0; number < kMaxBackups; ++number) {
        const fs::path backup = BackupName(file, number);
        // A second name keeps the contents at no cost and cannot be half made.
        int err = ::link(file.c_str(), backup.c_str()) == 0 ? 0 : errno;
        if (err == EEXIST) {
            struct stat taken {};
            if (::lstat(backup.c_str(), &taken) == 0 && SameFile(taken, original)) return backup;
            continue;
        }
        if (err != 0) err = CopyTo(file, backup);
        if (err == EEXIST) continue;
        if (err != 0) ThrowFileError(backup, err);
        SyncFolder(FolderOf(file));
        return backup;
    }
    ThrowFileError(BackupName(file, kMaxBackups), EEXIST);
}

} // namespace zuk
