#pragma once
// SIGTERM, SIGHUP, SIGINT and SIGPIPE end a run of the script in order,
// whatever call it is in: the handler notes the signal and puts /dev/null
// in place of standard input and, for reading only, of standard output, so
// that a read under way finds the end and a write under way (to a pipe that
// nobody reads) fails instead of waiting; no further command is carried out,
// the private folder is removed, and the process ends by the same signal.

namespace script {

class StopSignals {
public:
    // Takes the signals over; standard input is left alone if /dev/null
    // cannot be opened.
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    // The signal that came, or 0.
    int received() const;

    // After the clean-up: ends the process by the signal that came, with
    // its default action, so that the caller sees how it ended. Does
    // nothing when none came.
    void endBySignal() const;
};

}  // namespace script
