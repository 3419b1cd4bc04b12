// The statistics reader over any file (see fuzz::kFillerMark for a run of '0' characters put in
// front). The read must agree with the reading rule done the plain way, and what it reads must
// survive being written back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/text_model.h"
#include "store/run_time_error.h"
#include "store/stats_store.h"

namespace {

using namespace zuk;
using fuzz::Require;
using Table = std::array<std::int32_t, kStatsCount>;

// A digit text fits when, without its leading zeros, it is at most "2147483647".
bool Fits(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    const std::string_view v = std::string_view(digits).substr(first);
    return v.size() < 10 || (v.size() == 10 && v <= "2147483647");
}

std::int32_t ValueOf(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0
                                      : static_cast<std::int32_t>(std::stoll(digits.substr(first)));
}

// The reading rule: returns the error text, if any, and fills values up to it.
std::optional<std::string> ModelRead(std::string_view bytes, Table& values) {
    bytes = fuzz::BeforeCtrlZ(bytes);
    std::size_t position = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::string text;
        for (;;) {
            const unsigned char c = static_cast<unsigned char>(bytes[i++]);
            if (c < '0') break;
            text += std::to_string(c - '0');
            if (i == bytes.size()) break;
        }
        if (text.empty() || !Fits(text)) {
            // The error names a long text by its first 100 characters.
            const std::string shown = text.size() > 100 ? text.substr(0, 100) + "..." : text;
            return "'" + shown + "' is not a valid integer value";
        }
        if (position < values.size()) values[position] = ValueOf(text);
        ++position;
    }
    return std::nullopt;
}

std::optional<std::string> Read(const std::filesystem::path& path, Table& values) {
    try {
        ReadStatsFile(path, values);
    } catch (const ConvertError& e) {
        return e.what();
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder;
    const std::filesystem::path path = folder.path() / kStatsFile;
    const std::string bytes = zuk::fuzz::FileBytes(data, size, '0');
    folder.Write(kStatsFile, bytes);

    // Values the reader can never produce, so a position it should have left alone shows.
    Table read;
    for (std::size_t i = 0; i < read.size(); ++i)
        read[i] = -1 - static_cast<std::int32_t>(i);
    Table model = read;
    const std::optional<std::string> error = Read(path, read);
    Require(error == ModelRead(bytes, model));
    Require(read == model);

    // What was read, written back the game's way, reads back the same.
    for (std::int32_t& v : read)
        if (v < 0) v = 0;
    folder.Write(kStatsFile, StatsText(read));
    Table again{};
    Require(!Read(path, again) && again == read);
    return 0;
}
