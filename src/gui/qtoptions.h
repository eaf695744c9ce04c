#pragma once
// Qt's own command-line options, known before Qt starts, so that the
// program's arguments can be checked without a display.

#include <span>
#include <vector>

namespace gui {

// The arguments after the program name without Qt's own options and their
// values (-platform NAME, -style NAME or -style=NAME, -reverse, …, each also
// with two dashes), in their order: what is left for the program to read.
// An option that needs a value and comes last has none and is left.
std::vector<char*> withoutQtOptions(std::span<char* const> args);

}  // namespace gui
