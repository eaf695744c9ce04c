#pragma once
// A temporary working folder that holds the shipped language files, the way
// the program finds them beside its settings file. The process works inside
// it while the object lives; the folder is removed afterwards.

#include <filesystem>

namespace bench {

class WorkDir {
public:
    // Creates the folder, copies languages/vidizozad_*.lng into it and makes
    // it the working directory.
    explicit WorkDir(const std::filesystem::path& sourceDir);
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    ~WorkDir();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace bench
