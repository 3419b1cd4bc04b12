#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "game/results.h"
#include "tests/support/game_fixture.h"

// Helpers of the tests that save results: the folder's names, a game's end, a file's text.
namespace zuk::test {

inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// The end of a game on Hard with bonus squares, through the handler boundary as the turn runs it.
inline void EndGame(GameFixture& f, std::int32_t red, std::int32_t blue) {
    f.s().Level = kHard;
    f.s().BonusMode = 1;
    f.s().RedScore = red;
    f.s().BlueScore = blue;
    RunHandler(f.game, [&] { RecordGameResult(f.game); });
}

// The file's text with only Hard with bonus squares played (positions 10 to 12).
inline std::string HardBonus(std::int32_t high, std::int32_t played, std::int32_t won) {
    std::array<std::int32_t, kStatsCount> t{};
    t[9] = high;
    t[10] = played;
    t[11] = won;
    return StatsText(t);
}

// Root passes every permission check; the checks are made as an ordinary user then.
class AsOrdinaryUser {
  public:
    explicit AsOrdinaryUser(const std::filesystem::path& folder) {
        if (::geteuid() != 0) return;
        constexpr uid_t kNobody = 65534;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            if (::lchown(e.path().c_str(), kNobody, kNobody) != 0)
                throw std::runtime_error("chown");
        if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::seteuid(kNobody) != 0)
            throw std::runtime_error("cannot drop root");
        dropped_ = true;
    }
    ~AsOrdinaryUser() {
        if (dropped_ && ::seteuid(0) != 0) std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  private:
    bool dropped_ = false;
};

} // namespace zuk::test
