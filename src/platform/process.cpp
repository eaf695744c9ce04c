#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace plat {

bool processRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

namespace {

std::string firstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

}  // namespace

// The start time is field 22 of /proc/PID/stat, counted after the command
// name, which stands in parentheses and may hold blanks and parentheses itself.
std::optional<std::string> processIdentity(pid_t pid) {
    if (pid <= 0) return std::nullopt;
    const std::string stat = firstLine("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t afterName = stat.rfind(')');
    const std::string boot = firstLine("/proc/sys/kernel/random/boot_id");
    if (afterName == std::string::npos || boot.empty()) return std::nullopt;
    std::istringstream fields(stat.substr(afterName + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) return field + " " + boot;
    }
    return std::nullopt;
}

void secureStart() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one.
        if (::open("/dev/null", O_RDONLY) < 0) break;
    }
    ::signal(SIGXFSZ, SIG_IGN);
}

void setStopHandlers(void (*handler)(int), bool restart) {
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = restart ? SA_RESTART : 0;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

void endBySignal(int signal) {
    if (signal == 0) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

}  // namespace plat
