#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zuk {

inline constexpr const char* kHelpFileName = "ZukHelp";

// The most bytes a help file may hold: a real help text is a few kilobytes, and the window lays
// out all it shows at once, which for a few megabytes of short lines would take minutes. At this
// bound even a file of nothing but line feeds shows within a second.
inline constexpr std::uintmax_t kMaxHelpFileBytes = std::uintmax_t{64} << 10;

// Reads the help file of dir line by line into lines, which is emptied first. A failure to open
// or read the file throws InOutError; the lines read before it stay in lines, so the help window
// can still show them, except for a file too large, which leaves lines empty.
void ReadHelpText(const std::filesystem::path& dir, std::vector<std::string>& lines);

} // namespace zuk
