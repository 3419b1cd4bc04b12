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

// The help file to show for the player's languages, most wanted first, as tags such as "de-DE"
// or "fr": for each, the help file named after it as gettext names catalogues, ZukHelp.de_DE and
// then ZukHelp.de, where dir holds one. English, or a language with no file of its own, ends the
// search at ZukHelp itself. A tag that is not letters and digits joined by '-' or '_' (a C
// locale, say) is passed over, so no name leaves the folder.
std::string HelpFileName(const std::filesystem::path& dir,
                         const std::vector<std::string>& languages);

// Reads the help file name of dir line by line into lines, which is emptied first. A failure to
// open or read the file throws InOutError; the lines read before it stay in lines, so the help
// window can still show them, except for a file too large, which leaves lines empty.
void ReadHelpText(const std::filesystem::path& dir, std::vector<std::string>& lines,
                  const std::string& name = kHelpFileName);

} // namespace zuk
