#include "app/privatefolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/languagefile.h"
#include "core/settings.h"
#include "platform/dirsearch.h"
#include "platform/process.h"

namespace app {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "vidizozad-";
constexpr std::size_t kRandomChars = 6;  // the XXXXXX of mkdtemp

// The folder of this run, removed at exit unless the run removed it before.
std::string& folderAtExit() {
    static std::string folder;
    return folder;
}

void removeAtExit() {
    std::error_code ignored;
    if (!folderAtExit().empty()) fs::remove_all(folderAtExit(), ignored);
}

// The file that marks a folder as a private folder of this program, naming
// the process that made it: "PID START BOOTID".
constexpr char kMarker[] = ".vidizozad-private";

bool isRandomChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The process id in a private folder's name "vidizozad-PID-XXXXXX" as
// mkdtemp makes it, or none.
std::optional<pid_t> folderOwner(std::string_view name) {
    if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + kRandomChars + 2) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const std::string_view digits = name.substr(0, name.size() - kRandomChars - 1);
    const std::string_view random = name.substr(name.size() - kRandomChars);
    if (name[digits.size()] != '-' || digits.empty() || digits[0] == '0') return std::nullopt;
    if (!std::all_of(random.begin(), random.end(), isRandomChar)) return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return pid;
}

std::string markerText(pid_t pid, const std::string& identity) { return std::to_string(pid) + " " + identity + "\n"; }

// Writes the marker of this process into the folder; a folder without one is
// never taken for the program's by a later start.
void writeMarker(const fs::path& folder) {
    const std::optional<std::string> identity = plat::processIdentity(::getpid());
    if (!identity) return;
    const int fd = ::open((folder / kMarker).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string text = markerText(::getpid(), *identity);
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        // An incomplete marker names no process: the folder is then kept.
    }
    ::close(fd);
}

// The marker's text, read without following a link; empty for none.
std::string readMarker(const fs::path& folder) {
    const int fd = ::open((folder / kMarker).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// Whether the entry is one the program puts in its private folder: the
// marker, the settings file and its temporary files, and the links to the
// language files.
bool programsEntry(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    const std::string settings = core::kSettingsFile;
    std::error_code ec;
    const fs::file_status status = entry.symlink_status(ec);
    if (ec) return false;
    if (name == kMarker || name == settings) return fs::is_regular_file(status);
    if (name.starts_with(settings + ".") && name.ends_with(".tmp")) return fs::is_regular_file(status);
    return plat::matchesWildcard(core::kLanguagePattern, name) && fs::is_symlink(status);
}

// Removes the folder when it holds only what the program puts there: each
// entry itself, never what a link leads to.
void removeProgramsFolder(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (!programsEntry(entry)) return;
        entries.push_back(entry.path());
    }
    if (ec) return;
    for (const fs::path& entry : entries) fs::remove(entry, ec);
    fs::remove(folder, ec);
}

// A folder this user's process made and left: the marker names the process
// the folder's name names, and that process no longer runs (or the id now
// belongs to a later one).
bool abandoned(const fs::path& folder, pid_t owner) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    const std::string marker = readMarker(folder);
    const std::string prefix = std::to_string(owner) + " ";
    if (!marker.starts_with(prefix) || !marker.ends_with("\n")) return false;
    const std::optional<std::string> running = plat::processIdentity(owner);
    return !running || markerText(owner, *running) != marker;
}

}  // namespace

fs::path temporaryBase() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && tmpdir[0] == '/' ? fs::path(tmpdir) : fs::path("/tmp");
}

void removeAbandonedFolders(const fs::path& base) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(base, ec)) {
        const std::optional<pid_t> owner = folderOwner(entry.path().filename().string());
        if (owner && abandoned(entry.path(), *owner)) removeProgramsFolder(entry.path());
    }
}

fs::path makePrivateFolder(const fs::path& base, std::string& why) {
    // The folder's name is made before the handler is registered, so it is still there when the handler runs.
    static const bool registered = (folderAtExit(), std::atexit(removeAtExit) == 0);
    std::string pattern = (base / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        why = std::generic_category().message(errno);
        return {};
    }
    if (registered) folderAtExit() = pattern;
    writeMarker(pattern);
    return pattern;
}

void removePrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (folderAtExit() == folder.string()) folderAtExit().clear();
}

}  // namespace app
