#pragma once

#include <filesystem>
#include <ostream>

namespace zuk {

// Reads the five word lists of `dir` the way the game loads them and writes one line
// "file:line: message" to `out` for each problem a player would want to fix: a line the game
// stores as a blank, a non-letter or a word of the wrong length, a duplicate, an entry out of
// order (the look-up stops early there), the line past the game's 50000, a list saved with a
// UTF-8 byte-order mark or as UTF-16 or UTF-32, and a list it cannot read ("file: message").
// Returns the number of problems.
int CheckWordLists(const std::filesystem::path& dir, std::ostream& out);

} // namespace zuk
