#pragma once
// Counts the complete writes of a file in the working directory: each write
// renames a finished temporary file over it, which inotify reports.

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace app_test {

class WriteCounter {
public:
    explicit WriteCounter(std::string name) : name_(std::move(name)) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0 || ::inotify_add_watch(fd_, ".", IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
            throw std::runtime_error("inotify unavailable");
    }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;
    ~WriteCounter() { ::close(fd_); }

    // Writes of the file since the last call.
    int take() {
        int writes = 0;
        alignas(inotify_event) std::array<char, 8192> buffer;
        for (ssize_t n; (n = ::read(fd_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && name_ == event->name) ++writes;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    std::string name_;
    int fd_ = -1;
};

}  // namespace app_test
