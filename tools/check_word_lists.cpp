// zuk-check-words: checks the five word lists of a folder before the game loads them.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "store/run_time_error.h"
#include "store/text_file.h"
#include "game/word_list.h"
#include "tools/word_list_check.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: zuk-check-words [folder]\n"
    "       zuk-check-words --help | --version\n"
    "Checks the game's word lists L3.wri to L7.wri in the folder, by default the game's own\n"
    "folder ($XDG_DATA_HOME/zuk, or ~/.local/share/zuk), and reports each problem as\n"
    "file:line: message. Exit status: 0 clean, 1 problems found, 2 usage error.\n";

// The folder the zuk launcher runs the game in; a relative XDG_DATA_HOME is ignored, as the base
// directory rules say. Empty when neither variable gives an absolute path.
fs::path GameFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "zuk";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "zuk";
    return {};
}

// The folder as the player knows it: absolute, without "." parts or a trailing slash.
std::string Shown(const fs::path& dir) {
    std::error_code ec;
    fs::path shown = fs::absolute(dir, ec).lexically_normal();
    if (ec) shown = dir;
    if (!shown.has_filename() && shown.has_relative_path()) shown = shown.parent_path();
    return shown.string();
}

// The entries the game loads from clean lists: one per line.
long WordsIn(const fs::path& dir) {
    long words = 0;
    for (int length = zuk::kShortestWord; length <= zuk::kLongestWord; ++length) {
        zuk::TextReader reader(dir / zuk::WordListFileName(length));
        for (; !reader.AtEnd(); ++words)
            reader.ReadLine(0);
    }
    return words;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view arg = argc > 1 ? argv[1] : "";
    if (argc == 2 && (arg == "-h" || arg == "--help")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        std::cout << "zuk-check-words " ZUK_VERSION "\n";
        return 0;
    }
    if (argc > 2 || (arg.size() > 1 && arg.front() == '-')) {
        std::cerr << kUsage;
        return 2;
    }
    const fs::path dir = argc > 1 ? fs::path(arg) : GameFolder();
    if (dir.empty()) {
        std::cerr << "zuk-check-words: HOME is not set to an absolute path; name the folder to "
                     "check\n";
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "zuk-check-words: " << Shown(dir) << " is not a folder\n";
        if (argc == 1)
            std::cerr << "The game makes it at its first start; or name the folder to check.\n";
        std::cerr << kUsage;
        return 2;
    }
    const int problems = zuk::CheckWordLists(dir, std::cout);
    if (problems == 0) {
        try {
            std::cout << Shown(dir) << ": " << zuk::kLongestWord - zuk::kShortestWord + 1
                      << " lists, " << WordsIn(dir) << " words, no problems\n";
            return 0;
        } catch (const zuk::InOutError& e) {
            // A list changed or went away since it was checked.
            std::cerr << "zuk-check-words: " << e.what() << " in " << Shown(dir) << '\n';
            return 1;
        }
    }
    std::cerr << "zuk-check-words: " << problems << (problems == 1 ? " problem" : " problems")
              << " in the word lists of " << Shown(dir) << '\n';
    return 1;
}
