#include "workdir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace bench {

namespace fs = std::filesystem;

WorkDir::WorkDir(const fs::path& sourceDir) : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "vidizozad-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a folder for " + pattern);
    path_ = pattern;
    for (const auto& entry : fs::directory_iterator(sourceDir / "languages")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("vidizozad_") && name.ends_with(".lng")) fs::copy_file(entry.path(), path_ / name);
    }
    fs::current_path(path_);
}

WorkDir::~WorkDir() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

}  // namespace bench
