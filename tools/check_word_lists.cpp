// zuk-check-words: checks the five word lists of a folder before the game loads them.

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "tools/word_list_check.h"

namespace {

constexpr const char* kUsage =
    "Usage: zuk-check-words [folder]\n"
    "Checks L3.wri to L7.wri in the folder (default: the current one) and reports each\n"
    "problem as file:line: message. Exit status: 0 clean, 1 problems found, 2 usage error.\n";

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view arg = argc > 1 ? argv[1] : "";
    if (arg == "-h" || arg == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 2 || (arg.size() > 1 && arg.front() == '-')) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path dir = argc > 1 ? std::filesystem::path(arg) : ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::cerr << "zuk-check-words: " << dir.string() << " is not a folder\n" << kUsage;
        return 2;
    }
    const int problems = zuk::CheckWordLists(dir, std::cout);
    if (problems == 0) return 0;
    std::cerr << "zuk-check-words: " << problems << (problems == 1 ? " problem" : " problems")
              << " in the word lists of " << dir.string() << '\n';
    return 1;
}
