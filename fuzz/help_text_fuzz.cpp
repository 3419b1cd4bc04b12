// The help reader over any file (see kFillerMark for a run of 'x' characters put in front). The
// lines read must be the lines of the plain reading of the text-file rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "fuzz/text_model.h"
#include "game/help_text.h"

namespace {

// An input that starts with this byte stands for a filler run that ends up to 255 bytes before
// the reader's 64 KiB buffer boundary (the next byte says how far), then the rest of the input.
constexpr std::uint8_t kFillerMark = 0xFF;
constexpr std::size_t kReaderBuffer = 64 * 1024;

void Require(bool holds) {
    if (!holds) std::abort();
}

std::string FileBytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (size < 2 || data[0] != kFillerMark) return std::string(input);
    return std::string(kReaderBuffer - data[1], 'x') + std::string(input.substr(2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zuk::fuzz::FuzzFolder folder;
    const std::string bytes = FileBytes(data, size);
    folder.Write(zuk::kHelpFileName, bytes);
    std::vector<std::string> lines = {"left from an earlier showing"};
    zuk::ReadHelpText(folder.path(), lines); // any error here is a finding: the file is plain
    Require(lines == zuk::fuzz::ModelLines(bytes));
    return 0;
}
