#pragma once

#include <filesystem>

namespace zuk::test {

// The game's own data folder in the source tree.
inline std::filesystem::path SourceDataDir() {
    return std::filesystem::path(ZUK_SOURCE_DIR) / "data";
}

// Copies the game's data files (word lists, help, empty statistics) into a working folder.
inline void CopyGameData(const std::filesystem::path& to) {
    for (const auto& e : std::filesystem::directory_iterator(SourceDataDir()))
        std::filesystem::copy_file(e.path(), to / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace zuk::test
