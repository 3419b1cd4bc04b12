#pragma once

#include <filesystem>

namespace zuk {

// An advisory lock that every copy of the game holds while it reads, merges and rewrites a file,
// so two copies in one folder never write over each other's results. It locks the file's folder:
// that stays the same while the file is replaced by a rename, and exists before the file does.
// Where the folder cannot be locked (network file systems lock only files open for writing), the
// file itself is locked; where nothing can be locked, the save goes on unlocked. A lock that
// another copy holds for longer than a save takes throws InOutError naming shown.
class SaveLock {
  public:
    SaveLock(const std::filesystem::path& target, const std::filesystem::path& shown);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

} // namespace zuk
