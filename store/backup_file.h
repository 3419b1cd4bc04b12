#pragma once

#include <filesystem>

namespace zuk {

// Keeps a file whole under the first backup name beside it that is free: "<name>.bad", then
// "<name>.bad.1", "<name>.bad.2", ... An earlier backup is never overwritten; one that is this
// very file already (a second name of it, from an earlier attempt) is used again. Returns the
// backup's path. Failures throw InOutError naming the backup and leave the file as it was.
std::filesystem::path KeepBackup(const std::filesystem::path& file);

} // namespace zuk
