#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuk::fuzz {

// The text-file rules written the plain way, as the readers' oracle: the file ends at its first
// Ctrl-Z, lines end at LF, every CR is dropped, and a last line needs no line end.
inline std::string_view BeforeCtrlZ(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\x1a'));
}

inline std::vector<std::string> ModelLines(std::string_view bytes) {
    bytes = BeforeCtrlZ(bytes);
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string line;
        for (const char c : bytes.substr(0, end))
            if (c != '\r') line.push_back(c);
        lines.push_back(std::move(line));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

} // namespace zuk::fuzz
