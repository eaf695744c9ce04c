#pragma once
// Other processes of the system, as far as files left behind by them need.

#include <sys/types.h>

#include <optional>
#include <string>

namespace plat {

// A process with the id exists (one of another user's included).
bool processRuns(pid_t pid);

// What tells a process apart from a later one that got the same id: its
// start time since boot and the boot's id, "START BOOTID". None when the
// process does not run or cannot be read.
std::optional<std::string> processIdentity(pid_t pid);

// Makes the process's start safe against what it inherits: the standard
// descriptors 0, 1 and 2, where closed, are opened on /dev/null for reading
// only, so that no file the program opens takes their place while a write
// to them still fails as to a closed one; and SIGXFSZ is ignored, so that a
// write past a file size limit fails (EFBIG) instead of killing the process.
void secureStart();

// Sets the handler of SIGTERM, SIGHUP and SIGINT, the signals on which the
// programs end in order (SIG_DFL gives back their default action); with
// restart, a system call under way goes on after the handler, else it is
// interrupted. A signal whose handler cannot be set keeps what it had.
void setStopHandlers(void (*handler)(int), bool restart);

// After the clean-up: ends the process by the signal with its default
// action, so that the caller sees how it ended. Nothing for 0.
void endBySignal(int signal);

}  // namespace plat
