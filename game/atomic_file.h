#pragma once

#include <filesystem>
#include <string_view>

namespace zuk {

// Replaces the file's contents as one step: the bytes go to a new file in the same folder, are
// flushed to the disk and renamed over the file, so a failure at any point leaves the old file
// as it was and no new file behind. An existing file that may not be written is not replaced.
// Failures throw InOutError naming the file.
void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

} // namespace zuk
