#pragma once
// A folder of a harness's own, made in the temporary folder and made the
// working directory for the harness's life; removed at its end.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

struct ScratchFolder {
    ScratchFolder() {
        std::string made = (std::filesystem::temp_directory_path() / "vz-fuzz-XXXXXX").string();
        if (::mkdtemp(made.data()) == nullptr) std::abort();
        path = made;
        std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path path;
};

}  // namespace fuzz
