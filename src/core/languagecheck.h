#pragma once
// A check of a language file for translators: what it lacks or holds twice,
// which captions are too wide for their controls, and which bytes are not
// code page 1252 text.

#include <string>
#include <vector>

namespace core {

// The faults of the language file, one line each, "line N: ..." where a line
// is at fault; empty for a sound file. Reads the file by its path in the
// file system's encoding.
std::vector<std::string> checkLanguageFile(const std::string& path);

}  // namespace core
