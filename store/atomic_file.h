#pragma once

#include <filesystem>
#include <string_view>

namespace zuk {

// The file a path names once symbolic links in its last part are followed (relative links from
// the link's folder), so a save reaches the file the link points to and the link stays a link.
// A link to nothing gives the missing target; a path that names no link, or a link to something
// other than a file (a device, a pipe, a folder) or to a loop, is returned as it is.
std::filesystem::path LinkTarget(const std::filesystem::path& path);

// Replaces the file's contents as one step. The bytes go to a temporary file beside the link
// target (unnamed where the file system allows it), are flushed to the disk and renamed over the
// target, so a failure at any point leaves the old file as it was and no new file behind. Where
// no temporary file may be created there but the existing file may be written, the file itself
// is rewritten, unless that is refused (when another name of the file keeps its old contents).
// An existing file that may not be written is not replaced. Failures throw InOutError naming the
// file.
enum class InPlace { Allowed, Refused };
void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         InPlace inPlace = InPlace::Allowed);

// Removes the temporary files that ReplaceFileContents of this path left behind when the program
// was stopped in the middle of a save: only regular files named exactly as it names them, never
// through a link. Call it only while no other save of the same file can run.
void RemoveStaleTemporaryFiles(const std::filesystem::path& path);

// The steps of a save, for tests that stop the program in between.
enum class SavePhase {
    TempCreated,
    TempWritten,
    TempSynced,
    TempNamed,
    Renamed,
    InPlaceWritten,
    InPlaceCut
};

struct SaveTestHooks {
    void (*atPhase)(SavePhase) = nullptr;
    bool namedTempOnly = false; // as on a file system without unnamed temporary files
};
void SetSaveTestHooks(SaveTestHooks hooks);

} // namespace zuk
