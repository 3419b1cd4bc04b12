#include "game/help_text.h"

#include "store/run_time_error.h"
#include "store/text_file.h"

namespace zuk {

void ReadHelpText(const std::filesystem::path& dir, std::vector<std::string>& lines) {
    lines.clear();
    TextReader reader(dir / kHelpFileName, kMaxHelpFileBytes);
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
