#include "platform/textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>

#include "platform/digits.h"
#include "platform/process.h"

namespace plat {
namespace {

constexpr std::size_t kMaxTokenChars = 32;

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Reads every byte of a regular file of at most maxBytes; a larger one is
// refused by its size before anything is read, or as soon as it has grown
// past the limit while being read.
bool readAll(int fd, std::size_t maxBytes, std::string& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size < 0 || static_cast<uintmax_t>(st.st_size) > maxBytes) return false;
    std::size_t used = 0;
    out.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        if (used == out.size()) {
            if (used > maxBytes) return false;
            out.resize(std::min(used * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    out.resize(used);
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Why the target may not be replaced: nothing when it may (it is missing,
// or a non-folder this process may write), otherwise an errno value, 0 for
// a file marked read-only (no owner write bit). The owner write bit decides
// for the owner and for root alike, so that read-only holds for root too;
// others are asked of the system. Whether the folder can be written shows
// when the temporary file is made.
std::optional<int> refusal(const std::string& target, struct stat& targetStat, bool& exists) {
    static const uid_t user = ::geteuid();
    exists = ::stat(target.c_str(), &targetStat) == 0;
    if (!exists) return errno == ENOENT ? std::nullopt : std::optional<int>(errno);
    if (S_ISDIR(targetStat.st_mode)) return EISDIR;
    if ((targetStat.st_mode & S_IWUSR) == 0) return 0;
    if (user == 0 || user == targetStat.st_uid || ::access(target.c_str(), W_OK) == 0) return std::nullopt;
    return errno;
}

// The "Umask:" line of /proc/self/status (an octal number), if the kernel gives it.
std::optional<mode_t> umaskFromProc() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("Umask:")) continue;
        const std::size_t start = line.find_first_not_of(" \t", 6);
        if (start == std::string::npos) return std::nullopt;
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(line.data() + start, line.data() + line.size(), value, 8);
        if (ec != std::errc{} || value > 0777) return std::nullopt;
        return static_cast<mode_t>(value);
    }
    return std::nullopt;
}

// The process's umask, read without changing it; only where the kernel does
// not report it is it probed by setting it for a moment.
mode_t processUmask() {
    static const mode_t mask = [] {
        if (const auto m = umaskFromProc()) return *m;
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return mask;
}

// Names tried for a temporary file: the plain one, then numbers 1 to 99.
constexpr int kTempNames = 100;
constexpr std::string_view kTempSuffix = ".tmp";

// Creates a new file beside the target, with the permission bits of the
// file it replaces, if any; returns its descriptor or -1.
// The process writes one file at a time, so its temporary name is the same
// each time; only one left over (from a process with the same id that
// ended midway) sends it on to numbered names.
int createTemp(const std::string& target, const struct stat* replaced, std::string& tempPath) {
    static const std::string pid = std::to_string(::getpid());
    const mode_t mode = replaced != nullptr ? (replaced->st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < kTempNames; ++attempt) {
        tempPath = target + '.' + pid + (attempt > 0 ? '.' + std::to_string(attempt) : std::string()) +
                   std::string(kTempSuffix);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        // The umask may have taken bits that the replaced file had.
        if (fd >= 0 && replaced != nullptr && (mode & processUmask()) != 0) ::fchmod(fd, mode);
        return fd;
    }
    return -1;
}

// A whole number from 1 to max, in decimal digits without a sign or leading zeros.
std::optional<uintmax_t> positiveNumber(std::string_view s, uintmax_t max) {
    if (s.empty() || s[0] == '0') return std::nullopt;
    uintmax_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || value > max) return std::nullopt;
    return value;
}

// The process id in the name of a temporary file that createTemp makes for
// the target ("<target>.<pid>.tmp", "<target>.<pid>.<n>.tmp"), or none.
std::optional<pid_t> tempOwner(std::string_view name, std::string_view target) {
    if (!name.starts_with(target) || !name.ends_with(kTempSuffix)) return std::nullopt;
    name.remove_prefix(target.size());
    name.remove_suffix(kTempSuffix.size());
    if (!name.starts_with('.')) return std::nullopt;
    name.remove_prefix(1);
    const std::size_t dot = name.find('.');
    if (dot != std::string_view::npos && !positiveNumber(name.substr(dot + 1), kTempNames - 1)) return std::nullopt;
    const auto pid = positiveNumber(name.substr(0, dot), static_cast<uintmax_t>(std::numeric_limits<pid_t>::max()));
    if (!pid) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// The whole of s as a number of type T in the base, or none; from_chars
// itself takes no "+" and, for an unsigned type, no "-".
template <typename T>
std::optional<T> parseWhole(std::string_view s, int base) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// [+|-] and decimal digits within the int32 range.
std::optional<int32_t> parseDecimal(std::string_view s) {
    if (s.starts_with('+')) {
        s.remove_prefix(1);
        if (s.starts_with('-')) return std::nullopt;
    }
    return parseWhole<int32_t>(s, 10);
}

// One to eight hexadecimal digits, as 32-bit two's complement.
std::optional<int32_t> parseHexDigits(std::string_view s) {
    if (s.size() > 8) return std::nullopt;
    const std::optional<uint32_t> bits = parseWhole<uint32_t>(s, 16);
    if (!bits) return std::nullopt;
    return static_cast<int32_t>(*bits);
}

std::optional<int32_t> parseInteger(std::string_view s) {
    const std::size_t prefix = hexPrefixLength(s);
    return prefix > 0 ? parseHexDigits(s.substr(prefix)) : parseDecimal(s);
}

}  // namespace

TextFile::~TextFile() { close(); }

bool TextFile::openRead(const FileName& name, std::size_t maxBytes) {
    close();
    // Non-blocking, so that a pipe or device is refused instead of waited on.
    const int fd = ::open(name.system().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const bool ok = readAll(fd, maxBytes, data_);
    ::close(fd);
    if (!ok) {
        data_.clear();
        return false;
    }
    mode_ = Mode::Reading;
    return true;
}

bool TextFile::createWrite(const FileName& name) {
    close();
    error_ = 0;
    std::string target = name.system();
    struct stat targetStat {};
    bool exists = false;
    if (const std::optional<int> why = refusal(target, targetStat, exists)) {
        error_ = *why;
        return false;
    }
    const int fd = createTemp(target, exists ? &targetStat : nullptr, tempPath_);
    if (fd < 0) {
        error_ = errno;
        tempPath_.clear();
        return false;
    }
    fd_ = fd;
    targetPath_ = std::move(target);
    mode_ = Mode::Writing;
    return true;
}

bool TextFile::eof() const { return mode_ != Mode::Reading || pos_ >= data_.size() || data_[pos_] == kEndOfFile; }

std::string_view TextFile::contents() const {
    if (mode_ != Mode::Reading) return {};
    return std::string_view(data_).substr(0, data_.find(kEndOfFile));
}

std::size_t TextFile::lineEnd() const {
    const char* begin = data_.data() + pos_;
    std::size_t length = data_.size() - pos_;
    if (const void* lf = std::memchr(begin, '\n', length)) length = static_cast<const char*>(lf) - begin;
    if (const void* mark = std::memchr(begin, kEndOfFile, length)) length = static_cast<const char*>(mark) - begin;
    return pos_ + length;
}

bool TextFile::readLine(std::string& out) {
    if (mode_ != Mode::Reading) return false;
    const std::size_t end = lineEnd();
    out.assign(data_, pos_, end - pos_);
    std::erase(out, '\r');
    pos_ = end;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return true;
}

void TextFile::skipLine() {
    if (mode_ != Mode::Reading) return;
    pos_ = lineEnd();
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

bool TextFile::readInt(int32_t& v) {
    if (mode_ != Mode::Reading) return false;
    while (pos_ < data_.size() && isBlank(data_[pos_]) && data_[pos_] != kEndOfFile) ++pos_;
    if (eof()) {
        v = 0;
        return true;
    }
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !isBlank(data_[pos_])) ++pos_;
    const std::size_t counted = std::min(pos_ - start, kMaxTokenChars);
    const std::optional<int32_t> value = parseInteger(std::string_view(data_).substr(start, counted));
    if (value) v = *value;
    return value.has_value();
}

void TextFile::writeLine(std::string_view line) {
    if (mode_ != Mode::Writing) return;
    data_.append(line);
    data_.append("\r\n");
}

bool TextFile::commit() {
    // Written in full before the rename, so the name never shows a partial
    // file. No fsync: the file is rewritten on every keystroke, and a flush to
    // the disk each time would make typing lag.
    const bool written = writeAll(fd_, data_);
    const int writeErrno = errno;
    const bool closed = ::close(fd_) == 0;
    const int closeErrno = errno;
    fd_ = -1;
    if (written && closed && ::rename(tempPath_.c_str(), targetPath_.c_str()) == 0) return true;
    error_ = !written ? writeErrno : !closed ? closeErrno : errno;
    ::unlink(tempPath_.c_str());
    return false;
}

bool TextFile::close() {
    const bool committed = mode_ != Mode::Writing || commit();
    mode_ = Mode::Closed;
    data_.clear();
    pos_ = 0;
    tempPath_.clear();
    targetPath_.clear();
    return committed;
}

void removeStaleTemporaries(const FileName& target) {
    const std::string& path = target.system();
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string_view base = slash == std::string::npos ? path : std::string_view(path).substr(slash + 1);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir.get())) {
        const auto owner = tempOwner(entry->d_name, base);
        if (!owner || (*owner != self && processRuns(*owner))) continue;
        const std::string temp = folder + entry->d_name;
        struct stat st {};
        if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temp.c_str());
    }
}

}  // namespace plat
