#include "game/help_text.h"

#include "game/text_file.h"

namespace zuk {

void ReadHelpText(const std::filesystem::path& dir, std::vector<std::string>& lines) {
    lines.clear();
    TextReader reader(dir / kHelpFileName);
    while (!reader.AtEnd())
        lines.push_back(reader.ReadLine());
}

} // namespace zuk
