#pragma once
// Writes the settings file and tells when it cannot: at the first failed
// write of a run, with why, and at the first write that succeeds after it;
// nothing more after that. A settings file marked read-only is left so on
// purpose and is no failure.

#include <functional>
#include <string>
#include <vector>

namespace session {

class SettingsWriter {
public:
    // Without mayWrite nothing is ever written.
    SettingsWriter(bool mayWrite, std::function<void(const std::string& line)> notice);

    bool mayWrite() const { return mayWrite_; }
    // Writes the lines as the settings file of the working directory; no
    // lines (a state too large to keep) is a failure.
    void write(const std::vector<std::string>& lines);

private:
    enum class Saving { Unknown, Failed, SavedAgain };
    bool mayWrite_;
    std::function<void(const std::string&)> notice_;
    Saving saving_ = Saving::Unknown;
};

}  // namespace session
