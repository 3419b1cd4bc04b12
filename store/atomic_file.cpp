#include "store/atomic_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "store/file_ops.h"

namespace zuk {

namespace fs = std::filesystem;

namespace {

SaveTestHooks hooks;

void Reached(SavePhase phase) {
    if (hooks.atPhase) hooks.atPhase(phase);
}

// Temporary names are ".<file>.XXXXXX.tmp": a shape no player gives a file, so removing stale
// ones never touches the player's own copies (a "sta.dat.backup", say).
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandomChars = 6;
constexpr std::string_view kTempChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string TempPrefix(const fs::path& target) {
    // Appended piece by piece: GCC 12 misreads a literal + std::string as an overlapping copy.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

bool IsTempName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTempRandomChars + kTempSuffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(kTempSuffix))
        return false;
    const std::string_view random = name.substr(prefix.size(), kTempRandomChars);
    return random.find_first_not_of(kTempChars) == std::string_view::npos;
}

std::string RandomTempName(const fs::path& folder, const std::string& prefix) {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kTempChars.size() - 1);
    std::string name = prefix;
    for (std::size_t i = 0; i < kTempRandomChars; ++i)
        name += kTempChars[pick(device)];
    name += kTempSuffix;
    return (folder / name).string();
}

// The new file gets the old one's permissions, or those of a freshly created file.
mode_t ModeFor(const struct stat* old) {
    if (old) return old->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives an unnamed file a free temporary name, so that it can be renamed over the target.
int NameUnnamed(int fd, const fs::path& folder, const std::string& prefix, std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = RandomTempName(folder, prefix);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST) {
            name.clear();
            return errno;
        }
    }
    name.clear();
    return EEXIST;
}

// How a save through a temporary file ended: the error number, and whether it was the creation
// (or naming) of the temporary file that failed, which other ways of saving may get round.
struct Outcome {
    int err = 0;
    bool beforeWriting = false;
};

Outcome SaveViaTemp(const fs::path& target, std::string_view bytes, mode_t mode, bool unnamed) {
    const fs::path folder = FolderOf(target);
    const std::string prefix = TempPrefix(target);
    std::string name;
    int fd = -1;
    if (unnamed) {
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    } else {
        name = (folder / (prefix + std::string(kTempRandomChars, 'X'))).string() +
               std::string(kTempSuffix);
        fd = ::mkostemps(name.data(), static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
    }
    if (fd < 0) return {errno, true};
    Reached(SavePhase::TempCreated);

    Outcome out;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes)) out.err = errno;
    if (out.err == 0) Reached(SavePhase::TempWritten);
    if (out.err == 0 && ::fsync(fd) != 0) out.err = errno;
    if (out.err == 0) Reached(SavePhase::TempSynced);
    if (out.err == 0 && unnamed) {
        out.err = NameUnnamed(fd, folder, prefix, name);
        out.beforeWriting = out.err != 0; // nothing named yet: a named file may still work
        if (out.err == 0) Reached(SavePhase::TempNamed);
    }
    if (::close(fd) != 0 && out.err == 0) out.err = errno;
    if (out.err == 0 && ::rename(name.c_str(), target.c_str()) != 0) out.err = errno;
    if (out.err != 0) {
        if (!name.empty()) ::unlink(name.c_str());
        return out;
    }
    Reached(SavePhase::Renamed);
    SyncFolder(folder);
    return {};
}

// Writes over the old text before cutting the file to length, so a stop part way never leaves
// an empty file: the counts only grow, so the new text covers the old one.
int RewriteInPlace(const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = EACCES;
    else if (!WriteAll(fd, bytes))
        err = errno;
    if (err == 0) Reached(SavePhase::InPlaceWritten);
    if (err == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    if (err == 0) Reached(SavePhase::InPlaceCut);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

} // namespace

fs::path LinkTarget(const fs::path& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) { // the system's own limit on links in a row
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(p, ec);
        if (!fs::is_symlink(status)) {
            // A device, a pipe or a folder is never written to: the link itself is replaced.
            return fs::exists(status) && !fs::is_regular_file(status) ? path : p;
        }
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return path;
        p = to.is_absolute() ? to : FolderOf(p) / to;
    }
    return path; // a loop: saving through it fails with the system's error
}

void ReplaceFileContents(const fs::path& path, std::string_view bytes, InPlace inPlace) {
    const fs::path target = LinkTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) ThrowFileError(path, errno);
    // A file the player has made read-only keeps its contents.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        ThrowFileError(path, errno);
    // Only a file passes its mode on: a link to a folder (of mode 1777, say) or a device gives
    // the new file the ordinary mode.
    const mode_t mode = ModeFor(exists && S_ISREG(old.st_mode) ? &old : nullptr);

    // Unnamed first, so a stop in the middle leaves no file behind; named where the file system
    // (or a missing /proc) does not allow that.
    Outcome out{EOPNOTSUPP, true};
    if (!hooks.namedTempOnly) out = SaveViaTemp(target, bytes, mode, true);
    if (out.err != 0 && out.beforeWriting) out = SaveViaTemp(target, bytes, mode, false);
    if (out.err == 0) return;
    // A folder the player may not write, holding a file the player may: rewrite the file itself.
    if (inPlace == InPlace::Allowed && out.beforeWriting &&
        (out.err == EACCES || out.err == EPERM) && exists && S_ISREG(old.st_mode)) {
        out.err = RewriteInPlace(target, bytes);
        if (out.err == 0) return;
    }
    ThrowFileError(path, out.err);
}

void RemoveStaleTemporaryFiles(const fs::path& path) {
    const fs::path target = LinkTarget(path);
    const std::string prefix = TempPrefix(target);
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder) return;
    const int fd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTempName(entry->d_name, prefix)) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(folder);
}

void SetSaveTestHooks(SaveTestHooks h) {
    hooks = h;
}

} // namespace zuk
