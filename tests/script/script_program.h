#pragma once
// The built vidizozad-script that the end-to-end tests run.

#include <filesystem>

namespace scripttest {

inline const std::filesystem::path kScriptProgram =
    std::filesystem::path(VZ_BINARY_DIR) / "src" / "script" / "vidizozad-script";

}  // namespace scripttest
