// The help reader over any file (see fuzz::kFillerMark for a run of 'x' characters put in front).
// The lines read must be the lines of the plain reading of the text-file rules; a text longer
// than the help file's limit must be refused whole, leaving no lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/text_model.h"
#include "game/help_text.h"
#include "store/run_time_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zuk::fuzz::FuzzFolder folder;
    const std::string bytes = zuk::fuzz::FileBytes(data, size, 'x');
    folder.Write(zuk::kHelpFileName, bytes);
    std::vector<std::string> lines = {"left from an earlier showing"};
    if (zuk::fuzz::BeforeCtrlZ(bytes).size() > zuk::kMaxHelpFileBytes) {
        bool refused = false;
        try {
            zuk::ReadHelpText(folder.path(), lines);
        } catch (const zuk::FileTooLargeError&) {
            refused = true;
        }
        zuk::fuzz::Require(refused && lines.empty());
        return 0;
    }
    zuk::ReadHelpText(folder.path(), lines); // any error here is a finding: the file is plain
    zuk::fuzz::Require(lines == zuk::fuzz::ModelLines(bytes));
    return 0;
}
