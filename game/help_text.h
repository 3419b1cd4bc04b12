#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zuk {

inline constexpr const char* kHelpFileName = "ZukHelp";

// Reads the help file of dir line by line into lines, which is emptied first. A failure to open
// or read the file throws InOutError; the lines read before it stay in lines, so the help window
// can still show them, except for a file too large, which leaves lines empty.
void ReadHelpText(const std::filesystem::path& dir, std::vector<std::string>& lines);

} // namespace zuk
