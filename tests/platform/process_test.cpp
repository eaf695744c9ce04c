// What a start makes sure of, whatever it inherits.

#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace process_test {
namespace {

// Each case runs in a child process of its own, which closes descriptors.
TEST(SecureStart, ClosedStandardDescriptorsAreTakenAndWritesToThemStillFail) {
    for (const int closed : {0, 1, 2}) {
        EXPECT_EXIT(
            {
                ::close(closed);
                plat::secureStart();
                const int next = ::open("/dev/null", O_RDONLY);
                const bool taken = ::fcntl(closed, F_GETFD) != -1 && next > 2;
                const bool writeFails = ::write(closed, "x", 1) == -1 && errno == EBADF;
                std::_Exit(taken && (closed == 0 || writeFails) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "descriptor " << closed;
    }
}

TEST(SecureStart, OpenDescriptorsAreLeftAsTheyAre) {
    EXPECT_EXIT(
        {
            const int flags = ::fcntl(1, F_GETFL);
            plat::secureStart();
            std::_Exit(::fcntl(1, F_GETFL) == flags ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A write past a file size limit fails instead of ending the process.
TEST(SecureStart, AFileSizeLimitIsAFailedWrite) {
    EXPECT_EXIT(
        {
            plat::secureStart();
            struct sigaction action {};
            ::sigaction(SIGXFSZ, nullptr, &action);
            std::_Exit(action.sa_handler == SIG_IGN ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace process_test
