#include "game/help_text.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "store/run_time_error.h"
#include "store/text_file.h"

namespace zuk {

namespace {

// The tag with '_' between its parts ("de-DE" -> "de_DE"), or nothing for a tag that is not
// letters and digits in parts of 1 to 8, the first of them 2 or 3 letters.
std::string CatalogueName(const std::string& tag) {
    std::string name = tag;
    std::replace(name.begin(), name.end(), '-', '_');
    const std::size_t first = name.find('_');
    const std::size_t languageLength = std::min(first, name.size());
    if (languageLength < 2 || languageLength > 3) return {};
    std::size_t part = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '_') {
            if (part == 0 || part > 8) return {};
            part = 0;
        } else if (std::isalnum(static_cast<unsigned char>(name[i])) &&
                   (i >= languageLength || std::isalpha(static_cast<unsigned char>(name[i])))) {
            ++part;
        } else {
            return {};
        }
    }
    return name;
}

bool Holds(const std::filesystem::path& dir, const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(dir / name, error);
}

} // namespace

std::string HelpFileName(const std::filesystem::path& dir,
                         const std::vector<std::string>& languages) {
    for (const std::string& tag : languages) {
        const std::string full = CatalogueName(tag);
        if (full.empty()) continue;
        std::string language = full.substr(0, full.find('_'));
        std::transform(language.begin(), language.end(), language.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // The help in English is ZukHelp itself.
        if (language == "en") break;
        for (const std::string& name : {full, language})
            if (Holds(dir, std::string(kHelpFileName) + '.' + name))
                return std::string(kHelpFileName) + '.' + name;
    }
    return kHelpFileName;
}

void ReadHelpText(const std::filesystem::path& dir, std::vector<std::string>& lines,
                  const std::string& name) {
    lines.clear();
    TextReader reader(dir / name, kMaxHelpFileBytes);
    try {
        while (!reader.AtEnd())
            lines.push_back(reader.ReadLine());
    } catch (const FileTooLargeError&) {
        // Megabytes of whatever the file held would only stall the window that shows them.
        lines.clear();
        throw;
    }
}

} // namespace zuk
