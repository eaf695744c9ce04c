#pragma once
// The private temporary folder that a run takes when the per-user folder
// cannot be used: "vidizozad-PID-XXXXXX" under $TMPDIR (an absolute path) or
// /tmp, made for the owner alone and removed when the run ends, also when
// it ends by exit() (as Qt ends it when the X connection is lost).

#include <filesystem>
#include <string>

namespace app {

// $TMPDIR when it is an absolute path, otherwise /tmp.
std::filesystem::path temporaryBase();

// Removes the private folders in base that the effective user's processes
// which no longer run left behind. A folder counts as one only when its name
// has the form mkdtemp gives, it belongs to this user, its marker names the
// process of its name, that process no longer runs (or its id now belongs to
// a later process), and it holds nothing but what the program puts there;
// any other folder is left as it is, and no link in one is followed.
void removeAbandonedFolders(const std::filesystem::path& base);

// Makes a new private folder in base, marked as this process's; on failure
// returns an empty path and sets why.
std::filesystem::path makePrivateFolder(const std::filesystem::path& base, std::string& why);

// Removes the folder and everything in it, and forgets it for the exit.
void removePrivateFolder(const std::filesystem::path& folder);

}  // namespace app
