#include "script/stopsignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process.h"

namespace script {
namespace {

volatile sig_atomic_t receivedSignal = 0;
int devNull = -1;

extern "C" void onStop(int signal) {
    const int savedErrno = errno;
    receivedSignal = signal;
    if (devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
    }
    errno = savedErrno;
}

void setPipeHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
    devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    plat::setStopHandlers(onStop, false);  // a read under way is interrupted
    setPipeHandler(onStop);
}

StopSignals::~StopSignals() {
    plat::setStopHandlers(SIG_DFL, false);
    setPipeHandler(SIG_DFL);
    if (devNull >= 0) ::close(devNull);
    devNull = -1;
}

int StopSignals::received() const { return receivedSignal; }

void StopSignals::endBySignal() const { plat::endBySignal(receivedSignal); }

}  // namespace script
